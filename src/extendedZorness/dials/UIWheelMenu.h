#pragma once

#include "base/Value.h"
#include "extendedZorness/Namespace.h"
#include "platform/display/Picture.h"
#include "platform/text/TextLine.h"
#include "zorcomponents/core/AnimationTimer.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/SharedEvents.h"
#include "zorcomponents/core/UIContainerBaseClass.h"

#include <vector>

namespace extendedZorness {

/// A disc of equal segments that turns under a notched rim; the segment under the notch is the selected one. It follows
/// the finger, spins on and settles, and a tap brings a segment to the notch. A relayout leaves the size as it is.
///
/// Angles are in radians, clockwise from straight up, except for `wheelRotation`.
class UIWheelMenu : public UIContainerBaseClass {
public:
    /// Sent when the wheel comes to rest after a spin, a tap or `animateTo`.
    static constexpr std::string_view SELECTED = SharedEvents::SELECTED;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Writing jumps to the segment and sends nothing.
    int index() const { return _index; }
    void index(int value);

    /// Turns the shorter way.
    void animateTo(int segment);

    /// The items, as labels or as records of a label, a colour and picture names. The turn and `index` stay.
    void data(const Value& items);
    void xmlData(const Xml& items);
    void redraw();

    /// Leaves the blur images.
    void clear() override;

    /// Tiles the disc. Segments that are built from now on are outlines only.
    void skin(BitmapData* pixels);
    void skin(PictureClass* picture);
    void skin(const Bitmap* image);

    /// Replaces a segment's picture.
    void setImage(int segment, BitmapData* pixels);
    void setImage(int segment, PictureClass* picture);

    /// Prepares the images that show during a fast spin, from the wheel as it looks now.
    void enableMotionBlur();
    Ref<BitmapData> motionBlur(bool forward) const;

    /// The turn of the segment layer, in degrees.
    double wheelRotation() const { return _rotation; }
    void wheelRotation(double degrees);

    /// These take effect at the next drawing. The positions are fractions of the radius.
    double radius() const { return _radius; }
    void radius(double value) { _radius = value; }
    void imagePosition(double value) { _imagePosition = value; }
    void labelPosition(double value) { _labelPosition = value; }

    Ref<Sprite> segmentLayer() const { return _segmentLayer; }
    Ref<Bitmap> forwardBitmap() const { return _forwardBlur; }
    Ref<Bitmap> backwardBitmap() const { return _backwardBlur; }
    bool forwardBlur() const { return _forwardBlur && _forwardBlur->visible(); }
    bool backwardBlur() const { return _backwardBlur && _backwardBlur->visible(); }

    /// A wheel that is aligned to the left, the right or the bottom counts only what lies inside its cell.
    double theWidth() const override;
    double theHeight() const override;

    void destructor() override;

protected:
    enum class Orientation { UP, RIGHT, LEFT };

    static constexpr int TEXT_SIZE = 16;
    static constexpr double INNER_RADIUS = 32;
    static constexpr double RIM = 10;
    static constexpr double SHADOW = 3;
    static constexpr Rgb WHEEL_COLOUR = 0x666677;
    static constexpr Rgb LINE_COLOUR = 0xCCCCCC;
    static constexpr Rgb TEXT_COLOUR = 0xCCCCCC;
    static constexpr Rgb OUTER_COLOUR = 0x9999AA;
    static constexpr Rgb SHADOW_COLOUR = 0x333344;
    static constexpr double ARROW_ANGLE = PI / 50;
    static constexpr double ARROW_HEIGHT = 8;

    /// Speeds are per tick of `_timer`. `THRESHOLD` is the lowest, and also how near a segment has to be to settle on.
    static constexpr double TICK_MILLISECONDS = 50;
    static constexpr double DECAY = 0.95;
    static constexpr double THRESHOLD = 0.1;
    static constexpr double SLOW = 0.2;
    static constexpr double SENSITIVITY = 1;
    static constexpr double BLUR_THRESHOLD = 0.4;
    static constexpr double LIMIT = 0.6;

    /// A press whose finger turns less than this is a tap.
    static constexpr double CLICK_THRESHOLD = 0.05;

    /// The turn per frame of `animateTo`.
    static constexpr double INCREMENT = PI / 10;

    void mouseDown();
    void mouseUp();
    void clicked();

    /// The turn against the rim, from 0 to below a full turn.
    double rotationInRadians() const;
    void finalRotation(double restAngle, bool dispatch = true);
    void animateEvent();
    void radiansToIndex(double radians);
    void timerEvent();

    /// One segment's piece of a ring, in the current fill and line style, which it ends.
    void drawSegment0(Graphics& graphics, int segment, double inner, double outer, bool notch = false) const;
    void drawSegment(int segment, bool highlighted = false);
    void drawBackgroundSkin();
    void initialiseSegments();

    /// Empty when the wheel was given only a count.
    std::vector<Xml> _data;
    Ref<Sprite> _segmentLayer;
    Ref<Sprite> _outerLayer;
    int _nSegments = 0;
    double _segmentAngle = 0;
    Rgb _wheelColour = WHEEL_COLOUR;
    Rgb _lineColour = LINE_COLOUR;
    Rgb _textColour = TEXT_COLOUR;
    Rgb _outerColour = OUTER_COLOUR;
    Rgb _shadowColour = SHADOW_COLOUR;
    bool _highlight = false;
    Rgb _highlightColour = Colour::BLACK;
    double _textSize = TEXT_SIZE;
    double _radius = 0;
    bool _radialText = false;
    double _imagePosition = 0.7;
    double _labelPosition = 0;
    Ref<AnimationTimer> _animateTimer;
    PressTracker _mouseDown;
    double _angle = 0;
    double _deltaAngle = 0;
    Ref<Bitmap> _forwardBlur;
    Ref<Bitmap> _backwardBlur;
    int _index = 0;
    Ref<BitmapData> _skinBitmapData;
    bool _outlinesOnly = false;
    double _rim = RIM;
    Orientation _orientation = Orientation::UP;
    double _distance = 0;
    double _destination = 0;
    double _rotation = 0;
    bool _pixelSnapping = false;
    std::vector<Ref<Sprite>> _segments;
    std::vector<Ref<Bitmap>> _images;
    std::vector<Ref<TextLine>> _labels;
    Ref<Timer> _timer;

private:
    void readLook(const Xml& xml, const Colours& colours);
    void placeLayers(const Xml& xml);
    void takeItems(std::vector<Xml> items);

    int wrapped(int segment) const;
    double restAngle(int segment) const;
    double fingerAngle() const;
    double rimDegrees() const;
    void followFinger();
    void slowDown();
    bool settleIfNear();
    void stopMotion();
    void showBlur(double speed);
    void highlightSelected(bool highlighted);

    void addLabel(int segment, std::string_view text);
    void addItemImage(int segment, const Xml& item);
    void placeImage(int segment, Bitmap* image);
    Ref<Bitmap> addBlur(bool forward);
};

}  // namespace extendedZorness

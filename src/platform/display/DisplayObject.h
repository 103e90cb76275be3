#pragma once

#include "base/EventDispatcher.h"
#include "base/Geometry.h"
#include "platform/Namespace.h"
#include "platform/display/Box.h"
#include "platform/display/Effects.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Canvas;
class Drawing;

/// A node of the display list. Events bubble from it to its ancestors. A position, scale or rotation that is not finite
/// is taken as 0.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void name(std::string_view value) { _name = value; }

    Ref<Sprite> parent() const;

    /// Empty while the object is not on the display list. `Application::stage` is always there.
    Ref<Stage> stage() const;
    void removeFromParent();

    double x() const { return _x; }
    void x(double value);
    double y() const { return _y; }
    void y(double value);
    void moveTo(double x, double y);

    double scaleX() const { return _scaleX; }
    void scaleX(double value);
    double scaleY() const { return _scaleY; }
    void scaleY(double value);
    void scaleTo(double both);

    /// Degrees clockwise; reads back between -180 and 180.
    double rotation() const { return _rotation; }
    void rotation(double degrees);

    /// Position, scale and rotation together: from the object's own frame to its parent's.
    Matrix matrix() const;
    void matrix(const Matrix& value);

    double alpha() const { return _alpha; }
    void alpha(double value);

    bool visible() const { return _visible; }
    void visible(bool value);

    /// Whether the object is on the stage and neither it nor an ancestor is hidden.
    bool isShown() const;

    /// The size of the bounds in the parent's units. Writing scales the object.
    double width() const;
    virtual void width(double value);
    double height() const;
    virtual void height(double value);

    /// The own drawing and all children, hidden ones too, in the frame of another object (null: the stage's).
    Rect getBounds(const DisplayObject* frame) const;

    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;

    /// Where the pointer is, or last was, in the object's own frame.
    double mouseX() const;
    double mouseY() const;

    /// Whether a point of the stage lies in the bounds, or with `byShape` on something that the object draws.
    bool hitTestPoint(Point stagePoint, bool byShape = false) const;

    /// An object whose filled shapes clip this one's paint and hits. It is not drawn itself. It lies where the display
    /// list puts it; without a parent, in the frame of this object's parent.
    Ref<DisplayObject> mask() const;
    void mask(DisplayObject* value);

    /// Shows only this part of the object, moved to its origin; it is then the object's size.
    std::optional<Rect> scrollRect() const;
    void scrollRect(std::optional<Rect> value);

    ColourTransform colourTransform() const;
    void colourTransform(const ColourTransform& value);

    BlendMode blendMode() const;
    void blendMode(BlendMode value);

    std::vector<Filter> filters() const;
    void filters(std::vector<Filter> value);

    std::optional<Tilt> tilt() const;
    void tilt(std::optional<Tilt> value);

    /// A hint that the object moves more often than it changes. It never changes what is shown.
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void cacheAsBitmap(bool value) { _cacheAsBitmap = value; }

protected:
    EventDispatcher* eventParent() const override;

    /// The bounds of what the object draws itself, in its own frame; none when it draws nothing.
    virtual std::optional<Rect> ownBounds() const;

    /// All that `paintOwn` may touch, for an object whose ink can leave its bounds.
    virtual std::optional<Rect> ownInkBounds() const;
    /// Rectangles of the own frame that `paintOwn` covers with opaque paint, whatever lies beneath; a few at most.
    virtual std::vector<Box> opaqueBoxes() const;

    virtual bool hitsOwnShape(Point local) const;
    virtual void paintOwn(Canvas& canvas) const;

    /// Subclasses call these when their drawing changes, with or without its bounds. Neither asks for `ownBounds`, so
    /// a subclass may work them out lazily.
    void shapeChanged();
    void lookChanged();

private:
    friend class BitmapData;
    friend class DamageTracker;
    friend class Frames;
    friend class Graphics;
    friend class HitTest;
    friend class Renderer;
    friend class Sprite;
    friend class Stage;

    struct Extras;

    virtual const Drawing* drawing() const { return nullptr; }
    virtual const Sprite* asContainer() const { return nullptr; }

    Extras& extras();
    bool isMask() const;
    const DisplayObject& root() const;
    const Box& localBounds() const;
    Box boundsInParent() const;

    /// Before the drawing changes, with a way to get it as it is. What was shown is kept, where this is the first
    /// change since the last update, so that the update can tell a drawing made again alike from a new one.
    void redrawing(const std::function<std::unique_ptr<Drawing>()>& shown);

    void setPlacement(double& field, double value);
    void placeChanged();
    void boundsChanged();
    void reportBounds();
    void reportLook();

    std::string _name;
    Sprite* _parent = nullptr;
    std::unique_ptr<Extras> _extras;
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _cacheAsBitmap = false;
    bool _isStage = false;

    /// The place among the parent's children; it lags behind insertions and removals until the parent next looks.
    mutable int _index = 0;

    mutable Box _localBounds;
    mutable bool _localBoundsValid = false;

    /// Whether the parent knows that it has to measure this object again.
    mutable bool _boundsReported = false;

    /// Where the object left paint at the last update, in its parent's frame.
    mutable Box _reach;

    /// Whether the parent knows that something in this object looks different, and whether that is all of it.
    mutable bool _lookReported = false;
    mutable bool _whollyChanged = true;

    /// Where the object lay at the last update, while moving is the only change to the object itself since.
    mutable std::optional<Point> _movedFrom;

    /// The drawing as it was shown at the last update, while drawing is the only change to the object itself since.
    mutable std::unique_ptr<Drawing> _shownDrawing;
};

}  // namespace platform

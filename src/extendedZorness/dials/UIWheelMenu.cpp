/*
 * Runs the wheel's state and motion: it reads the attributes, places the layers and turns presses
 * and timer ticks into a selected segment. While a press is held, _timer follows the finger; after
 * the release the same timer slows the wheel until settleIfNear finds a segment at the notch. A
 * tap, or animateTo, hands over to _animateTimer, which turns at a fixed pace. Both ways end in
 * finalRotation, which stops the timers, sets the exact angle and updates _index. Angles are
 * worked out against the rim, while _rotation holds the layer's own degrees with the rim's turn
 * included.
 */
#include "extendedZorness/dials/UIWheelMenu.h"

#include "base/Number.h"
#include "platform/input/InputEvents.h"
#include "platform/time/Timer.h"

#include <algorithm>
#include <cmath>

namespace extendedZorness {

namespace {

constexpr double TURN = 2 * PI;
constexpr double RIGHT_FACING_IMAGE_POSITION = 0.5;

/// The same angle, measured the shorter way round.
double shorterWay(double angle)
{
    // The result lies between minus and plus half a turn: 350 degrees become -10.
    return std::remainder(angle, TURN);
}

Xml itemOf(const Value& entry)
{
    Xml item = Xml::element("item");
    if (!entry.isRecord())
        return item.set("label", entry.text());
    // Keys without a usable value are left off, so that the defaults apply when the item is drawn.
    for (const char* key : {"label", "image", "colour", "ldpi", "mdpi", "hdpi", "xhdpi", "xxhdpi"}) {
        if (entry[key].flag())
            item.set(key, entry[key].text());
    }
    return item;
}

}  // namespace

void UIWheelMenu::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    const Xml items = xml.child("data");
    _data = items.elements();
    // A data element decides the count even when it is empty; the segments attribute counts only
    // without one.
    _nSegments = items ? countOf(_data) : std::max(0, xml.integer("segments"));
    readLook(xml, attributes.backgroundColours());
    // Needs the rim that readLook has just set. A cell of 300 by 300 with a rim of 10 gives 300 /
    // 3 - 20 = 80.
    _radius = numberAttribute(xml, "radius", std::min(attributes.width, attributes.height) / 3 - 2 * _rim);
    placeLayers(xml);
    if (_nSegments > 0)
        initialiseSegments();

    UIContainerBaseClass::construct(screen, xml, attributes);
    _animateTimer = make<AnimationTimer>(this);
    if (xml.isTrue("motionBlur"))
        enableMotionBlur();
    drawBackgroundSkin();
    highlightSelected(true);

    // index and animateTo stop both timers through stopMotion, so they can be called only once
    // these exist.
    _animateTimer->addEventListener(AnimationTimer::TICK, this, &UIWheelMenu::animateEvent);
    _timer = make<Timer>(TICK_MILLISECONDS);
    _timer->addEventListener(Timer::TICK, this, &UIWheelMenu::timerEvent);
    addEventListener(PointerEvent::DOWN, this, &UIWheelMenu::mouseDown);
}

void UIWheelMenu::readLook(const Xml& xml, const Colours& colours)
{
    _wheelColour = elementOr(colours, 0, WHEEL_COLOUR);
    _lineColour = elementOr(colours, 1, LINE_COLOUR);
    _outerColour = elementOr(colours, 2, OUTER_COLOUR);
    _shadowColour = elementOr(colours, 3, SHADOW_COLOUR);
    _radialText = xml.isTrue("radialText");
    _textSize = xml.integer("textSize", TEXT_SIZE);
    _textColour = colourAttribute(xml, "textColour", TEXT_COLOUR);
    _highlight = xml.has("highlight");
    _highlightColour = Colour::parse(xml.attribute("highlight"));
    if (const auto picture = PictureClass::find(xml.attribute("skin")))
        _skinBitmapData = picture->create()->bitmapData();
    _labelPosition = numberAttribute(xml, "labelPosition", _labelPosition);
    _imagePosition = numberAttribute(xml, "imagePosition", _imagePosition);
    _rim = numberAttribute(xml, "rim", RIM);
    _pixelSnapping = xml.isTrue("pixelSnapping");
}

void UIWheelMenu::placeLayers(const Xml& xml)
{
    const std::string orientation = xml.attribute("orientation");
    const std::string alignH = xml.attribute("alignH");
    // A wheel at the left of its cell faces right, and one at the right faces left, so that the
    // notch is on the visible side.
    if (orientation == Attributes::RIGHT || alignH == Attributes::LEFT) {
        _orientation = Orientation::RIGHT;
        _imagePosition = RIGHT_FACING_IMAGE_POSITION;
    } else if (orientation == Attributes::LEFT || alignH == Attributes::RIGHT) {
        _orientation = Orientation::LEFT;
    }

    _segmentLayer = addNew<Sprite>();
    _outerLayer = addNew<Sprite>();
    for (const auto& layer : {_segmentLayer, _outerLayer})
        layer->moveTo(alignH == Attributes::LEFT ? -INNER_RADIUS : _radius + _rim, _radius + 2 * _rim);
    // The notch is drawn at the top and turned with its layer. Giving the wheel the same turn puts
    // segment 0 under it.
    _outerLayer->rotation(rimDegrees());
    wheelRotation(rimDegrees());
}

double UIWheelMenu::theWidth() const
{
    const std::string alignH = _xml.attribute("alignH");
    return alignH == Attributes::LEFT || alignH == Attributes::RIGHT ? width() / 2 - INNER_RADIUS : width();
}

double UIWheelMenu::theHeight() const
{
    return _xml.attribute("alignV") == Attributes::BOTTOM ? height() / 2 - INNER_RADIUS : height();
}

void UIWheelMenu::destructor()
{
    stopMotion();
    removeEventListener(PointerEvent::DOWN, this, &UIWheelMenu::mouseDown);
    _mouseDown.cancel();
}

void UIWheelMenu::data(const Value& items)
{
    std::vector<Xml> elements;
    for (const Value& entry : items)
        elements.push_back(itemOf(entry));
    takeItems(std::move(elements));
}

void UIWheelMenu::xmlData(const Xml& items)
{
    takeItems(items.elements());
}

void UIWheelMenu::takeItems(std::vector<Xml> items)
{
    _data = std::move(items);
    _nSegments = countOf(_data);
    // The handlers of a running wheel divide by the number of segments, so motion and press have
    // to end before an empty wheel is drawn.
    if (_nSegments == 0) {
        stopMotion();
        _mouseDown.cancel();
    }
    redraw();
}

void UIWheelMenu::index(int value)
{
    if (_nSegments == 0)
        return;
    // Has to come before finalRotation changes _index, or the old segment would stay highlighted.
    highlightSelected(false);
    finalRotation(restAngle(value), false);
}

void UIWheelMenu::wheelRotation(double degrees)
{
    // Corrects by a single turn, -10 to 350 or 370 to 10, so callers have to stay within one turn
    // of the range.
    _rotation = degrees < 0 ? degrees + 360 : degrees > 360 ? degrees - 360 : degrees;
    if (_segmentLayer->visible())
        _segmentLayer->rotation(_rotation);
}

double UIWheelMenu::rimDegrees() const
{
    if (_orientation == Orientation::UP)
        return 0;
    return _orientation == Orientation::RIGHT ? 90 : 270;
}

double UIWheelMenu::rotationInRadians() const
{
    const double radians = toRadians(_rotation - rimDegrees());
    return radians < 0 ? radians + TURN : radians >= TURN ? radians - TURN : radians;
}

int UIWheelMenu::wrapped(int segment) const
{
    // The remainder of a negative number is negative in C++, hence the second step: with 8
    // segments, -1 becomes 7. There has to be at least one segment.
    return (segment % _nSegments + _nSegments) % _nSegments;
}

double UIWheelMenu::restAngle(int segment) const
{
    // The turn that brings a segment to the notch: with 8 segments, segment 1 needs 360 - 45 = 315
    // degrees. Segment 0 gives 0 and not a full turn, to stay in the range of rotationInRadians.
    return wrapped(segment) == 0 ? 0 : TURN - wrapped(segment) * _segmentAngle;
}

void UIWheelMenu::radiansToIndex(double radians)
{
    // The inverse of restAngle, rounded to the nearest segment: with 8 segments, 315 degrees are 7
    // steps, and -7 wraps to 1.
    _index = wrapped(-toInt32(roundHalfUp(radians / _segmentAngle)));
}

double UIWheelMenu::fingerAngle() const
{
    return std::atan2(mouseY() - _segmentLayer->y(), mouseX() - _segmentLayer->x());
}

void UIWheelMenu::highlightSelected(bool highlighted)
{
    if (_highlight)
        drawSegment(_index, highlighted);
}

void UIWheelMenu::showBlur(double speed)
{
    if (!_forwardBlur)
        return;
    _forwardBlur->visible(speed > BLUR_THRESHOLD);
    _backwardBlur->visible(speed < -BLUR_THRESHOLD);
}

void UIWheelMenu::stopMotion()
{
    _timer->stop();
    _animateTimer->stop();
    showBlur(0);
}

void UIWheelMenu::finalRotation(double restAngle, bool dispatch)
{
    stopMotion();  // Before the event, whose listener may set the wheel going again.
    wheelRotation(toDegrees(restAngle) + rimDegrees());
    radiansToIndex(restAngle);
    highlightSelected(true);
    if (dispatch)
        dispatchEvent(SELECTED);
}

void UIWheelMenu::mouseDown()
{
    if (_nSegments == 0)
        return;
    // Moves are not listened for; the timer samples the finger at each tick instead.
    _mouseDown.arm({this, &UIWheelMenu::mouseUp});
    _angle = fingerAngle();
    _distance = 0;
    _animateTimer->stop();
    _timer->start();
    highlightSelected(false);
}

void UIWheelMenu::mouseUp()
{
    // The distance grows only at ticks, so a press that ends before one counts as a tap. After a
    // longer turn the timer simply runs on and slows the wheel.
    if (_distance < CLICK_THRESHOLD)
        clicked();
}

void UIWheelMenu::timerEvent()
{
    if (_mouseDown.armed()) {
        followFinger();
    } else {
        slowDown();
        // Returns because finalRotation has already set the angle, and another step would push the
        // wheel off it.
        if (std::abs(_deltaAngle) < SLOW && settleIfNear())
            return;
    }
    _deltaAngle = std::clamp(_deltaAngle, -LIMIT, LIMIT);
    showBlur(_deltaAngle);
    wheelRotation(_rotation + toDegrees(_deltaAngle));
}

void UIWheelMenu::followFinger()
{
    const double angle = fingerAngle();
    _deltaAngle = SENSITIVITY * shorterWay(angle - _angle);
    _distance += std::abs(_deltaAngle);
    _angle = angle;
}

void UIWheelMenu::slowDown()
{
    // The speed stops falling at THRESHOLD, so a wheel between two segments still reaches one.
    // From the limit of 0.6 it takes 22 ticks, about 1.1 seconds, to drop below SLOW.
    if (std::abs(_deltaAngle) > THRESHOLD)
        _deltaAngle *= DECAY;
    else
        _deltaAngle = _deltaAngle < 0 ? -THRESHOLD : THRESHOLD;
}

bool UIWheelMenu::settleIfNear()
{
    const double turn = rotationInRadians();
    radiansToIndex(turn);
    // The window is 0.1 to either side, 0.2 in all, and steps are below 0.2 here, so the wheel
    // cannot jump over it.
    if (std::abs(shorterWay(turn - restAngle(_index))) >= THRESHOLD)
        return false;
    finalRotation(restAngle(_index));
    return true;
}

void UIWheelMenu::clicked()
{
    // The arc tangent counts from the right, so a quarter turn is added to count from the top, and
    // the rim's turn is taken off. With 8 segments and the notch at the top, a tap at the far
    // right is 90 degrees away, or 2 segments on.
    const double fromNotch = fingerAngle() + PI / 2 - toRadians(rimDegrees());
    animateTo(_index + toInt32(roundHalfUp(fromNotch / _segmentAngle)));
}

void UIWheelMenu::animateTo(int segment)
{
    if (_nSegments == 0)
        return;
    highlightSelected(false);
    _destination = restAngle(segment);
    _deltaAngle = shorterWay(_destination - rotationInRadians()) < 0 ? -INCREMENT : INCREMENT;
    stopMotion();
    _animateTimer->start();
}

void UIWheelMenu::animateEvent()
{
    const double turn = rotationInRadians();
    radiansToIndex(turn);
    // Nearer than one step, the wheel goes straight to its destination, so it ends exactly on the
    // segment.
    if (std::abs(_destination - turn) < INCREMENT)
        finalRotation(_destination);
    else
        wheelRotation(_rotation + toDegrees(_deltaAngle));
}

}  // namespace extendedZorness

/*
 * Draws concentric ring sliders and lets a press drag one knob at a time. Construction reads the
 * attributes, draws the fixed tracks, then gives each ring its own sprite, so that a changed value
 * redraws one ring and leaves the tracks alone. A press finds its ring through toIndex and keeps
 * it in _index; moves turn the pointer's angle into turns, clamp them and write them through
 * value, which redraws but sends nothing, so the event follows separately. The geometry rests on
 * _maximumRadius and pitch, which have to be settled before the first drawing.
 */
#include "extendedZorness/dials/UIRadialSlider.h"

#include "base/Number.h"
#include "base/Text.h"
#include "platform/input/InputEvents.h"

#include <algorithm>
#include <cmath>

namespace extendedZorness {

namespace {

constexpr double TURN = 2 * PI;
constexpr int TRACK_LIGHTENING = 80;
constexpr int BUTTON_LIGHTENING = 64;
constexpr double BUTTON_INSET = 1;
constexpr double LABEL_LIFT = 2;

Colours coloursAttribute(const Xml& xml, std::string_view attribute)
{
    const std::string list = xml.attribute(attribute);
    return list.empty() ? Colours() : Colour::parseList(list);
}

// A short list is repeated over the rings: with two colours, ring 2 takes the first again.
Rgb ringColour(const Colours& colours, int ring, Rgb fallback = Colour::BLACK)
{
    return colours.empty() ? fallback : colours[ring % countOf(colours)];
}

}  // namespace

void UIRadialSlider::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    ZorSprite::construct(screen, attributes);
    extractParameters(xml);
    drawBackground();
    makeRadials();
    // Made before the text is set, because text measures and moves the label.
    _label = make<UILabel>(this, 0, 0, "", FORMAT);
    text(xml.content());
    addEventListener(PointerEvent::DOWN, this, &UIRadialSlider::mouseDown);
}

void UIRadialSlider::extractParameters(const Xml& xml)
{
    for (const std::string& entry : split(xml.attribute("values"), ",")) {
        const double number = leadingNumber(entry);
        _values.append(std::isfinite(number) ? number : DEFAULT_VALUE);
    }
    // There are at least as many rings as listed values, so no listed value is left without a
    // ring.
    _numberOfSliders = std::max(xml.integer("numberOfSliders", _numberOfSliders), _values.size());
    _alt = xml.isTrue("alt");
    _minimum = numberAttribute(xml, "minimum", _minimum);
    _maximum = numberAttribute(xml, "maximum", _maximum);
    _rounded = !xml.isFalse("rounded");
    _offset = toRadians(numberAttribute(xml, "offsetAngle", 0));
    _colours = coloursAttribute(xml, "colours");
    _buttonColours = coloursAttribute(xml, "buttonColours");
    _outlineColours = coloursAttribute(xml, "outlineColours");
    _sliderThickness = numberAttribute(xml, "sliderThickness", WIDTH);
    _margin = numberAttribute(xml, "margin", MARGIN);
    // A negative margin makes the track narrower than the slider, and the spacing makes up for it.
    // With margin -3, thickness 22 and gap 4 the pitch is -6 + 22 + 10 = 26, the same as with
    // margin 0.
    _spacing = numberAttribute(xml, "spacing", GAP) + 2 * std::max(0.0, -_margin);
    // Comes last because pitch reads the margin, thickness and spacing. By default two rings need
    // 32 + 2 * 26 = 84, which outweighs the 80 from the width.
    _maximumRadius = std::max(numberAttribute(xml, "width", 2 * RADIUS) / 2, INNER + _numberOfSliders * pitch());
}

void UIRadialSlider::text(std::string_view value)
{
    _label->xmlText(value);
    _label->moveTo(_maximumRadius - _label->width() / 2, _maximumRadius - _label->height() / 2 - LABEL_LIFT);
}

double UIRadialSlider::value() const
{
    return hasIndex(_rings, _index) ? valueOf(_index) : NOT_A_NUMBER;
}

void UIRadialSlider::value(double value)
{
    if (!hasIndex(_rings, _index))
        return;
    // The list grows up to the ring by repeating what was given, so the rings in between keep the
    // values they showed: [a, b] written at ring 4 first becomes [a, b, a, b, a].
    const int given = std::max(1, _values.size());
    while (_values.size() <= _index)
        _values.append(_values[_values.size() % given].number());
    _values.set(_index, value);
    drawRadial(_index);
}

void UIRadialSlider::values(const Value& list)
{
    // Anything but a list leaves no values, and valueOf then gives 0 for the rings.
    _values = list.isList() ? list : Value::list();
    for (int ring = 0; ring < _numberOfSliders; ++ring)
        drawRadial(ring);
}

Circle UIRadialSlider::centreLine(int ring) const
{
    // Half a pitch inside the ring's outer limit: with radius 84 and pitch 26, ring 0 lies at 71
    // and ring 1 at 45.
    return {centre(), _maximumRadius - (ring + 0.5) * pitch()};
}

double UIRadialSlider::valueOf(int ring) const
{
    return _values.empty() ? 0 : _values[ring % _values.size()].number();
}

double UIRadialSlider::angleOf(double value) const
{
    return _offset + TURN * value;
}

Rgb UIRadialSlider::arcColour(int ring) const
{
    return ringColour(_colours, ring, _attributes.colour());
}

void UIRadialSlider::drawBackground()
{
    graphics().beginFill(Colour::BLACK, 0);
    graphics().drawCircle(_maximumRadius, _maximumRadius, _maximumRadius);

    const double start = std::min(_minimum, 0.0);
    const double range = _maximum - _minimum;
    // A track of a full turn has no free ends, so half circles there would only overlap it.
    const auto draw = _rounded && range < 1 ? drawRoundedArc : drawArc;
    for (int ring = 0; ring < _numberOfSliders; ++ring) {
        const Rgb pale = Colour::lighten(arcColour(ring), TRACK_LIGHTENING);
        graphics().beginFill(ringColour(_attributes.backgroundColours(), ring, pale));
        draw(graphics(), {centreLine(ring), _sliderThickness + 2 * _margin}, angleOf(start), angleOf(start + range));
    }
    graphics().endFill();
}

void UIRadialSlider::makeRadials()
{
    for (int ring = 0; ring < _numberOfSliders; ++ring) {
        _rings.push_back(addNew<Sprite>());
        if (ring >= _values.size())
            _values.append(DEFAULT_VALUE);
        drawRadial(ring);
    }
}

void UIRadialSlider::drawRadial(int ring)
{
    Graphics& graphics = _rings[ring]->graphics();
    graphics.clear();
    if (!_outlineColours.empty())
        graphics.lineStyle(Graphics::HAIRLINE, ringColour(_outlineColours, ring));

    const double value = valueOf(ring);
    const auto draw = _rounded ? drawRoundedArc : drawArc;
    graphics.beginFill(arcColour(ring));
    // Arcs run clockwise, so the lower angle has to come first: a value of -0.2 is drawn from -0.2
    // to 0.
    draw(graphics, {centreLine(ring), _sliderThickness}, angleOf(std::min(value, 0.0)), angleOf(std::max(value, 0.0)));
    graphics.endFill();
    if (!_alt)
        drawButton(graphics, ring);
}

void UIRadialSlider::drawButton(Graphics& graphics, int ring) const
{
    const double angle = angleOf(valueOf(ring));
    graphics.noLine();
    graphics.beginFill(ringColour(_buttonColours, ring, Colour::lighten(arcColour(ring), BUTTON_LIGHTENING)));
    if (_rounded) {
        const Point place = centreLine(ring).at(angle);
        graphics.drawCircle(place.x, place.y, _sliderThickness / 2 - BUTTON_INSET);
    } else {
        drawSquareButton(graphics, {centreLine(ring), _sliderThickness}, angle);
    }
    graphics.endFill();
}

int UIRadialSlider::toIndex(Point point) const
{
    // Counts pitches inwards from the edge: at distance 45, with radius 84 and pitch 26, 39 / 26 =
    // 1.5 gives ring 1.
    const int ring = toInt32(std::ceil(_maximumRadius - (point - centre()).length()) / pitch());
    if (!hasIndex(_rings, ring) || !hasIndex(_values, ring))
        return -1;
    const Point away = point - centreLine(ring).at(angleOf(valueOf(ring)));
    // Compares squares, which saves the root; the limit of 2048 is a distance of about 45.
    return away.x * away.x + away.y * away.y < THRESHOLD ? ring : -1;
}

void UIRadialSlider::mouseDown()
{
    _grab.cancel();
    // A press that misses the knobs leaves -1 here, so there is no current ring afterwards.
    _index = toIndex({mouseX(), mouseY()});
    if (_index < 0)
        return;
    _saveValue = value();
    _grab.arm({this, &UIRadialSlider::mouseUp}, {this, &UIRadialSlider::mouseMove});
}

void UIRadialSlider::mouseMove()
{
    // The arc tangent counts from the right, and the added quarter turn moves zero to the top.
    // Taking off the floor then leaves 0 to below 1.
    double turns = (std::atan2(mouseY() - _maximumRadius, mouseX() - _maximumRadius) - _offset + PI / 2) / TURN;
    turns -= std::floor(turns);

    // The value does not jump by a turn when the finger crosses the zero angle.
    if (std::abs(value() - (turns - 1)) < 0.5)
        turns -= 1;
    else if (_minimum >= 0 && value() - turns > 0.5)
        turns = 1;

    // With a range of 0 to 1, a finger at 0.95 becomes -0.05 if the value was 0.1, and is held at
    // 0; a finger at 0.05 becomes 1 if the value was 0.9.
    value(std::max(_minimum, std::min(turns, _maximum)));
    dispatchEvent(CHANGE);
}

void UIRadialSlider::mouseUp()
{
    // Takes in the release point first, so listeners get the final value before the selection.
    mouseMove();
    dispatchEvent(SELECT);
}

void UIRadialSlider::touchCancel()
{
    if (!_grab.armed())
        return;
    _grab.cancel();
    value(_saveValue);
    dispatchEvent(CHANGE);
}

void UIRadialSlider::destructor()
{
    removeEventListener(PointerEvent::DOWN, this, &UIRadialSlider::mouseDown);
    _grab.cancel();
}

}  // namespace extendedZorness

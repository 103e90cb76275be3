/*
 * Draws a button in one of two looks and redraws it whole on any change of text, colour, width or
 * press. Every change ends in draw, which writes the label first, because the press area and the
 * shape are measured from its width. The colour passed to draw may differ from _colour, and that
 * is how a press shows without losing the real colour.
 */
#include "zorcomponents/pages/UIBackButton.h"

#include "base/Markup.h"
#include "base/Number.h"
#include "platform/input/InputEvents.h"
#include "zorcomponents/controls/UILabel.h"

namespace zorcomponents {

namespace {

constexpr double SENSOR_HEIGHT = 46;
constexpr double SENSOR_MARGIN = 30;
constexpr double ARROW = 10;
constexpr double CURVE = 5;
constexpr double X = 12;
constexpr double Y = 12;
constexpr int PRESSED_LIGHTENING = 32;

constexpr double SHAPE_TOP = 6;
constexpr double SHAPE_MARGIN = 20;
constexpr double SHAPE_GRID = 8;

constexpr double CHEVRON_THICKNESS = 3;
constexpr double CHEVRON_MIDDLE = 22;

/// The room beside the label of a flat button, on the side of the chevron and on the other.
constexpr double CHEVRON_SIDE = 24;
constexpr double FREE_SIDE = 8;

}  // namespace

void UIBackButton::construct(Sprite* screen, double x, double y, std::string_view text, Rgb colour, bool forward,
                             bool classic, bool arrow)
{
    // Without a screen the button is built all the same, and the caller can add it later.
    if (screen)
        screen->addChild(this);
    moveTo(x, y);
    _forward = forward;
    _classic = classic;
    _arrow = arrow;
    if (classic)
        _colour = colour;

    // Made empty, and before the text is set, since setting the text draws the button and needs
    // the label.
    _label = make<UILabel>(this, X, Y, "", TextFormat{.face = "Arial", .size = 14, .colour = Colour::WHITE});
    this->text(text);
    handPointer(true);
    addEventListener(PointerEvent::DOWN, this, &UIBackButton::mouseDown);
}

std::string UIBackButton::text() const
{
    return _text.empty() ? "" : _label->text();  // An empty label may hold a blank.
}

void UIBackButton::text(std::string_view value)
{
    _text = value;
    draw(_colour);
}

void UIBackButton::colour(Rgb value)
{
    _colour = value;
    draw(_colour);
}

void UIBackButton::fixwidth(double value)
{
    _width = value;
    draw(_colour);
}

void UIBackButton::mouseDown()
{
    _press.arm({this, &UIBackButton::mouseUp});
    // _colour itself is untouched, so mouseUp only has to draw again.
    draw(Colour::lighten(_colour, PRESSED_LIGHTENING));
}

void UIBackButton::mouseUp()
{
    draw(_colour);
}

void UIBackButton::writeLabel(Rgb colour)
{
    // In the flat look the text carries the button's colour through a font tag; in the classic one
    // it keeps the label's white and the shape takes the colour.
    _label->xmlText(_classic ? _text : Markup().openFont({.colour = colour}).markupOrText(_text).str());
}

void UIBackButton::draw(Rgb colour)
{
    writeLabel(colour);
    graphics().clear();
    // An invisible fill that makes the whole area react to the pointer, not just the glyphs and
    // lines. A label 50 wide gives 80 unless a width is fixed.
    graphics().fillRect(Colour::BLACK, {0, 0, _width > 0 ? _width : _label->width() + SENSOR_MARGIN, SENSOR_HEIGHT}, 0);
    if (_classic)
        drawClassic(colour);
    else
        drawFlat(colour);
}

void UIBackButton::drawClassic(Rgb colour)
{
    const double natural = _label->width() + SHAPE_MARGIN;
    // The width goes in steps of 8: a label of 50 gives 70, rounded to 72, plus 2 makes 74.
    const Rect outer{_forward ? 0.0 : 2.0, SHAPE_TOP, roundHalfUp(natural / SHAPE_GRID) * SHAPE_GRID + 2, _height};
    const Rgb dark = Colour::darken(colour);

    // The dark shape lies beneath, and the gradient one, smaller by 1 on each side, leaves it
    // showing as an outline.
    graphics().beginFill(dark);
    drawArrowShape(outer);
    graphics().beginGradientFill(
        {{{Colour::lighten(colour), 1, 0}, {dark, 1, 128}, {dark, 1, 255}}, {natural, _height, GradientBox::DOWNWARD}});
    drawArrowShape(outer.inflated(-1, -1));
    graphics().endFill();

    // Centred, then nudged away from the point: in a shape of 74 a label of 50 starts at 9 when
    // pointing forward and at 16 when pointing back.
    _label->x((outer.width - _label->width()) / 2 + (_forward ? -3 : 4));
}

void UIBackButton::drawArrowShape(const Rect& box)
{
    // Offsets run from the point toward the blunt end.
    const auto at = [&](double offset) { return _forward ? box.right() - offset : box.x + offset; };
    // One path serves both directions, as only x is mirrored: in a box from 0 to 74 an offset of
    // 10 is x 64 forward and 10 back.
    const double top = box.y;
    const double bottom = box.bottom();
    const double end = box.width;

    Graphics& shape = graphics();
    shape.moveTo(at(0), top + box.height / 2);
    shape.lineTo(at(ARROW / 2), top + box.height / 4);
    shape.curveTo(at(ARROW), top, at(ARROW + CURVE), top);
    shape.lineTo(at(end - CURVE), top);
    shape.curveTo(at(end), top, at(end), top + CURVE);
    shape.lineTo(at(end), bottom - CURVE);
    shape.curveTo(at(end), bottom, at(end - CURVE), bottom);
    shape.lineTo(at(ARROW + CURVE), bottom);
    shape.curveTo(at(ARROW), bottom, at(ARROW / 2), bottom - box.height / 4);
    shape.lineTo(at(0), top + box.height / 2);
}

void UIBackButton::drawFlat(Rgb colour)
{
    if (!_arrow) {
        _label->x(_width > 0 ? (_width - _label->width()) / 2 : X);
        return;
    }
    // The apex is the tip and the tail lies 10 behind it. Forward with a label of 50 that is 74
    // and 64, to the right of the text; back it is 8 and 18, to the left.
    const double apex = _forward ? _label->width() + CHEVRON_SIDE : FREE_SIDE;
    const double tail = apex + (_forward ? -ARROW : ARROW);
    graphics().lineStyle(CHEVRON_THICKNESS, colour);
    graphics().moveTo(tail, CHEVRON_MIDDLE - ARROW);
    graphics().lineTo(apex, CHEVRON_MIDDLE);
    graphics().lineTo(tail, CHEVRON_MIDDLE + ARROW);
    _label->x(_forward ? FREE_SIDE : CHEVRON_SIDE);
}

void UIBackButton::destructor()
{
    removeEventListener(PointerEvent::DOWN, this, &UIBackButton::mouseDown);
    // A press still held must not call mouseUp on a destroyed button.
    _press.cancel();
}

}  // namespace zorcomponents

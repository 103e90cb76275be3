/*
 * Lays a label and its shadow over a drawn shape or a picture, and repaints the whole face in
 * `drawButton` whenever the text, colour, size or skin changes. The face is measured from the
 * label, so the text has to be set before drawing. A press is armed in `mouseDown` and ends in
 * `mouseUp`, which restores the look, changes the page if one is set and then reports the click.
 * `construct` has to come first, since the drawing uses the labels it makes.
 */
#include "zorcomponents/controls/UIButton.h"

#include "base/Markup.h"
#include "base/Number.h"
#include "platform/input/InputEvents.h"
#include "zorcomponents/core/Pictures.h"
#include "zorcomponents/core/RowStyle.h"
#include "zorcomponents/pages/UIPages.h"

#include <algorithm>

namespace zorcomponents {

namespace {

// Positions in the `_colours` list. `CORNER` holds a size, not a colour, and of `IGNORE_FILLS`
// only the presence counts, not the value.
enum ColourEntry { RIM, INNER, PRESSED_INNER, CORNER, IGNORE_FILLS };

constexpr int PRESSED_LIGHT7 = 8;

TextFormat FORMAT()
{
    return {.face = "Tahoma", .size = 17, .colour = Colour::WHITE};
}

TextFormat FORMAT7()
{
    return {.face = "Tahoma", .size = 17, .colour = 0x0B79EC};
}

/// The shadow's, whose colour follows the button's.
TextFormat DARK_FORMAT()
{
    return {.face = "Tahoma", .size = 17, .colour = 0x111111};
}

Rgb shadowColour(Rgb colour)
{
    return Colour::darken(colour, Colour::power(colour) > 0.5 ? -64 : -128);
}

// At rest the middle and bottom stops are equal, so the shading ends at the middle stop, 128 of
// 255. Pressed, it starts lighter and runs on to the bottom.
Gradient innerGradient(Rgb colour, bool pressed, double height)
{
    const Rgb top = Colour::lighten(colour, pressed ? 128 : 80);
    const Rgb bottom = Colour::darken(colour);
    const Rgb middle = pressed ? Colour::lighten(colour) : bottom;
    return {{{top, 1, 0}, {middle, 1, 128}, {bottom, 1, 255}}, {height, height, GradientBox::DOWNWARD}};
}

}  // namespace

void UIButton::construct(Sprite* screen, double xx, double yy, std::string_view text, Rgb colour,
                         const Colours& colours, bool tiny, bool style7)
{
    if (tiny) {
        _border = THIN_BORDER;
        _alt = true;
    }
    _format = style7 ? FORMAT7() : FORMAT();
    ZorSprite::construct(screen);
    moveTo(xx, yy);
    _style7 = style7;
    // A single entry is both the base for the derived shades and, as `RIM`, the fill of the outer
    // shape.
    _colour = colours.size() == 1 ? colours[0] : colour;
    _colours = colours;
    // Has to run while `_colours` still holds the corner size, and before the labels are placed by
    // `_gap`.
    init();
    if (hasIndex(_colours, CORNER))
        _curve = _colours[CORNER];
    // The corner size is already in `_curve` and `_gap`, so the list can go; the drawing then
    // falls back to `_colour`.
    if (hasIndex(_colours, IGNORE_FILLS))
        _colours.clear();

    makeLabels();
    this->text(text);
    addEventListener(PointerEvent::DOWN, this, &UIButton::mouseDown);
    handPointer(true);
}

void UIButton::init()
{
    // A corner of 48 widens the side gap to 16; one of 20 would give under 7, so the gap stays at
    // 10.
    if (hasIndex(_colours, CORNER))
        _gap = std::max(_colours[CORNER] / 3.0, SIZE_X);
}

void UIButton::makeLabels()
{
    _darkFormat = DARK_FORMAT();
    _darkFormat.colour = shadowColour(_colour);
    _format.align = _darkFormat.align = TextAlign::CENTRE;
    // Made before the label so that it lies beneath it, one unit to the left and one up.
    _shadowLabel = make<UILabel>(this, _gap - 1, _sizeY - 2, " ", _darkFormat);
    _shadowLabel->multiline(true);
    _shadowLabel->visible(!_style7);
    _label = make<UILabel>(this, _gap, _sizeY - 1, " ", _format);
    _label->multiline(true);
}

void UIButton::mouseDown(const Event&)
{
    _press.arm({this, &UIButton::mouseUp});
    drawButton(true);
}

void UIButton::mouseUp(const Event& event)
{
    // Comes before the test, so the button also loses its pressed look when the release falls
    // elsewhere.
    drawButton();
    if (!fellOn(event, this))
        return;
    // The page is changed before listeners hear of the click.
    if (!_goTo.empty())
        changePage();
    dispatchEvent(CLICKED);
}

void UIButton::changePage()
{
    // A page stack that does not know the id passes the search on to the next one outwards. If
    // none has it, nothing happens.
    for (auto ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (const auto pages = ancestor.as<UIPages>(); pages && pages->goToPageId(_goTo, _transition))
            return;
    }
}

void UIButton::touchCancel()
{
    // Drops the armed press, so that no click follows.
    _press.cancel();
    drawButton();
}

std::string UIButton::text() const
{
    return _label->text();
}

void UIButton::text(std::string_view value)
{
    const std::string_view shown = value.empty() ? " " : value;
    if (isMarkup(shown)) {
        _label->htmlText(shown);
        _shadowLabel->htmlText(shown);
        // Markup may bring its own colours, so the shadow's is set again after the text.
        _shadowLabel->textColour(shadowColour(_colour));
    } else {
        _label->text(shown);
        _shadowLabel->text(shown);
    }
    drawButton();
}

void UIButton::fixwidth(double value)
{
    _fixwidth = value;
    drawButton();
}

void UIButton::colour(Rgb value)
{
    _colour = value;
    _darkFormat.colour = shadowColour(value);
    // Only the shadow's text is recoloured. The shapes take `_colour` up in the redraw, except
    // where `_colours` has an entry for them.
    _shadowLabel->textColour(*_darkFormat.colour);
    drawButton();
}

void UIButton::curve(double value)
{
    _curve = value;
    drawButton();
}

void UIButton::setGoTo(std::string_view goTo, std::string_view transition)
{
    _goTo = goTo;
    _transition = transition;
}

void UIButton::skin(std::string_view name)
{
    skinClass(pictureNamed(name));
}

void UIButton::skinClass(PictureClass* value)
{
    // The field is emptied as the old picture leaves, so a null `value` returns the button to its
    // drawn look.
    if (_skin)
        removeChild(std::exchange(_skin, nullptr));
    if (value) {
        _skin = value->create();
        _skin->smoothing(true);
        // Index 0 puts the picture beneath both labels.
        addChildAt(_skin, 0);
    }
    drawButton();
}

void UIButton::skinHeight(double value)
{
    _skinHeight = value;
    drawButton();
}

Rect UIButton::face() const
{
    // With a gap of 10, a label 60 wide gives a face of 80; a `_fixwidth` of 100 raises that to
    // 100, and one of 50 changes nothing.
    return {0, 0, std::max(_fixwidth, _label->width() + 2 * _gap),
            _skinHeight > 0 ? _skinHeight : _label->height() + sizeY()};
}

void UIButton::drawButton(bool pressed)
{
    // Without this each redraw would paint over the last one, and a pressed look would remain on a
    // skin.
    graphics().clear();
    if (_skin) {
        drawSkin(pressed);
        placeLabels((_skin->height() - _label->height()) / 2);
        return;
    }
    drawOuterShape(pressed);
    if (!_style7)
        drawInnerShape(pressed);
    placeLabels(_skinHeight > 0 ? (_skinHeight - _label->height()) / 2 : _sizeY - 1);
}

void UIButton::drawSkin(bool pressed)
{
    // Undoes earlier sizing, so that a dimension not set below returns to the picture's own. A
    // tiny button keeps the picture's width.
    _skin->scaleTo(1);
    if (!_alt)
        _skin->width(face().width);
    if (_skinHeight > 0)
        _skin->height(_skinHeight);
    if (pressed)
        graphics().fillRoundRect(RowStyle::HIGHLIGHT, {0, 0, _skin->width(), _skin->height()}, _curve);
}

void UIButton::drawOuterShape(bool pressed)
{
    const Rect shape = face();
    // A `RIM` entry wins over both styles and looks the same whether pressed or not.
    if (hasIndex(_colours, RIM))
        graphics().beginFill(_colours[RIM]);
    else if (_style7)
        graphics().beginFill(pressed ? Colour::lighten(_colour, PRESSED_LIGHT7) : _colour);
    else
        graphics().beginGradientFill(
            Gradient::vertical(Colour::darken(_colour), Colour::lighten(_colour), shape.height));
    graphics().drawRoundRect(0, 0, shape.width, shape.height, _curve);
    graphics().endFill();
}

void UIButton::drawInnerShape(bool pressed)
{
    // Without a pressed colour, a given `INNER` serves both states and the inner shape does not
    // change under a press.
    if (pressed && hasIndex(_colours, PRESSED_INNER))
        graphics().beginFill(_colours[PRESSED_INNER]);
    else if (hasIndex(_colours, INNER))
        graphics().beginFill(_colours[INNER]);
    else
        graphics().beginGradientFill(innerGradient(_colour, pressed, face().height));
    // A border of 2 turns a face of 80 by 35 into an inner shape of 76 by 31.
    const Rect shape = face().inflated(-_border, -_border);
    graphics().drawRoundRect(shape.x, shape.y, shape.width, shape.height, _curve);
    graphics().endFill();
}

void UIButton::placeLabels(double y)
{
    // A label 60 wide in a `_fixwidth` of 100 starts at 20. With no fixed width the term is
    // negative and `_gap` applies.
    const double x = std::max(_gap, (_fixwidth - _label->width()) / 2);
    _label->moveTo(x, y);
    _shadowLabel->moveTo(x - 1, y - 1);
}

void UIButton::destructor()
{
    removeEventListener(PointerEvent::DOWN, this, &UIButton::mouseDown);
    // A press still held is dropped too, so its release cannot call `mouseUp` after this.
    _press.cancel();
}

}  // namespace zorcomponents

/*
 * Draws a check box and turns presses into state changes. A pointer down arms the press tracker,
 * whose release handler flips the state, redraws the tick and then sends the change event.
 * Appearance is split into virtual hooks, which `construct` runs in a fixed order because each
 * relies on what was set before it.
 */
#include "extendedZorness/controls/UICheckBox.h"

#include "base/Number.h"
#include "platform/input/InputEvents.h"

#include <algorithm>

namespace extendedZorness {

namespace {

// Positions in the list of background colours; an entry that is missing falls back to its default.
enum ColourEntry { BOX, ON };

/// Where the two ticks sit on the full-size box; the compact box places them itself.
constexpr Point SHADOW_AT{3, 2};
constexpr Point TICK_AT{4, 2};
constexpr Point COMPACT_SHADOW_AT{2, 1};
constexpr Point COMPACT_TICK_AT{2.5, 1};

}  // namespace

void UICheckBox::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    ZorSprite::construct(screen, attributes);
    const Colours& colours = attributes.backgroundColours();
    _boxColour = elementOr(colours, BOX, BOX_COLOUR);
    _onColour = elementOr(colours, ON, ON_COLOUR);
    // Derived from the box colour, so it must be set before `makeTick` uses it.
    _offColour = Colour::darken(_boxColour, OFF_SHADE);
    _compact = xml.has("alt") && !xml.isFalse("alt");

    buttonChrome();
    makeTick();
    // Needs the tick to exist, since setting the state recolours it.
    state(xml.isTrue("state"));

    _label = make<UILabel>(this, side() + (_compact ? COMPACT_GAP : GAP), 0);
    showContent(xml);
    addEventListener(PointerEvent::DOWN, this, &UICheckBox::mouseDown);
}

void UICheckBox::showContent(const Xml& xml)
{
    // Child elements go to the label as markup, otherwise the plain text does; with neither, no
    // text is set.
    if (xml.hasElements())
        _label->xmlText(xml.innerMarkup());
    else if (const std::string plain = xml.text(); !plain.empty())
        _label->text(plain);
    centreLabel();
}

void UICheckBox::drawTouchArea()
{
    graphics().fillRect(Colour::BLACK, {0, 0, side() + TOUCH_MARGIN, side()}, 0);
}

void UICheckBox::buttonChrome()
{
    const double s = side();
    drawTouchArea();
    graphics().fillRoundRect(Colour::darken(_boxColour, BORDER_SHADE), {0, 0, s, s}, CORNER);
    // The face fades from the lighter colour at the top to this shade at half height, and stays
    // flat below.
    const Rgb shade = Colour::darken(_boxColour, FACE_SHADE);
    graphics().beginGradientFill({
        {{Colour::lighten(_boxColour, FACE_LIGHT), 1, 0}, {shade, 1, 128}, {shade, 1, 255}},
        {s, s, GradientBox::DOWNWARD, 0, 0},
    });
    graphics().drawRoundRect(1, 1, s - 2, s - 2, CORNER);
    graphics().endFill();
}

void UICheckBox::makeTick()
{
    const Point shadowAt = _compact ? COMPACT_SHADOW_AT : SHADOW_AT;
    const Point tickAt = _compact ? COMPACT_TICK_AT : TICK_AT;
    // Made before the tick so that it lies beneath it.
    auto shadow = make<UITick>(this, shadowAt.x, shadowAt.y, Colour::darken(_boxColour, SHADOW_SHADE), true);
    _tick = make<UITick>(this, tickAt.x, tickAt.y, _offColour, true);
    if (_compact) {
        // The tick is drawn for the full-size box, so the compact one shrinks it by 18/26, about
        // 0.69.
        shadow->scaleTo(COMPACT_SIDE / SIDE);
        _tick->scaleTo(COMPACT_SIDE / SIDE);
    }
}

void UICheckBox::redraw()
{
    _tick->colour(_state ? _onColour : _offColour);
}

void UICheckBox::state(bool value)
{
    _state = value;
    redraw();
}

void UICheckBox::text(std::string_view value)
{
    _label->text(value);
    centreLabel();
}

void UICheckBox::htmlText(std::string_view value)
{
    _label->htmlText(value);
    centreLabel();
}

void UICheckBox::centreLabel()
{
    // A label 16 high beside the 26 box sits at 5; one taller than the box starts at 0 rather than
    // above it.
    _label->y(std::max((side() - _label->height()) / 2, 0.0));
}

void UICheckBox::mouseDown()
{
    _press.arm({this, &UICheckBox::mouseUp});
}

void UICheckBox::mouseUp(const Event& release)
{
    // A release elsewhere ends here, with the state kept and no event sent.
    if (!fellOn(release, this))
        return;
    // Flips first, so that listeners to the change read the new state.
    releaseAction();
    dispatchEvent(Event::CHANGE);
}

void UICheckBox::releaseAction()
{
    // Writes the field directly, so an override of the `state` setter is not run by a press.
    _state = !_state;
    redraw();
}

void UICheckBox::touchCancel()
{
    _press.cancel();
}

void UICheckBox::destructor()
{
    ZorSprite::destructor();
    removeEventListener(PointerEvent::DOWN, this, &UICheckBox::mouseDown);
    // Drops a press still armed, so that its release does not reach a control already torn down.
    _press.cancel();
}

}  // namespace extendedZorness

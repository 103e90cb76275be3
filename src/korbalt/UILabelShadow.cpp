/*
 * Shows a text as a front label over a copy set one unit right and down, or as a single label on a
 * background if the tag has `background`. `construct` makes that choice once, and an empty
 * `_shadow` records it, so the methods that touch the copy test it first. `text` keeps the whole
 * plain text in `_text`; `shorten` cuts from there and leaves it whole.
 */
#include "korbalt/UILabelShadow.h"

#include "base/Text.h"
#include "korbalt/LabelRules.h"
#include "zorcomponents/controls/UILabelX.h"

#include <algorithm>

namespace korbalt {

namespace {

constexpr double SHADOW_OFFSET = 1;
constexpr double AUTOMATIC = -1;
constexpr Rgb NEUTRAL_BACKGROUND = 0xDDDDDD;

/// A y that lies on the first line of any text.
constexpr double FIRST_LINE = 4;

}  // namespace

void UILabelShadow::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // Made before the label, so that it lies beneath it.
    if (!xml.has("background"))
        _shadow = make<UILabel>(this, SHADOW_OFFSET, SHADOW_OFFSET);
    _label = make<UILabel>(this, 0, 0);
    text(contentOf(xml));

    applyHeight(*_label, xml);
    if (_shadow)
        applyHeight(*_shadow, xml);
    else
        background(Colour::parse(xml.attribute("background")));
    UIContainerBaseClass::construct(screen, xml, attributes);
}

void UILabelShadow::drawComponent()
{
    applyWidth(*_label, _xml, _attributes);
    if (_shadow)
        applyWidth(*_shadow, _xml, _attributes);
}

void UILabelShadow::text(std::string_view value)
{
    const bool markup = showText(*_label, value);
    if (markup)
        _label->fixheight(AUTOMATIC);
    _text = _label->text();

    if (!_shadow)
        return;
    showText(*_shadow, value);
    if (!markup)
        _shadow->fixheight(AUTOMATIC);
    // Set after the text, since markup can bring colours of its own.
    _shadow->textColour(_shadowColour);
}

void UILabelShadow::background(Rgb value)
{
    const bool none = value == Attributes::TRANSPARENT;
    _label->backgroundColour(none ? NEUTRAL_BACKGROUND : value);
    if (!none)
        _label->background(true);
}

void UILabelShadow::fixheight(double value)
{
    _label->fixheight(value);
}

void UILabelShadow::shorten(double width, std::string_view ellipsis)
{
    // No character lies in the gutter, so a text of which only that sticks out would be lost whole.
    if (_label->width() - TextField::GUTTER <= width)
        return;
    // Index 10 keeps the 9 characters before it but one, so the character at the edge and its
    // neighbour make room for the ellipsis. An index of 1 or less keeps nothing, and only the
    // ellipsis shows.
    const int kept = std::max(0, _label->getCharIndexAtPoint(width, FIRST_LINE) - 1);
    const std::string shortened = substring(_text, 0, kept).append(ellipsis);
    _label->text(shortened);
    if (!_shadow)
        return;
    _shadow->text(shortened);
    _shadow->textColour(_shadowColour);
}

}  // namespace korbalt

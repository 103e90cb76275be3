/*
 * Holds the settings that a tag gives its component and places components in their cells. `copy`
 * hands a parent's gaps, colours and style down to a child, and `parse` then applies the child's
 * own tag; `position` finally turns the alignment words into coordinates. In `parse`, absent
 * sizes, colours and alignments keep what was there, while gaps, visibility and the id are set
 * afresh.
 */
#include "zorcomponents/core/Attributes.h"

#include "base/Number.h"
#include "base/Text.h"
#include "zorcomponents/core/IContainerUI.h"
#include "zorcomponents/core/ZorSprite.h"

#include <algorithm>
#include <cmath>

namespace zorcomponents {

namespace {

double gapAttribute(const Xml& xml, std::string_view attribute, double fallback)
{
    const double gap = xml.number(attribute, fallback);
    return std::isnan(gap) ? fallback : gap;
}

double wholeGap(double gap)
{
    // A negative gap becomes 0.
    return std::max(0, toInt32(gap));
}

/// How much of a cell's free space lies before a component; none for a word that is no alignment.
std::optional<double> shareBefore(std::string_view alignment, std::string_view start, std::string_view end)
{
    // A filling component starts where its cell starts, just like one aligned to the start.
    if (alignment == start || alignment == Attributes::FILL)
        return 0;
    if (alignment == Attributes::CENTRE)
        return 0.5;
    if (alignment == end)
        return 1;
    return {};
}

}  // namespace

Attributes::Attributes(double x, double y, double width, double height)
    : Rect{x, y, std::max(0.0, width), std::max(0.0, height)}
{
}

void Attributes::parse(const Xml& xml)
{
    // This comes first, because the default colour and the horizontal gap depend on the style. A
    // tag that names the style also drops the inherited colour, but its own `colour` is read later
    // and wins.
    if (xml.has("style7")) {
        _style7 = xml.isTrue("style7");
        _colour = _style7 ? COLOUR7 : COLOUR;
    }
    _paddingV = gapAttribute(xml, "gapV", GAP);
    _paddingH = gapAttribute(xml, "gapH", _style7 ? GAP7 : GAP);
    _width = xml.integer("width", _width);
    _height = xml.integer("height", _height);
    _visible = !xml.isFalse("visible");
    _clickable = xml.attribute("clickable", _clickable);
    _id = xml.attribute("id");
    parseColours(xml);
    parseAlignment(xml);
}

void Attributes::parseColours(const Xml& xml)
{
    _colour = colourAttribute(xml, "colour", _colour);
    _scrollBarColour = colourAttribute(xml, "scrollBarColour", _scrollBarColour);
    // Without a background the list stays as it is, which after `copy` means the default, since
    // `copy` does not hand the list down.
    if (const std::string background = xml.attribute("background"); !background.empty())
        _colours = Colour::parseList(background);
}

void Attributes::parseAlignment(const Xml& xml)
{
    _alignV = xml.attribute("alignV", _alignV);
    _alignH = xml.attribute("alignH", _alignH);
    // A size that ends in C, in either case, centres both ways and overrides the two alignments
    // read above.
    if (xml.has("size") && toUpper(xml.attribute("size")).ends_with('C'))
        _alignV = _alignH = CENTRE;
}

Attributes Attributes::copy(const Xml& xml, bool container) const
{
    Attributes result(x, y, width, height);
    result._paddingV = _paddingV;
    result._paddingH = _paddingH;
    result._colour = _colour;
    result._scrollBarColour = _scrollBarColour;
    result._hasBorder = _hasBorder;
    result._style7 = _style7;
    // A container takes over only a horizontal `FILL` and otherwise starts with the default
    // alignment; other components inherit both directions.
    if (!container || _alignH == FILL)
        result._alignH = _alignH;
    if (!container)
        result._alignV = _alignV;
    // Comes last, so that the tag's own attributes win over the inherited ones.
    if (xml)
        result.parse(xml);
    return result;
}

Attributes Attributes::copyAtOrigin(const Xml& xml) const
{
    Attributes area = copy(xml);
    area.x = area.y = 0;
    return area;
}

void Attributes::position(DisplayObject* item, bool inhibitV) const
{
    // Measuring walks a form's children, so it is left out where the start of the cell will do.
    applyId(*item);
    // In a cell at x = 10 that is 200 wide, an item of 50 goes to 10 + 0.5 * 150 = 85 when centred
    // and to 160 when right-aligned. An unknown word leaves x alone.
    if (const auto share = shareBefore(_alignH, LEFT, RIGHT))
        item->x(*share == 0 ? x : x + *share * (width - layoutWidth(item)));

    auto* component = dynamic_cast<ZorSprite*>(item);
    const auto share = shareBefore(_alignV, TOP, BOTTOM);
    // Inhibiting puts the item at the top of the cell, even if it keeps its own y otherwise.
    if (inhibitV)
        item->y(y);
    else if (share && !(component && component->keepsOwnY()))
        item->y(*share == 0 ? y : y + *share * (height - layoutHeight(item)));

    // Without the attribute the component's mouse settings stay untouched; any word other than
    // "true" switches them off.
    if (component && !_clickable.empty()) {
        const bool clickable = _clickable == "true";
        component->mouseEnabled(clickable);
        component->mouseChildren(clickable);
        component->clickable(clickable);
    }
}

void Attributes::initPosition(DisplayObject* item) const
{
    applyId(*item);
    item->y(y);
}

void Attributes::applyId(DisplayObject& item) const
{
    // Objects with one of these two generated names keep it and do not take the id.
    if (!_id.empty() && item.name() != GeneratedName::WRAPPER && item.name() != GeneratedName::CONTENT)
        item.name(_id);
}

double Attributes::paddingV() const
{
    // Made whole only on reading, so copies inherit the gap as it was given.
    return wholeGap(_paddingV);
}

double Attributes::paddingH() const
{
    return wholeGap(_paddingH);
}

std::optional<TextAlign> Attributes::textAlign() const
{
    if (_alignH == CENTRE)
        return TextAlign::CENTRE;
    if (_alignH == RIGHT)
        return TextAlign::RIGHT;
    // Left, fill and unknown words give none, which leaves the choice to the caller.
    return {};
}

Rgb colourAttribute(const Xml& xml, std::string_view attribute, Rgb fallback)
{
    const std::string text = xml.attribute(attribute);
    return text.empty() ? fallback : Colour::parse(text);
}

double numberAttribute(const Xml& xml, std::string_view attribute, double fallback)
{
    const double number = leadingNumber(xml.attribute(attribute));
    return std::isnan(number) ? fallback : number;
}

bool isSwitchedOn(const Xml& xml, std::string_view attribute)
{
    // An absent attribute counts as off, and a present one as on unless it is false.
    return xml.has(attribute) && !xml.isFalse(attribute);
}

}  // namespace zorcomponents

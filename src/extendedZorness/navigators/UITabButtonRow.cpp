/*
 * Draws a row of folder tabs and works out which of them a press chose. The row's own graphics
 * hold the background, the tabs in their off colour and the bar, while two child shapes hold the
 * pressed and the current tab, so that a press or a change of tab redraws one small shape. The
 * owner calls mouseDown and later mouseUp, which moves the index only if both met the same tab.
 */
#include "extendedZorness/navigators/UITabButtonRow.h"

#include "base/Number.h"
#include "zorcomponents/core/RowStyle.h"
#include "zorcomponents/pages/UIPages.h"

#include <cmath>

namespace extendedZorness {

namespace {

enum TabColourEntry { BACKGROUND, ON, OFF };
enum BackgroundEntry { FIRST, SECOND };

}  // namespace

void UITabButtonRow::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    ZorSprite::construct(screen, attributes);
    const Colours& background = attributes.backgroundColours();
    if (xml.has("tabButtonColours")) {
        const Colours colours = Colour::parseList(xml.attribute("tabButtonColours"));
        // Entries are taken by position and a short list falls back on the defaults: two colours
        // set the background and the current tab and leave OFF_COLOUR.
        _backgroundColour = elementOr(colours, BACKGROUND, BACKGROUND_COLOUR);
        _onColour = elementOr(colours, ON, ON_COLOUR);
        _offColour = elementOr(colours, OFF, OFF_COLOUR);
    } else {
        _onColour = elementOr(background, FIRST, ON_COLOUR);
        _offColour = elementOr(background, SECOND, OFF_COLOUR);
    }
    _count = countOf(UIPages::pageElements(xml));

    // Added in this order, the current tab covers the pressed light when both are the same tab.
    _pressedLayer = addNew<Shape>();
    _highlightLayer = addNew<Shape>();
    takeWidth(attributes.width);
    drawRow();
}

void UITabButtonRow::takeWidth(double width)
{
    _width = width;
    _slotWidth = _count > 0 ? width / _count : 0;
}

void UITabButtonRow::layout(const Attributes& attributes)
{
    ZorSprite::layout(attributes);
    takeWidth(attributes.width);
    drawRow();
}

void UITabButtonRow::index(int value)
{
    _index = value;
    drawHighlight();
}

void UITabButtonRow::onColour(Rgb value)
{
    _onColour = value;
    drawRow();
}

void UITabButtonRow::offColour(Rgb value)
{
    _offColour = value;
    drawRow();
}

void UITabButtonRow::backgroundColour(Rgb value)
{
    _backgroundColour = value;
    drawRow();
}

void UITabButtonRow::drawTab(Graphics& graphics, int index, Rgb colour) const
{
    // With a width of 320 and 4 tabs a slot is 80, so tab 1 runs from 82 to 158 and its foot from
    // 66 to 172.
    const double left = index * _slotWidth + GAP;
    const double right = (index + 1) * _slotWidth - GAP;
    graphics.beginGradientFill({{{colour, 1, 0}, {colour, 1, GLOSS_END}, {Colour::darken(colour, SHADE), 1, 255}},
                                {_slotWidth, TAB_HEIGHT, GradientBox::DOWNWARD}});

    // The top corners curve inwards; at the foot the sides flare out into the neighbouring slots.
    graphics.moveTo(left, CURVE + 1);
    graphics.curveTo(left, 1, left + CURVE, 1);
    graphics.lineTo(right - CURVE, 1);
    graphics.curveTo(right, 1, right, CURVE + 1);
    graphics.lineTo(right, SIDE_END);
    graphics.curveTo(right, TAB_HEIGHT, right + FLARE, TAB_HEIGHT);
    graphics.lineTo(left - FLARE - GAP, TAB_HEIGHT);
    graphics.curveTo(left, TAB_HEIGHT, left, SIDE_END);
    graphics.lineTo(left, CURVE + 1);
    graphics.endFill();
}

void UITabButtonRow::drawRow()
{
    // A light drawn for the old slot width would stand in the wrong place after a resize.
    _pressedLayer->graphics().clear();
    Graphics& graphics = this->graphics();
    graphics.clear();
    graphics.fillRect(_backgroundColour, {0, 0, _width, TAB_HEIGHT});
    for (int i = 0; i < _count; ++i)
        drawTab(graphics, i, _offColour);
    // The bar takes the shade in which the current tab's gradient ends, so the tab runs into it.
    graphics.fillRect(Colour::darken(_onColour, SHADE), {0, TAB_HEIGHT, _width, BAR_HEIGHT});
    drawHighlight();
}

void UITabButtonRow::drawHighlight()
{
    Graphics& graphics = _highlightLayer->graphics();
    graphics.clear();
    // An index outside the row is kept but lights no tab.
    if (_index >= 0 && _index < _count)
        drawTab(graphics, _index, _onColour);
}

int UITabButtonRow::tabUnderPointer() const
{
    if (_slotWidth <= 0)
        return -1;
    // The floor keeps out a pointer left of the row: -10 over a slot of 80 gives -1, where a plain
    // cast of -0.125 would give tab 0.
    const double slot = std::floor(mouseX() / _slotWidth);
    return slot >= 0 && slot < _count ? static_cast<int>(slot) : -1;
}

void UITabButtonRow::mouseDown()
{
    _pressedIndex = tabUnderPointer();
    Graphics& graphics = _pressedLayer->graphics();
    graphics.clear();
    if (_pressedIndex >= 0)
        drawTab(graphics, _pressedIndex, RowStyle::HIGHLIGHT);
    _press.arm({this, &UITabButtonRow::clearPressed});
}

int UITabButtonRow::mouseUp()
{
    if (const int tab = tabUnderPointer(); tab >= 0 && tab == _pressedIndex)
        _index = tab;
    drawHighlight();
    return _index;
}

void UITabButtonRow::clearPressed()
{
    // Only the drawing goes; _pressedIndex stays, so mouseUp can compare with it whether it runs
    // before or after this.
    _pressedLayer->graphics().clear();
}

void UITabButtonRow::destructor()
{
    _press.cancel();
}

}  // namespace extendedZorness

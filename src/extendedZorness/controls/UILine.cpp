/*
 * Paints two one-pixel lines, one below the other, across the cell's width, on construction and at
 * each layout.
 */
#include "extendedZorness/controls/UILine.h"

#include "base/Number.h"
#include "zorcomponents/engine/UI.h"

namespace extendedZorness {

void UILine::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _border = !xml.isFalse("border");
    ZorSprite::construct(screen, attributes);
    drawComponent();
}

void UILine::layout(const Attributes& attributes)
{
    ZorSprite::layout(attributes);
    drawComponent();
}

void UILine::drawComponent()
{
    const Colours& colours = _attributes.backgroundColours();
    // Without a border the line starts at -PADDING and is two paddings wider than the cell, which
    // closes the gap to its sides.
    const Rect upper = Rect{0, 0, _attributes.widthH(), 1}.inflated(_border ? 0 : UI::PADDING, 0);
    graphics().clear();
    graphics().fillRect(elementOr(colours, 0, DARK), upper);
    graphics().fillRect(elementOr(colours, 1, LIGHT), upper.translated(0, 1));
}

}  // namespace extendedZorness

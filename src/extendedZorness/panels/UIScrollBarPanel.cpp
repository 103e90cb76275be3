/*
 * Scrolls a form in both directions and can hold it at a fixed size. That size is read before the
 * base is constructed, since the base already calls the overridden sliderAttributes and layout,
 * which use it. Framing hangs on the drawing of the background, so a layout centres the form
 * before the new bars are made.
 */
#include "extendedZorness/panels/UIScrollBarPanel.h"

#include "extendedZorness/engine/UIPanel.h"
#include "widgets/scrollbars/ScrollBar.h"

#include <algorithm>

namespace extendedZorness {

namespace {

constexpr int FRAME_DARKENING = -64;

}  // namespace

void UIScrollBarPanel::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _panelMode = xml.has("width") && xml.has("height");
    _panelWidth = numberAttribute(xml, "width", 0);
    _panelHeight = numberAttribute(xml, "height", 0);
    UIScrollBarVertical::construct(screen, xml, attributes);
}

Attributes UIScrollBarPanel::sliderAttributes(const Attributes& attributes)
{
    // A fixed width gives up both insets, so 300 leaves 280 for the children, while a fixed height
    // is used whole.
    const double width = _xml.has("width") ? _panelWidth - 2 * INSET : attributes.width - STRIP - 2 * INSET;
    const double height = _xml.has("height") ? _panelHeight : attributes.height - STRIP;
    return innerRectangle(attributes, _xml, width, height);
}

void UIScrollBarPanel::drawBackground(const Colours& colours)
{
    UIScrollBarVertical::drawBackground(colours);
    if (_panelMode && _slider)
        framePanel(colours);
}

void UIScrollBarPanel::framePanel(const Colours& colours)
{
    // In a component 400 wide, a panel of 300 starts at (400 - 300 - 16) / 2 = 42. A panel larger
    // than the room starts at 0.
    _slider->moveTo(std::max(0.0, (_attributes.width - _panelWidth - STRIP) / 2),
                    std::max(0.0, (_attributes.height - _panelHeight - STRIP) / 2));
    if (colours.size() >= 2) {
        // This wipes the background the base has just painted, so with two or more colours the
        // first one does not show.
        graphics().clear();
        graphics().lineStyle(1, Colour::darken(colours[1], FRAME_DARKENING));
        graphics().beginFill(colours[1]);
        graphics().drawRect(_slider->x(), _slider->y(), _panelWidth, _panelHeight);
        graphics().endFill();
    }
    _slider->setSize(_panelWidth, _panelHeight);
}

void UIScrollBarPanel::layout(const Attributes& attributes)
{
    ZorSprite::layout(attributes);
    drawComponent();
    // Both old bars must go before the members are overwritten, or they would stay behind as
    // children.
    dropBar(_scrollBar);
    dropBar(_scrollBarHorizontal);
    setView(attributes.width - STRIP, attributes.height - STRIP);
    _scrollBar = makeBar(attributes.width - STRIP, 0, attributes.height - STRIP, BarAxis::VERTICAL);
    _scrollBarHorizontal = makeBar(0, attributes.height - STRIP, attributes.width - STRIP, BarAxis::HORIZONTAL);
}

void UIScrollBarPanel::destructor()
{
    dropBar(_scrollBarHorizontal);
    UIScrollBarVertical::destructor();
}

}  // namespace extendedZorness

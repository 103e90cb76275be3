#include "extendedZorness/panels/UIScrollBarHorizontal.h"

#include "extendedZorness/engine/UIPanel.h"
#include "widgets/scrollbars/ScrollBar.h"

namespace extendedZorness {

Xml UIScrollBarHorizontal::sliderXml() const
{
    Xml row = Xml::element("horizontal");
    // A form reads its gaps from its own element, so the component's gaps are handed on there.
    for (const std::string_view gap : {"gapH", "gapV"}) {
        if (_xml.has(gap))
            row.set(gap, _xml.attribute(gap));
    }
    for (const Xml& child : _xml.children())
        row.append(child.copy());
    return row;
}

Attributes UIScrollBarHorizontal::sliderAttributes(const Attributes& attributes)
{
    return innerRectangle(attributes, {}, attributes.width - 2 * INSET, attributes.height - STRIP - 2 * INSET);
}

void UIScrollBarHorizontal::supplyTopMargin()
{
    // A horizontal form puts its children at the top of its cell, whatever the cell's y.
    for (const auto& child : _slider->builtChildren()) {
        if (child)
            child->y(child->y() + INSET);
    }
}

void UIScrollBarHorizontal::layout(const Attributes& attributes)
{
    relayout(attributes);
    supplyTopMargin();
    setView(attributes.width, attributes.height - STRIP);
    _scrollBar = makeBar(0, attributes.height - STRIP, attributes.width - 1, BarAxis::HORIZONTAL);
}

}  // namespace extendedZorness

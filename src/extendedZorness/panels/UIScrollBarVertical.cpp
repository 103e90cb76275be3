/*
 * Shows a form through a clipped view and pairs it with a scroll bar. The form is made once, in
 * construct; layout then repaints, gives the form its new rectangle, drops the old bar, sets the
 * clip and makes a new bar on the form. Derived classes vary the form's element, rectangle and
 * background through the virtual methods.
 */
#include "extendedZorness/panels/UIScrollBarVertical.h"

#include "extendedZorness/engine/UIPanel.h"
#include "widgets/scrollbars/ScrollBar.h"

namespace extendedZorness {

void UIScrollBarVertical::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    UIContainerBaseClass::construct(screen, xml, attributes);
    moveTo(attributes.x, attributes.y);
    _buttons = isSwitchedOn(xml, "buttons");
    // The form has to exist before layout runs, because relayout and setView use it without a
    // check.
    _slider = make<UIPanel>(this, sliderXml(), sliderAttributes(attributes));
    layout(attributes);
}

void UIScrollBarVertical::drawComponent()
{
    drawBackground(_attributes.backgroundColours());
}

void UIScrollBarVertical::drawBackground(const Colours& colours)
{
    graphics().clear();
    graphics().fillRect(colours.empty() ? Colour::WHITE : colours.front(),
                        {0, 0, _attributes.width, _attributes.height});
}

Attributes UIScrollBarVertical::innerRectangle(const Attributes& attributes, const Xml& element, double width,
                                               double height) const
{
    Attributes inner = attributes.copy(element);
    inner.x = INSET;
    inner.y = INSET;
    // A narrow component would give a negative size: 30 wide leaves 30 - 16 - 20 = -6, which
    // becomes 0.
    inner.width = std::max(0.0, width);
    inner.height = std::max(0.0, height);
    return inner;
}

Attributes UIScrollBarVertical::sliderAttributes(const Attributes& attributes)
{
    return innerRectangle(attributes, _xml, attributes.width - STRIP - 2 * INSET, attributes.height - INSET);
}

void UIScrollBarVertical::layout(const Attributes& attributes)
{
    relayout(attributes);
    setView(attributes.width + 2 * INSET, attributes.height);
    _scrollBar = makeBar(attributes.width - STRIP, 0, attributes.height - 1, BarAxis::VERTICAL);
}

void UIScrollBarVertical::relayout(const Attributes& attributes)
{
    ZorSprite::layout(attributes);
    drawComponent();
    _slider->layout(sliderAttributes(attributes));
    dropBar(_scrollBar);
}

void UIScrollBarVertical::setView(double width, double height)
{
    // The origin of 0, 0 also undoes any earlier scrolling of the form.
    _slider->scrollRect(Rect{0, 0, width, height});
}

void UIScrollBarVertical::dropBar(Ref<ScrollBar>& bar)
{
    // The first layout has no bar yet. Since the reference is set to null below, dropping the same
    // bar twice does no harm.
    if (!bar)
        return;
    bar->destructor();
    removeChild(bar);
    bar = nullptr;
}

Ref<ScrollBar> UIScrollBarVertical::makeBar(double x, double y, double length, BarAxis axis)
{
    return make<ScrollBar>(this, x, y, length, _slider, axis == BarAxis::HORIZONTAL, false, _buttons);
}

Ref<DisplayObject> UIScrollBarVertical::findViewById(std::string_view id, int row, int group)
{
    return _slider->findViewById(id, row, group);
}

void UIScrollBarVertical::clear()
{
    _slider->clear();
}

std::vector<Ref<Sprite>> UIScrollBarVertical::pages()
{
    return {_slider};
}

Xml UIScrollBarVertical::xml() const
{
    // Until construct has made the form, the component's own element is the answer.
    return _slider ? _slider->xml() : _xml;
}

void UIScrollBarVertical::destructor()
{
    // The bar was made on the form, so it is shut down first.
    dropBar(_scrollBar);
    _slider->destructor();
}

}  // namespace extendedZorness

#include "extendedZorness/controls/UITouch.h"

#include "platform/input/InputEvents.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>

namespace extendedZorness {

namespace {

/// The look's form. The common attributes hold for both looks: the area's fixed size and gaps are theirs too. The
/// background is the area's own, painted beneath them.
Xml wrapped(std::string_view name, const Xml& look, const Xml& touch)
{
    Xml wrapper = Xml::element(name);
    for (const char* common : {"width", "height", "gapV", "gapH"}) {
        if (touch.has(common))
            wrapper.set(common, touch.attribute(common));
    }
    if (look)
        wrapper.append(look);
    return wrapper;
}

}  // namespace

void UITouch::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    UIContainerBaseClass::construct(screen, xml, attributes);
    addEventListener(PointerEvent::DOWN, this, &UITouch::mouseDown);
}

void UITouch::initialise(const Xml& xml, const Attributes& attributes)
{
    const std::vector<Xml> looks = xml.elements();
    const Xml up = looks.empty() ? Xml() : looks[0];
    const Xml down = looks.size() > 1 ? looks[1] : up;
    const Attributes cell = looksCell(attributes);
    _up = UI::createForm(this, wrapped("up", up, xml), cell);
    _down = UI::createForm(this, wrapped("down", down, xml), cell);
    _down->visible(false);
}

Attributes UITouch::looksCell(const Attributes& attributes) const
{
    // A form inside a component is placed in the component's own frame, as nested forms are.
    return attributes.copyAtOrigin(_xml);
}

void UITouch::mouseDown()
{
    _up->visible(false);
    _down->visible(true);
    _press.arm({this, &UITouch::showUp});
}

void UITouch::showUp()
{
    _press.cancel();
    _down->visible(false);
    _up->visible(true);
}

void UITouch::touchCancel()
{
    const bool pressed = _press.armed();
    showUp();
    if (pressed)
        _down->touchCancel();
}

void UITouch::layout(const Attributes& attributes)
{
    ZorSprite::layout(attributes);
    const Attributes cell = looksCell(attributes);
    _up->layout(cell);
    _down->layout(cell);
    drawComponent();
}

Rect UITouch::area() const
{
    // Where the size is not fixed and the area does not fill its cell, the larger of the looks gives it, so that the
    // pressed look lies on the background too.
    const Attributes& cell = attributes();
    const Rect up = _up->getBounds(this);
    const Rect down = _down->getBounds(this);
    return {0, 0, cell.fillH() ? cell.widthH() : std::max({0.0, up.right(), down.right()}),
            cell.fillV() ? cell.heightV() : std::max({0.0, up.bottom(), down.bottom()})};
}

void UITouch::drawComponent()
{
    // Labels and pictures take no presses, so the whole area is made touchable, with or without a background.
    const Rect bounds = area();
    const Colours& colours = attributes().backgroundColours();
    graphics().clear();
    if (colours.empty())
        graphics().fillRect(Colour::BLACK, bounds, 0);
    else
        UI::drawBackgroundColour(colours, bounds.width, bounds.height, this);
}

void UITouch::destructor()
{
    removeEventListener(PointerEvent::DOWN, this, &UITouch::mouseDown);
    _press.cancel();
    destroyComponent(_up);
    destroyComponent(_down);
}

}  // namespace extendedZorness

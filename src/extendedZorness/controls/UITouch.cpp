#include "extendedZorness/controls/UITouch.h"

#include "platform/input/InputEvents.h"
#include "zorcomponents/engine/UI.h"

namespace extendedZorness {

namespace {

/// The look's form. A background belongs to the element that declares it, and a form takes its own from its own
/// element, so the touch element's is given to both looks.
Xml wrapped(std::string_view name, const Xml& look, const Xml& touch)
{
    Xml wrapper = Xml::element(name);
    if (touch.has("background"))
        wrapper.set("background", touch.attribute("background"));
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

void UITouch::drawComponent()
{
    // Labels and pictures take no presses, so the look at rest is made touchable as a whole.
    graphics().clear();
    graphics().fillRect(Colour::BLACK, _up->getBounds(this), 0);
}

void UITouch::destructor()
{
    removeEventListener(PointerEvent::DOWN, this, &UITouch::mouseDown);
    _press.cancel();
    destroyComponent(_up);
    destroyComponent(_down);
}

}  // namespace extendedZorness

/*
 * Keeps a button's pressed look and its click in step with the pointer. A press repaints the
 * button and arms `_press`, whose release handler restores the normal colour and sends the click.
 * A cancelled touch restores the colour without a click. Each state repaints everything through
 * the virtual `drawButton`, so a subclass changes only the icon.
 */
#include "korbalt/FilterButton.h"

#include "platform/input/InputEvents.h"

namespace korbalt {

void FilterButton::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _alt = xml.isTrue("alt");
    UIContainerBaseClass::construct(screen, xml, attributes);
    addEventListener(PointerEvent::DOWN, this, &FilterButton::mouseDown);
}

void FilterButton::drawComponent()
{
    drawButton(DISC_COLOUR);
}

void FilterButton::mouseDown()
{
    drawButton(PRESSED_COLOUR);
    _press.arm({this, &FilterButton::mouseUp});
}

void FilterButton::mouseUp(const Event& release)
{
    drawButton(DISC_COLOUR);
    // A release elsewhere still ends the press but sends nothing.
    if (fellOn(release, this))
        dispatchEvent(CLICKED);
}

void FilterButton::touchCancel()
{
    drawButton(DISC_COLOUR);
    _press.cancel();
}

void FilterButton::drawButton(Rgb colour)
{
    drawBlank();
    drawDisc(colour, 2 * RADIUS);
    stroke(2, COLOUR);
    drawDisc(colour, RADIUS);

    graphics().moveTo(CENTRE.x - LINE, CENTRE.y);
    graphics().lineTo(CENTRE.x + LINE, CENTRE.y);
    graphics().moveTo(CENTRE.x, CENTRE.y - LINE);
    graphics().lineTo(CENTRE.x, CENTRE.y + LINE);

    // Without `alt` the dot has no outline and just blanks the middle of the cross; with it the
    // dot is ringed.
    if (!_alt)
        graphics().noLine();
    drawDisc(colour, INNER);
}

void FilterButton::drawBlank()
{
    graphics().clear();
    graphics().fillRect(BACKGROUND, {0, 0, SENSOR_WIDTH, SENSOR_HEIGHT});
}

void FilterButton::drawDisc(Rgb colour, double radius)
{
    graphics().beginFill(colour);
    graphics().drawCircle(CENTRE.x, CENTRE.y, radius);
    graphics().endFill();
}

void FilterButton::stroke(double thickness, Rgb colour)
{
    graphics().lineStyle(thickness, colour, 1, Graphics::Joints::MITRE, PIXEL_HINTING);
}

}  // namespace korbalt

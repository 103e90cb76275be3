/*
 * Gives chart shapes their hover marks and their ways off the chart. The marks belong to the
 * shared overlay rather than to the shape, so a flag records whether this shape has put them up.
 */
#include "widgets/charts/GraphShape.h"

#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "widgets/overlay/Cursor.h"

namespace widgets {

void GraphShape::construct(Sprite* layer)
{
    layer->addChild(this);
    altcursor = make<AltCursor>();
    addEventListener(PointerEvent::ENTER, this, &GraphShape::mouseover);
    addEventListener(PointerEvent::LEAVE, this, &GraphShape::mouseout);
}

void GraphShape::mouseover()
{
    hovered = true;
    Cursor::changecursor(Application::stage(), altcursor);
    // A shape without a cell is drawn with the value 0, and the hint agrees.
    Cursor::cursorhint(Application::stage(), cell ? cell->display : "0");
}

void GraphShape::mouseout()
{
    hovered = false;
    Cursor::changecursor(Application::stage());
    Cursor::cursorhint(Application::stage());
}

void GraphShape::discard()
{
    // Calling the virtual mouseout() also lets a derived shape undo what it added on hover,
    // without waiting for a leave event.
    if (hovered)
        mouseout();
    removeEventListeners(this);
    removeFromParent();
}

void GraphShape::hide()
{
    if (hovered)
        mouseout();
    visible(false);
}

void drawPolygon(Graphics& graphics, const std::vector<Point>& corners)
{
    if (corners.empty())
        return;
    graphics.moveTo(corners.front().x, corners.front().y);
    for (const Point& corner : corners)
        graphics.lineTo(corner.x, corner.y);
    graphics.lineTo(corners.front().x, corners.front().y);
}

}  // namespace widgets

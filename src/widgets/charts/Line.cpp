/*
 * Draws one series as a line through its points and, while the pointer is over it, shows the value
 * at the pointer's x. Drawing starts with moveto, which sets the scale and point 0, and goes on
 * with lineto for the points after it. Both store the cells that the hint later reads.
 */
#include "widgets/charts/Line.h"

#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "widgets/charts/LineGraph.h"
#include "widgets/overlay/Cursor.h"

#include <cmath>

namespace widgets {

namespace {

/// How near a point, as a share of the step, the pointer shows that point's own value.
constexpr double NEAR_POINT = 0.05;
constexpr double HUNDREDTHS = 100;
constexpr std::string_view POINT_MARK = "* ";

}  // namespace

void Line::construct(Sprite* layer, LineGraph* owner)
{
    GraphShape::construct(layer);
    this->owner = owner;
}

void Line::moveto(Rgb c, double z, double step, double u, const Ref<Cell>& first)
{
    this->step = step;
    this->z = z;
    this->u = u;
    colour = c;
    // Drops the points of the previous drawing, so a shorter series leaves none behind.
    cells = {first};
    cell = first;
    graphics().clear();
    graphics().lineStyle(STROKE, c);
    graphics().moveTo(0, yof(first));
}

void Line::lineto(int k, const Ref<Cell>& cell)
{
    graphics().lineTo(k * step, yof(cell));
    // Skipped points stay empty and read as 0.
    if (countOf(cells) <= k)
        cells.resize(k + 1);
    cells[k] = cell;
}

double Line::yof(const Cell* cell) const
{
    return std::trunc(z - u * cellvalue(cell));
}

double Line::valueAt(int k) const
{
    return hasIndex(cells, k) ? cellvalue(cells[k]) : 0;
}

std::string Line::interpolate(double x) const
{
    const auto format = [&](double value) { return owner ? owner->formatit(value) : widgets::formatit(value); };
    // Written as a negation so that a step of not-a-number is caught as well as 0.
    if (!(step > 0))
        return format(valueAt(0));
    const int k = toInt32(std::floor(x / step));
    const double f = (x - k * step) / step;
    if (f < NEAR_POINT)
        return std::string(POINT_MARK) + format(valueAt(k));
    if (f > 1 - NEAR_POINT)
        return std::string(POINT_MARK) + format(valueAt(k + 1));
    // With step = 40 and x = 50, k is 1 and f is 0.25, so values of 10 and 20 give 12.5.
    return format(roundHalfUp(((1 - f) * valueAt(k) + f * valueAt(k + 1)) * HUNDREDTHS) / HUNDREDTHS);
}

void Line::mouseover()
{
    hovered = true;
    Cursor::changecursor(Application::stage(), altcursor);
    follow();
    addEventListener(PointerEvent::MOVE, this, &Line::follow);
}

void Line::mouseout()
{
    // The move listener lasts for one hover; left in place, it would go on setting the hint.
    removeEventListener(PointerEvent::MOVE, this, &Line::follow);
    GraphShape::mouseout();
}

void Line::follow()
{
    Cursor::cursorhint(Application::stage(), interpolate(mouseX()));
}

}  // namespace widgets

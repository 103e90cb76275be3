#pragma once

#include "platform/display/Sprite.h"
#include "widgets/charts/AltCursor.h"
#include "widgets/charts/Cell.h"

#include <vector>

namespace widgets {

/// A shape of a chart's data. While the pointer is over it, the overlay shows its arrow in place of the pointer and a
/// hint with its cell's value.
class GraphShape : public Sprite {
public:
    /// Joins the kind's shape layer.
    void construct(Sprite* layer);

    virtual void mouseover();
    virtual void mouseout();

    /// Leaves the chart, first taking its hover marks down when the pointer is over it.
    void discard();

    /// Hides the shape, first taking its hover marks down when the pointer is over it.
    void hide();

    Ref<Cell> cell;
    Rgb colour = Colour::BLACK;
    Ref<AltCursor> altcursor;

protected:
    bool hovered = false;
};

/// A closed figure through the points, in the current fill and line style.
void drawPolygon(Graphics& graphics, const std::vector<Point>& corners);

/// Keeps the first `count` shapes of a kind and discards the others.
template <class Shape>
void keepShapes(std::vector<Ref<Shape>>& shapes, int count)
{
    while (countOf(shapes) > std::max(count, 0)) {
        if (shapes.back())
            shapes.back()->discard();
        shapes.pop_back();
    }
}

}  // namespace widgets

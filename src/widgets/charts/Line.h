#pragma once

#include "widgets/charts/GraphShape.h"

#include <string>
#include <vector>

namespace widgets {

class LineGraph;

/// One series of a line chart. Over its stroke the hint follows the pointer with the value at that x, taken between
/// the neighbouring points.
class Line : public GraphShape {
public:
    void construct(Sprite* layer, LineGraph* owner);

    /// Begins the line at point 0, with points `step` apart and `u` pixels per unit above the zero line `z`.
    void moveto(Rgb c, double z, double step, double u, const Ref<Cell>& first);
    void lineto(int k, const Ref<Cell>& cell);

    /// The hint for an x of the line's own frame: a point's value, marked "* ", near a point, else the value between.
    std::string interpolate(double x) const;

    void mouseover() override;
    void mouseout() override;

    double step = 0;
    double u = 0;
    double z = 0;
    Weak<LineGraph> owner;
    std::vector<Ref<Cell>> cells;

private:
    static constexpr double STROKE = 2;

    double yof(const Cell* cell) const;
    double valueAt(int k) const;
    void follow();
};

}  // namespace widgets

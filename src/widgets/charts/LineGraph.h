#pragma once

#include "widgets/charts/GraphPalette.h"
#include "widgets/charts/Line.h"

#include <vector>

namespace widgets {

/// One line per series: a single row or column is one series; otherwise each column is one, or with `swap` each
/// row. The lines are made anew at every redraw.
class LineGraph : public GraphPalette {
public:
    void construct(Sprite* container, double x, double y, const Ref<Packet>& data);

    std::vector<Ref<Line>> lines;

protected:
    void bgredraw() override;

private:
    void drawline(int series, const std::vector<Ref<Cell>>& points);
};

}  // namespace widgets

#pragma once

#include "widgets/charts/GraphPalette.h"
#include "widgets/charts/Segment.h"
#include "widgets/overlay/PrintAt.h"

#include <vector>

namespace widgets {

/// A pie of a single row or column, clockwise from twelve o'clock, on a 3-D ellipse unless flat. It shows no scale.
/// A block of several rows and columns, a negative value or a total of 0 shows "invalid data" instead.
class PieGraph : public GraphPalette {
public:
    void construct(Sprite* container, double x, double y, const Ref<Packet>& data);

    /// Scans the data again and redraws, without a scale.
    void darefresh() override;

    std::vector<Ref<Segment>> segs;
    Ref<PrintAt> errmsg;

protected:
    void resize(int w, int h) override;
    void bgredraw() override;
    void gridbehind() override {}
    void drawaxis() override {}
    void drawscale(Sprite*) override {}

private:
    /// The total of the values, or 0 when the pie cannot be drawn.
    double total();
    void showerror();
};

}  // namespace widgets

/*
 * Walks the data rectangle and draws a cross for each cell. The grouping helper turns row and
 * column into a horizontal slot, while the cross itself is kept under the cell's index and reused.
 */
#include "widgets/charts/ScatterGraph.h"

#include "widgets/charts/Groups.h"

namespace widgets {

void ScatterGraph::construct(Sprite* container, double x, double y, const Ref<Packet>& data)
{
    GraphPalette::construct(container, x, y, data);
    resize(wdth, hght);
}

void ScatterGraph::bgredraw()
{
    keepShapes(bars, no);
    if (no < 1)
        return;
    const Groups layout(datai, dataj, swap, Groups::Stacking::SIDE_BY_SIDE);
    const double s = double(mywidth) / layout.slots();
    for (int r = 0; r < datai; ++r) {
        for (int c = 0; c < dataj; ++c) {
            const int k = layout.slotOf(layout.groupOf(r, c), layout.memberOf(r, c));
            // Cells are indexed row by row: with 3 columns, row 1 and column 2 give index 5.
            plotcross(grph, s, shght, soffset, readcell(r, c), r * dataj + c, k, colour(r, c));
        }
    }
}

void ScatterGraph::plotcross(Sprite* layer, double s, double u, double z, const Ref<Cell>& cell, int i, int k, Rgb c)
{
    // Growing the vector adds empty entries, so the slot still needs the null test that follows.
    if (countOf(bars) <= i)
        bars.resize(i + 1);
    if (!bars[i])
        bars[i] = make<Cross>(layer);
    bars[i]->drawcross(s, u, cell, z, k, c, threed, stack);
}

}  // namespace widgets

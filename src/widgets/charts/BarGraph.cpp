/*
 * Draws the chart's cells as bars in one of three arrangements: a single row, groups side by side,
 * or groups whose members overlap in one slot. A redraw clears the floor, fits the list of bars to
 * the cell count and hands over to one arrangement, which sets the slot width and bar sizes before
 * it plots. In 3-D, strips of floor fill the spaces between bars. Bars are kept between redraws
 * and drawn anew in place.
 */
#include "widgets/charts/BarGraph.h"

#include "widgets/charts/Bar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace widgets {

namespace {

constexpr Rgb FLOOR_COLOUR = 0xCCCCFF;
constexpr double FLOOR_OPACITY = 0.5;

}  // namespace

void BarGraph::construct(Sprite* container, double x, double y, const Ref<Packet>& data)
{
    GraphPalette::construct(container, x, y, data);
    resize(wdth, hght);
}

void BarGraph::applysizes(double slot)
{
    const BarSizes sizes = setsizes(slot, threed, stack);
    bw = sizes.bw;
    thick = sizes.thick;
}

void BarGraph::bgredraw()
{
    drawax->graphics().clear();
    keepShapes(bars, no);
    // With no cells there is nothing to draw, and the slot width below would be divided by zero.
    if (no < 1)
        return;
    for (Sprite* layer : {grph.get(), drawax.get(), gridbe.get()})
        layer->visible(true);
    scale->visible(wdth > ROOMY);
    applysizes(double(mywidth) / no);

    // Stacked floors belong to whole groups, so they are laid in a pass of their own; the other
    // arrangements lay a strip after each bar.
    if (datai > 1 && stack && threed)
        drawstackedfloors();
    if (datai == 1)
        drawsinglerow();
    else if (!stack)
        drawsidebyside();
    else
        drawstacked();
}

bool BarGraph::groupHasPositive(const Groups& layout, int g)
{
    for (int m = 0; m < layout.members; ++m)
        if (cellvalue(layout.rowOf(g, m), layout.columnOf(g, m)) > 0)
            return true;
    return false;
}

void BarGraph::drawstackedfloors()
{
    const Groups layout(datai, dataj, swap, Groups::Stacking::STACKED);
    const double s = double(mywidth) / layout.groups;
    applysizes(s);
    for (int g = 0; g < layout.groups; ++g) {
        // The strip may run on at the back only where no bar rises from the next slot; the last
        // group has no neighbour.
        const bool open = g == layout.groups - 1 || !groupHasPositive(layout, g + 1);
        dddaxis((g + bw) * s, (g + 1) * s, open);
    }
}

void BarGraph::drawsinglerow()
{
    slots = dataj;
    const double s = double(mywidth) / dataj;
    applysizes(s);
    for (int j = 0; j < dataj; ++j) {
        plotbar(grph, s, shght, soffset, readcell(0, j), j, j, colour(0, j), true);
        // Written as not greater than zero, so that a value that is not a number also counts as no
        // bar.
        if (threed)
            dddaxis((j + bw) * s, (j + 1) * s, !(cellvalue(0, j + 1) > 0));
    }
}

void BarGraph::drawsidebyside()
{
    const Groups layout(datai, dataj, swap, Groups::Stacking::SIDE_BY_SIDE);
    slots = layout.slots();
    const double s = double(mywidth) / slots;
    applysizes(s);
    for (int r = 0; r < datai; ++r) {
        for (int c = 0; c < dataj; ++c) {
            const int g = layout.groupOf(r, c);
            const int m = layout.memberOf(r, c);
            const int k = layout.slotOf(g, m);
            // The list index goes by row and column, the slot by group and member. With 4 columns,
            // row 1, column 2 is always bar 6, wherever the layout places it.
            plotbar(grph, s, shght, soffset, readcell(r, c), r * dataj + c, k, colour(r, c), true);
            if (!threed)
                continue;
            const bool lastMember = m == layout.members - 1;
            const bool lastGroup = g == layout.groups - 1;
            // In a gapped layout an empty slot follows each group, so the strip after the last
            // member reaches across two slots to the next group.
            const int reach = lastMember && !lastGroup && layout.gapped() ? 2 : 1;
            bool open = true;
            if (!lastMember)
                open = !(cellvalue(layout.rowOf(g, m + 1), layout.columnOf(g, m + 1)) > 0);
            else if (!lastGroup)
                open = !(cellvalue(layout.rowOf(g + 1, 0), layout.columnOf(g + 1, 0)) > 0);
            dddaxis((k + bw) * s, (k + reach) * s, open);
        }
    }
}

void BarGraph::drawstacked()
{
    const Groups layout(datai, dataj, swap, Groups::Stacking::STACKED);
    slots = layout.slots();
    const double s = double(mywidth) / slots;
    applysizes(s);
    for (int g = 0; g < layout.groups; ++g) {
        const auto valueOf = [&](int m) { return cellvalue(layout.rowOf(g, m), layout.columnOf(g, m)); };
        index.resize(layout.members);
        for (int m = 0; m < layout.members; ++m)
            index[m] = m;
        // Stacked bars all start from the zero line and overlap, so the longest must be drawn
        // first or it would hide the rest. Values 3, -7 and 5 are plotted as -7, 5, 3, and the 5
        // gets the top face. Equal lengths keep their member order.
        std::stable_sort(index.begin(), index.end(),
                         [&](int one, int other) { return std::abs(valueOf(one)) > std::abs(valueOf(other)); });
        double largest = -std::numeric_limits<double>::infinity();
        for (int m = 0; m < layout.members; ++m)
            largest = std::max(largest, valueOf(m));

        for (const int m : index) {
            const int r = layout.rowOf(g, m);
            const int c = layout.columnOf(g, m);
            const int i = r * dataj + c;
            plotbar(grph, s, shght, soffset, readcell(r, c), i, g, colour(r, c), valueOf(m) == largest);
            // Adding a bar again brings it to the front, which a reused bar needs because its
            // place dates from the last redraw.
            grph->addChild(bars[i]);
        }
    }
}

void BarGraph::plotbar(Sprite* layer, double s, double u, double z, const Ref<Cell>& cell, int i, int k, Rgb c,
                       bool top)
{
    if (countOf(bars) <= i)
        bars.resize(i + 1);
    auto bar = bars[i].as<Bar>();
    // A new bar is made only where the list holds none of this type; the layer matters just for
    // that case.
    if (!bar)
        bars[i] = bar = make<Bar>(layer);
    bar->drawbar(s, u, cell, z, k, c, threed, stack, top);
}

void BarGraph::dddaxis(double x0, double x1, bool open)
{
    const double d = thick;
    const double z = soffset;
    // With x0 18, x1 30 and depth 6, the back edge runs from 24 to 35 when open, and stops at 29
    // when the next bar stands there.
    const double e = open ? d : 0;
    auto& floor = drawax->graphics();
    floor.beginFill(FLOOR_COLOUR, FLOOR_OPACITY);
    drawPolygon(floor, {{x0, z}, {x0 + d, z - d}, {x1 - 1 + e, z - d}, {x1 - 1, z}});
    floor.endFill();
}

}  // namespace widgets

/*
 * Checks the layout peculiar to each chart kind: pie, bars, horizontal bars, lines and scatter.
 * The fixture builds a chart over a small block, sizes it and sets its flags through settings
 * events, and the tests then read the positions, drawing order and hit areas of the shapes. Where
 * data change later, the test alters the chart's packet and calls darefresh(), which has to redraw
 * and tidy up what the old data left.
 */
#include "ChartData.h"
#include "widgets/charts/Bar.h"
#include "widgets/charts/GraphSettings.h"
#include "widgets/charts/HBarGraph.h"
#include "widgets/charts/LineGraph.h"
#include "widgets/charts/PieGraph.h"
#include "widgets/charts/ScatterGraph.h"
#include "widgets/overlay/MyEvent.h"

namespace widgets {

namespace {

using Rows = std::vector<std::vector<Value>>;

class Kinds : public testing::Test {
protected:
    // A settings event flips its flag instead of setting it, and a new chart starts unswapped,
    // unstacked and in 3D. An event is therefore sent only where the wanted state differs from
    // that start.
    template <class Kind>
    Ref<Kind> chart(const Rows& rows, bool swap = false, bool stack = false, bool threed = true)
    {
        auto made = make<Kind>(driver.stage(), 0, 0, packetOf(rows));
        made->resize2(300, 200);
        const auto toggle = [&](std::string_view flag) {
            made->controls->dispatchEvent(MyEvent(GraphSettings::SELECTED, flag));
        };
        if (swap)
            toggle(GraphSettings::SWAP);
        if (stack)
            toggle(GraphSettings::STACK);
        if (!threed)
            toggle(GraphSettings::THREED);
        return made;
    }

    /// The slot of each bar, by cell index.
    static std::vector<int> slotsOf(const BarGraph& bars, double slot)
    {
        // Rounding lets a bar stand off the edge of its slot by less than half a slot and still be
        // counted in it.
        std::vector<int> slots;
        for (const auto& bar : bars.bars)
            slots.push_back(toInt32(std::round(bar->x() / slot)));
        return slots;
    }

    Driver driver;
};

TEST_F(Kinds, APieRunsClockwiseFromTwelveOClock)
{
    auto pie = chart<PieGraph>({{3, 1}}, false, false, false);
    ASSERT_EQ(pie->segs.size(), 2U);
    const Point centre{pie->mywidth / 2.0, pie->myheight / 2.0};
    // Half the radius of a flat pie, so the probes land well inside the segments.
    const double r = std::min(pie->mywidth, pie->myheight) / 4.0;
    // The angle runs clockwise from the top: sine goes right, and cosine is subtracted because y
    // grows downward.
    const auto at = [&](double angle) { return Point{centre.x + r * std::sin(angle), centre.y - r * std::cos(angle)}; };
    EXPECT_TRUE(drawsAt(pie->segs[0], at(PI / 4)));
    // Three of four parts end at 1.5 PI, so 1.4 PI is still the first segment and 1.6 PI the
    // second.
    EXPECT_TRUE(drawsAt(pie->segs[0], at(1.4 * PI)));
    EXPECT_TRUE(drawsAt(pie->segs[1], at(1.6 * PI)));
    EXPECT_FALSE(drawsAt(pie->segs[1], at(1.4 * PI)));
    EXPECT_FALSE(pie->errmsg->visible());
}

TEST_F(Kinds, APieOfOneValueIsAWholeDisc)
{
    auto pie = chart<PieGraph>({{5}});
    ASSERT_EQ(pie->segs.size(), 1U);
    EXPECT_TRUE(pie->segs[0]->visible());
    EXPECT_FALSE(pie->errmsg->visible());
}

TEST_F(Kinds, APieThatCannotBeDrawnSaysSo)
{
    // In turn: more than one row and column, a negative value, a sum of zero, and texts, which
    // count as 0.
    for (const Rows& rows : std::vector<Rows>{{{1, 2}, {3, 4}}, {{4, -1}}, {{0, 0}}, {{"a", "b"}}}) {
        auto pie = chart<PieGraph>(rows);
        EXPECT_TRUE(pie->errmsg->visible());
        EXPECT_EQ(pie->errmsg->text(), "invalid data");
        for (const auto& seg : pie->segs)
            EXPECT_FALSE(seg->visible());
    }
    auto pie = chart<PieGraph>({{4, 1}});
    // The chart has drawn good data by now, so its segments exist and have to be hidden. The
    // packet's bounds do not follow the list, so the last row index is moved along with it.
    pie->mydata->localdata = Value::list({Value::list({1, 1}), Value::list({1, 1})});
    pie->mydata->ito = 1;
    pie->darefresh();
    EXPECT_TRUE(pie->errmsg->visible());
    EXPECT_FALSE(pie->segs[0]->visible()) << "segments of valid data are hidden again";
}

TEST_F(Kinds, SideBySideGroupsArePartedByAnEmptySlot)
{
    const Rows rows{{1, 2, 3}, {4, 5, 6}};
    auto rowsFirst = chart<BarGraph>(rows);
    // Two groups of three and one gap make 7 slots; slot 3 stays empty.
    EXPECT_EQ(slotsOf(*rowsFirst, rowsFirst->mywidth / 7.0), (std::vector{0, 1, 2, 4, 5, 6}));
    auto columnsFirst = chart<BarGraph>(rows, true);
    // Swapped, there are three groups of two and two gaps, 8 slots in all. The bars are still
    // listed row by row, so the first row stands at 0, 3 and 6.
    EXPECT_EQ(slotsOf(*columnsFirst, columnsFirst->mywidth / 8.0), (std::vector{0, 3, 6, 1, 4, 7}));

    // Three rows of one column, swapped, form a single group, so there is no gap and the last bar
    // must still end within the plot.
    auto one = chart<BarGraph>({{1}, {2}, {3}}, true);
    EXPECT_EQ(slotsOf(*one, one->mywidth / 3.0), (std::vector{0, 1, 2}));
    for (const auto& bar : one->bars)
        EXPECT_LE(bar->getBounds(one->grph).right(), one->mywidth + 1);
}

TEST_F(Kinds, StackedBarsOverlapWithTheLargestAtTheBackAndOnlyTheHighestTopped)
{
    // Each row shares one slot. Size is judged without the sign: -40 goes behind 15, which goes
    // behind 5.
    auto bars = chart<BarGraph>({{10, 30, 20}, {5, -40, 15}}, false, true);
    const double slot = bars->mywidth / 2.0;
    EXPECT_EQ(slotsOf(*bars, slot), (std::vector{0, 0, 0, 1, 1, 1}));
    // Children with a lower index are drawn first and so lie further back.
    const auto place = [&](int i) { return bars->grph->getChildIndex(bars->bars[i]); };
    EXPECT_LT(place(1), place(2));
    EXPECT_LT(place(2), place(0));
    EXPECT_LT(place(4), place(5));
    EXPECT_LT(place(5), place(3));

    // Probes the middle of the top face, half the depth above the bar's upper edge. For a bar that
    // hangs below zero, that edge is the zero line, hence the minimum with 0.
    const auto topped = [&](int i) {
        const auto bar = bars->bars[i].as<Bar>();
        return drawsAt(bar, {bar->bw * slot / 2, std::min(bar->h, 0.0) - bar->thick / 2});
    };
    // Here the sign does count: in the second row 15 gets the top face, not -40, which reaches
    // furthest but downward.
    EXPECT_EQ((std::vector{topped(0), topped(1), topped(2), topped(3), topped(4), topped(5)}),
              (std::vector{false, true, false, false, false, true}));
}

TEST_F(Kinds, ASingleRowStaysSideBySideWhenStacked)
{
    for (const auto& [threed, width] : {std::pair{true, 0.7}, {false, 0.75}}) {
        auto bars = chart<BarGraph>({{1, 2, 3}}, false, true, threed);
        // Were the row stacked, all three bars would stand in slot 0.
        EXPECT_EQ(slotsOf(*bars, bars->mywidth / 3.0), (std::vector{0, 1, 2}));
        EXPECT_EQ(bars->bars[0].as<Bar>()->bw, width);
    }
}

TEST_F(Kinds, A3DFloorLiesUnderTheBars)
{
    auto bars = chart<BarGraph>({{10, 20}});
    const Rect floor = bars->drawax->getBounds(bars->grph);
    // The floor is as deep as the bars and reaches from the offset line upward by that depth; a
    // flat chart draws none.
    EXPECT_NEAR(floor.bottom(), bars->soffset, 1);
    EXPECT_NEAR(floor.y, bars->soffset - bars->thick, 1);
    EXPECT_TRUE(chart<BarGraph>({{10, 20}}, false, false, false)->drawax->getBounds(nullptr).empty());
}

TEST_F(Kinds, HorizontalBarsShareThePlotsHeightAndShowNoAxis)
{
    // Stacking is switched on, but a single row still gets one slot per value, here from top to
    // bottom.
    auto bars = chart<HBarGraph>({{10, 20, 30}}, false, true);
    const double slot = bars->myheight / 3.0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(bars->bars[i]->y(), i * slot);
        EXPECT_LE(bars->bars[i]->getBounds(bars->grph).bottom(), bars->myheight + 1);
    }
    EXPECT_EQ(bars->bars[0]->x(), bars->sxoffset);
    EXPECT_TRUE(labelsOf(*bars).empty());
    EXPECT_TRUE(bars->drawax->getBounds(nullptr).empty());
}

TEST_F(Kinds, LinesFollowColumnsOrRowsAcrossTheWholePlot)
{
    const Rows rows{{1, 2}, {3, 4}, {5, 6}};
    // Three rows of two columns give two lines of three points, one per column; swapped, they give
    // three lines of two points.
    for (const auto& [swap, count, points] : {std::tuple{false, 2, 3}, {true, 3, 2}}) {
        auto lines = chart<LineGraph>(rows, swap);
        ASSERT_EQ(countOf(lines->lines), count);
        for (const auto& line : lines->lines) {
            EXPECT_EQ(countOf(line->cells), points);
            // The first and last points sit on the plot's edges, so three points are two steps
            // apart, not three.
            EXPECT_DOUBLE_EQ(line->step * (points - 1), lines->mywidth);
        }
    }
    // A single point has nothing to be joined to, so no line is made.
    auto single = chart<LineGraph>({{7}});
    EXPECT_TRUE(single->lines.empty());
}

TEST_F(Kinds, AScatterOfOneRowHasASlotForEachColumn)
{
    // Swapping must not collapse a single row: its four crosses still start at quarters of the
    // width.
    auto scatter = chart<ScatterGraph>({{1, 2, 3, 4}}, true);
    for (int c = 0; c < 4; ++c)
        EXPECT_DOUBLE_EQ(scatter->bars[c]->x(), c * scatter->mywidth / 4.0);
}

TEST_F(Kinds, ShapesBeyondSmallerNewDataAreRemoved)
{
    auto bars = chart<BarGraph>({{1, 2, 3, 4}});
    auto scatter = chart<ScatterGraph>({{1, 2, 3, 4}});
    auto pie = chart<PieGraph>({{1, 2, 3, 4}});
    // The old data had four values, the new have two. The last column index has to shrink with the
    // list, since the packet does not work it out.
    for (GraphPalette* kind : std::initializer_list<GraphPalette*>{bars, scatter, pie}) {
        kind->mydata->localdata = Value::list({Value::list({5, 6})});
        kind->mydata->jto = 1;
        kind->darefresh();
        // The spare shapes must leave the display as well as the chart's own list, which is
        // checked after the loop.
        EXPECT_EQ(kind->grph->numChildren(), 2);
    }
    EXPECT_EQ(bars->bars.size(), 2U);
    EXPECT_EQ(scatter->bars.size(), 2U);
    EXPECT_EQ(pie->segs.size(), 2U);
}

}  // namespace

}  // namespace widgets

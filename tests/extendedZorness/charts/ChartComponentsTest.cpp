/*
 * Builds chart components from layout text and checks the graph behind each one: its cells,
 * colours, look, scale and size, and the hint shown under the pointer. Attributes and child
 * elements set a chart up when the layout opens, and the same setters are then called from code to
 * see which settings survive new data. The component is reached through the driver and the graph
 * through the component, so most checks read the graph's own fields. The hover tests use a fixture
 * with two charts, because hint and pointer visibility belong to the whole screen.
 */
#include "drive/Driver.h"
#include "extendedZorness/charts/UIBarChart.h"
#include "extendedZorness/charts/UIHorizontalChart.h"
#include "extendedZorness/charts/UILineChart.h"
#include "extendedZorness/charts/UIPieChart.h"
#include "extendedZorness/charts/UIScatterChart.h"
#include "platform/display/Stage.h"
#include "support/Toolkit.h"
#include "widgets/charts/Bar.h"
#include "widgets/charts/HBarGraph.h"
#include "widgets/charts/LineGraph.h"
#include "widgets/charts/PieGraph.h"
#include "widgets/charts/ScatterGraph.h"
#include "widgets/overlay/HintText.h"

namespace extendedZorness {

namespace {

using namespace support;
using drive::Driver;

/// One chart, alone in a form.
Driver driverFor(std::string_view chart)
{
    return Driver("<vertical>" + std::string(chart) + "</vertical>");
}

// Returns the first chart of the type asked for. The default type also finds bar and line charts,
// so tests that need no more than the common interface leave it out.
template <class Chart = UIPieChart>
Ref<Chart> theChart(const Driver& driver)
{
    return driver.all<Chart>().at(0);
}

TEST(ChartComponents, EveryTagMakesItsKindOfChart)
{
    Driver driver(R"(<vertical>
        <pieChart/><barChart/><lineChart/><scatterChart/><horizontalChart/>
    </vertical>)");
    EXPECT_TRUE(theChart<UIPieChart>(driver)->graph().as<PieGraph>());
    EXPECT_TRUE(theChart<UIBarChart>(driver)->graph().as<BarGraph>());
    EXPECT_TRUE(theChart<UILineChart>(driver)->graph().as<LineGraph>());
    EXPECT_TRUE(theChart<UIScatterChart>(driver)->graph().as<ScatterGraph>());
    EXPECT_TRUE(theChart<UIHorizontalChart>(driver)->graph().as<HBarGraph>());
}

TEST(ChartComponents, DataAreCommaSeparatedWithBlanksIgnored)
{
    // An empty data element still makes one cell with empty text, and text that is no number, such
    // as "x", is kept as written.
    for (const auto& [layout, rows, first] : std::vector<std::tuple<std::string, int, Texts>>{
             {"<barChart><data>1, 2, 3</data></barChart>", 1, {"1", "2", "3"}},
             {"<barChart><data>1,2,3</data></barChart>", 1, {"1", "2", "3"}},
             {"<barChart><data><row>4, x</row><row>5</row></data></barChart>", 2, {"4", "x"}},
             {"<barChart><data/></barChart>", 1, {""}},
         }) {
        auto driver = driverFor(layout);
        const auto packet = theChart(driver)->packet();
        // ito and jto are the last row and column, not counts, hence the + 1 here and the
        // inclusive loop below.
        EXPECT_EQ(packet->ito + 1, rows) << layout;
        EXPECT_EQ(theChart(driver)->graph()->readcell(0, 0)->string, first[0]) << layout;
        std::vector<std::string> raw;
        for (int j = 0; j <= packet->jto; ++j)
            raw.push_back(theChart(driver)->graph()->readcell(0, j)->string);
        EXPECT_EQ(raw, first) << layout;
    }
}

TEST(ChartComponents, ColoursComeFromTheirChildUnlessAPaletteStartIsGiven)
{
    // A paletteStart empties the list even when a colours child is present. 3.7 is cut to 3 and
    // "x" counts as 0, while an unreadable colour name still yields one entry, the fallback
    // 0x9999AA.
    for (const auto& [layout, colours, start] : std::vector<std::tuple<std::string, std::vector<Rgb>, int>>{
             {"<barChart><colours>#FF0000, #00FF00</colours><data>1,2</data></barChart>", {0xFF0000, 0x00FF00}, 0},
             {R"(<barChart paletteStart="3.7"><colours>#FF0000, #00FF00</colours><data>1,2</data></barChart>)", {}, 3},
             {R"(<barChart paletteStart="x"><data>1,2</data></barChart>)", {}, 0},
             {"<barChart><colours>nothing</colours></barChart>", {0x9999AA}, 0},
         }) {
        auto driver = driverFor(layout);
        EXPECT_EQ(theChart(driver)->graph()->colours, colours) << layout;
        EXPECT_EQ(theChart(driver)->graph()->stcol, start) << layout;
    }
}

TEST(ChartComponents, ColoursSetFromCodeReplaceTheList)
{
    auto driver = driverFor("<barChart><colours>#FF0000, #00FF00, #0000FF</colours><data>1,2</data></barChart>");
    // Numbers and texts may be mixed in one list. Two new colours replace three old ones, so a
    // leftover third would show that the list was overwritten in place.
    theChart(driver)->colours(Value::list({0x112233, "0x445566"}));
    EXPECT_EQ(theChart(driver)->graph()->colours, (std::vector<Rgb>{0x112233, 0x445566}));
}

// One row of the table below: the attributes to write into the tag and the graph state they must
// lead to.
struct Look {
    std::string attributes;
    bool threed;
    bool stack;
    bool swap;
    std::string mode;
};

TEST(ChartComponents, AttributesSwitchTheLook)
{
    // Three dimensions are the default and the case of "2D" is ignored. An empty stack attribute
    // switches stacking on, "false" leaves it off, and ordering by rows sets swap.
    for (const auto& [attributes, threed, stack, swap, mode] : std::vector<Look>{
             {"", true, false, false, "GraphSettings.rainbow"},
             {R"(render="2D")", false, false, false, "GraphSettings.rainbow"},
             {R"(render="2d" stack="" order="rows")", false, true, true, "GraphSettings.rainbow"},
             {R"(render="3D" stack="true" order="columns")", true, true, false, "GraphSettings.rainbow"},
             {R"(stack="false" palette="subtle")", true, false, false, "GraphSettings.subtle"},
         }) {
        auto driver = driverFor("<barChart " + attributes + "><data>1,2</data></barChart>");
        const auto graph = theChart(driver)->graph();
        EXPECT_EQ(graph->threed, threed) << attributes;
        EXPECT_EQ(graph->stack, stack) << attributes;
        EXPECT_EQ(graph->swap, swap) << attributes;
        EXPECT_EQ(graph->colourmode, mode) << attributes;
    }
}

TEST(ChartComponents, TheScaleAttributesApplyBeforeTheFirstSizing)
{
    auto driver = driverFor(R"(<barChart height="150" increment="25" maximum="80"><data>10, 55</data></barChart>)");
    auto chart = theChart(driver);
    EXPECT_EQ(chart->increment(), 25);
    EXPECT_EQ(chart->graph()->max, 80);

    chart->data(Value::list({Value::list({5, 55})}));
    EXPECT_EQ(chart->graph()->max, 55) << "new data bring their own range";
    EXPECT_EQ(chart->increment(), 25) << "a forced increment stays";
    EXPECT_EQ(chart->minimum(), 0);

    // The component reports the bound rounded down to a multiple of the increment, so -30 with
    // steps of 25 becomes -50, while the graph keeps the -30 it was given.
    chart->minimum(-30);
    EXPECT_EQ(chart->minimum(), -50);
    EXPECT_EQ(chart->graph()->min, -30);
}

TEST(ChartComponents, APieWithAForcedRangeThatExcludesItsDataIsInvalid)
{
    // A maximum of 0 lies below both values, and a minimum of -1 brings up the message too. The
    // empty attribute is the control case, with the message hidden from the start.
    for (const std::string attribute : {R"(maximum="0")", R"(minimum="-1")", ""}) {
        auto driver = driverFor("<pieChart " + attribute + "><data>1,2</data></pieChart>");
        const auto pie = theChart(driver)->graph().as<PieGraph>();
        EXPECT_EQ(pie->errmsg->visible(), !attribute.empty()) << attribute;
        // The same values set from code drop the forced range, so the message goes away although
        // the data have not changed.
        theChart(driver)->data(Value::list({Value::list({1, 2})}));
        EXPECT_FALSE(pie->errmsg->visible()) << attribute;
    }
}

TEST(ChartComponents, WithoutDataAPieIsInvalidAndALineHasNoLine)
{
    auto driver = driverFor("<pieChart/><lineChart/>");
    EXPECT_TRUE(theChart(driver)->graph().as<PieGraph>()->errmsg->visible());
    EXPECT_TRUE(theChart<UILineChart>(driver)->graph().as<LineGraph>()->lines.empty());
}

TEST(ChartComponents, ThePlotsTopIsTheComponentsTopOnARoomyCell)
{
    // Both dimensions must be large enough: cutting either the width or the height to 100 moves
    // the plot's top up by 20. The 34 taken off the height is the same in all three cases.
    for (const auto& [width, height, top] : {std::tuple{300, 150, 0}, {100, 150, -20}, {300, 100, -20}}) {
        auto driver = driverFor("<barChart width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                                "\"><data>1,2</data></barChart>");
        auto chart = theChart(driver);
        // The plot sits inside the graph, so the two offsets add up to its place within the
        // component.
        EXPECT_EQ(chart->graph()->y() + chart->graph()->grph->y(), top) << width << "x" << height;
        EXPECT_EQ(chart->theHeight(), height - 34) << width << "x" << height;
    }
}

TEST(ChartComponents, SetDataAreSharedAndBecomeCells)
{
    auto driver = driverFor("<barChart/>");
    const Value rows = Value::list({Value::list({"3", 4}), Value::list({5})});
    theChart(driver)->data(rows);
    // The chart writes its cells into the caller's own list: the text "3" that was passed in has
    // become a cell of value 3. Code that keeps such a list must expect its elements to change.
    EXPECT_EQ(rows[0][0].object<Cell>()->value, 3);
    EXPECT_EQ(rows[0][1].object<Cell>()->value, 4);
    EXPECT_EQ(rows[1][0].object<Cell>()->value, 5);
    // Counts the full grid of two rows by two columns, including the place that the shorter second
    // row leaves open.
    EXPECT_EQ(theChart(driver)->graph()->no, 4);
    EXPECT_FALSE(theChart(driver)->graph()->controls->visible()) << "only a layout shows the settings";

    theChart(driver)->data(Value::list());
    EXPECT_EQ(theChart(driver)->graph()->no, 1);
    EXPECT_TRUE(theChart(driver)->graph().as<BarGraph>()->bars.empty() || !theChart(driver)->graph()->readcell(0, 0));

    // Follows the empty list on purpose, to show that a chart emptied once takes data again.
    theChart(driver)->xmlData(Xml::parse("<data><row>1,2</row><row>3,4</row></data>"));
    EXPECT_EQ(theChart(driver)->graph()->no, 4);
}

TEST(ChartComponents, ARelayoutFitsTheChartToTheNewCell)
{
    auto driver = driverFor(R"(<lineChart alignH="fill" height="150"><data>1,5,2</data></lineChart>)");
    auto chart = theChart(driver);
    const int before = chart->graph()->wdth;
    driver.resize(500, 640);
    EXPECT_GT(chart->graph()->wdth, before);
    EXPECT_FALSE(chart->graph()->controls->visible());
    EXPECT_FALSE(chart->graph()->mouseEnabled());
}

class Hover : public testing::Test {
protected:
    Ref<HintText> hint() const { return driver.all<HintText>().at(0); }

    // Turns a point in the shape's own coordinates into a stage position and moves the pointer
    // there. One frame runs before the position is read and one after the move, so the hint has
    // had a frame to react.
    void moveOnto(const DisplayObject* shape, Point local)
    {
        driver.frames(1);
        const Point point = shape->localToGlobal(local);
        driver.move(point.x, point.y);
        driver.frames(1);
    }

    // Must stay declared before the two graphs, which are looked up through it during
    // initialisation. The second row is shorter than the first, which leaves bars without a cell.
    Driver driver{R"(<vertical>
        <barChart id="bars" height="150"><data><row>10, 30, 20</row><row>5</row></data></barChart>
        <lineChart id="line" height="150"><data>10, 20</data></lineChart>
    </vertical>)"};
    Ref<BarGraph> bars = driver.find<UIBarChart>("bars")->graph().as<BarGraph>();
    Ref<LineGraph> line = driver.find<UILineChart>("line")->graph().as<LineGraph>();
};

TEST_F(Hover, AShapeShowsItsArrowAndValueWhileThePointerIsOverIt)
{
    const auto bar = bars->bars[1].as<Bar>();
    // Bars rise from their origin, so a point inside one has a negative y.
    moveOnto(bar, {2, -2});
    EXPECT_TRUE(hint()->visible());
    EXPECT_EQ(hint()->text(), "30");
    EXPECT_FALSE(driver.stage()->pointerVisible());
    EXPECT_TRUE(bar->altcursor->visible());

    driver.move(1, 600);
    EXPECT_FALSE(hint()->visible());
    EXPECT_TRUE(driver.stage()->pointerVisible());
}

TEST_F(Hover, AShapeWithoutACellShowsZero)
{
    // With three columns, index 4 is the second place of the second row, where the data hold just
    // the 5. The point is a single pixel above the base.
    moveOnto(bars->bars[4], {2, -1});
    EXPECT_EQ(hint()->text(), "0");
}

TEST_F(Hover, ALinesHintFollowsThePointerAlongIt)
{
    const auto series = line->lines.at(0);
    const double step = series->step;
    // Height of the line at x: the value runs from 10 to 20 over one step, z is the level of zero
    // and u the pixels per unit. Halfway the value is 10 + 5 = 15.
    const auto yAt = [&](double x) { return std::trunc(series->z - series->u * (10 + 10 * x / step)); };
    moveOnto(series, {1, yAt(1)});
    // Close to a data point the hint gives that point's value with a star; between points it gives
    // the interpolated value without one.
    EXPECT_EQ(hint()->text(), "* 10");
    moveOnto(series, {step / 2, yAt(step / 2)});
    EXPECT_EQ(hint()->text(), "15");
}

TEST_F(Hover, AShapeRemovedUnderThePointerTakesItsMarksDown)
{
    moveOnto(bars->bars[2], {2, -2});
    ASSERT_TRUE(hint()->visible());
    // The pointer does not move here, so the removal itself has to hide the hint and bring the
    // system pointer back.
    driver.find<UIBarChart>("bars")->data(Value::list({Value::list({10, 30})}));
    EXPECT_FALSE(hint()->visible());
    EXPECT_TRUE(driver.stage()->pointerVisible());

    moveOnto(line->lines.at(0), {1, std::trunc(line->lines.at(0)->z - line->lines.at(0)->u * 10)});
    ASSERT_TRUE(hint()->visible());
    driver.find<UILineChart>("line")->destructor();
    EXPECT_FALSE(hint()->visible());
    EXPECT_TRUE(driver.stage()->pointerVisible());
    // The fixture still refers to the graph, so its detachment can be checked after the chart is
    // gone.
    EXPECT_FALSE(line->parent());
}

}  // namespace

}  // namespace extendedZorness

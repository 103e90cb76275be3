/*
 * Checks the sizing and scaling that the charts share. A bare panel shows when a resize happens,
 * and then whole charts show where the plot goes, what a quick refresh() leaves alone and what
 * darefresh() works out again from new data. The expected numbers are distances from the panel's
 * edges, so a change to the margins has to be carried into them.
 */
#include "ChartData.h"
#include "widgets/charts/BarGraph.h"
#include "widgets/charts/ScatterGraph.h"

namespace widgets {

namespace {

// Records the sizes it is given instead of laying anything out, so superfluous resizes can be
// counted.
class CountingPanel : public SimplePalette {
public:
    std::vector<std::pair<int, int>> sizes;

protected:
    void resize(int w, int h) override { sizes.emplace_back(w, h); }
};

TEST(ChartPanel, NeverFallsBelowItsMinimumAndResizesOnlyOnChange)
{
    Driver driver;
    auto panel = make<CountingPanel>(driver.stage(), 0, 0);
    EXPECT_EQ(panel->sizes, (std::vector<std::pair<int, int>>{{256, 128}}));

    // 50 is raised to the minimum width of 80, while 300 is kept. The second redraw finds the size
    // unchanged and must not resize again: one entry from construction and one from here make two.
    panel->wdth = 50;
    panel->hght = 300;
    panel->redraw();
    panel->redraw();
    EXPECT_EQ(panel->wdth, 80);
    EXPECT_EQ(panel->sizes.back(), (std::pair{80, 300}));
    EXPECT_EQ(panel->sizes.size(), 2U);
}

TEST(ChartPanel, AContainedChartIsInvisibleButItsFrameBandStillMeasures)
{
    Driver driver;
    auto chart = make<ScatterGraph>(driver.stage(), 0, 0, packetOf({{10, 20}}));
    chart->resize2(256, 128);
    chart->contained();
    chart->refresh();
    // The frame reaches 2 beyond the panel on every side, so 256 by 128 measures 260 by 132
    // although nothing of it shows.
    EXPECT_EQ(chart->getBounds(chart), (Rect{-2, -2, 260, 132}));
    EXPECT_EQ(driver.pixel(2, 2), 0xFFFFFF);
    EXPECT_FALSE(chart->mouseEnabled());
}

struct Placement {
    int w;
    int h;
    // The x applies only without labels; with them it follows from the measured label column.
    Point plot;
    bool labels;
    bool band;
};

TEST(ChartEngine, PutsThePlotBelowTheSettingsBandAndRightOfTheLabels)
{
    Driver driver;
    // The settings band needs height and the labels need width: at 100 high the band goes and the
    // plot moves up from 38 to 18, and at 100 wide the labels go as well.
    for (const auto& [w, h, plot, labels, band] : std::vector<Placement>{
             {300, 200, {0, 38}, true, true},
             {300, 100, {0, 18}, true, false},
             {100, 200, {14, 18}, false, false},
         }) {
        auto chart = make<ScatterGraph>(driver.stage(), 0, 0, packetOf({{10, 50}}));
        chart->resize2(w, h);
        EXPECT_EQ(chart->scale->visible(), labels) << w << "x" << h;
        EXPECT_EQ(chart->controls->visible(), band) << w << "x" << h;
        EXPECT_EQ(chart->grph->y(), plot.y) << w << "x" << h;
        // For 300 by 200 this is 200 - 38 - 10 = 152.
        EXPECT_EQ(chart->myheight, h - plot.y - 10) << w << "x" << h;
        if (labels) {
            // The width of the labels depends on the font, so it is measured instead of written
            // down.
            const int column = toInt32(chart->scale->width());
            EXPECT_EQ(chart->grph->x(), 14 + column - 6);
            EXPECT_EQ(chart->mywidth, w - column - 28);
        } else {
            EXPECT_EQ(chart->grph->x(), plot.x);
            EXPECT_EQ(chart->mywidth, w - 28);
        }
    }
}

TEST(ChartEngine, AQuickRescaleRedrawsLabelsAndDataButLeavesTheAxis)
{
    Driver driver;
    auto chart = make<ScatterGraph>(driver.stage(), 0, 0, packetOf({{10, 50}}));
    chart->resize2(256, 128);
    const Rect axis = chart->drawax->getBounds(chart->drawax);
    const double crossY = chart->bars[1]->y();

    // Making room for -50 at the bottom pushes the cross up, which is a smaller y. The axis
    // drawing must keep its bounds, since refresh() is the quick path.
    chart->minimum(-50);
    chart->refresh();
    EXPECT_EQ(labelsOf(*chart).front(), "-50");
    EXPECT_EQ(chart->minimum(), -50);
    EXPECT_EQ(chart->drawax->getBounds(chart->drawax), axis);
    EXPECT_LT(chart->bars[1]->y(), crossY);

    chart->maximum(NOT_A_NUMBER);
    EXPECT_EQ(chart->max, 50) << "a maximum that is no number is ignored";
}

TEST(ChartEngine, NewDataGetANewScaleAndDropAForcedRange)
{
    Driver driver;
    auto packet = packetOf({{10, 50}});
    auto chart = make<ScatterGraph>(driver.stage(), 0, 0, packet);
    chart->resize2(256, 128);
    chart->maximum(200);
    // The chart holds the same packet, so the new list reaches it through the caller's reference.
    packet->localdata = Value::list({Value::list({1, 3.2})});
    chart->darefresh();
    // The forced 200 is gone and the maximum is that of the data, while the labels run on to the
    // next full step, 4.
    EXPECT_EQ(chart->max, 3.2);
    EXPECT_EQ(labelsOf(*chart), (Texts{"0", "1", "2", "3", "4"}));
}

TEST(ChartEngine, TheGridSlantsByTheDepthOfThe3DLook)
{
    Driver driver;
    auto chart = make<BarGraph>(driver.stage(), 0, 0, packetOf({{10, 50}}));
    chart->resize2(256, 128);
    // The checks below rest on this depth, so the test stops here if it differs.
    ASSERT_EQ(chart->thick, 8);
    const Rect grid = chart->gridbe->getBounds(chart->gridbe);
    // The grid's back is shifted by the depth to the right and upward, so it passes the plot's
    // width by 8 and starts at -8.
    EXPECT_NEAR(grid.right(), chart->mywidth + 8, 1);
    EXPECT_NEAR(grid.y, -8, 1);
}

}  // namespace

}  // namespace widgets

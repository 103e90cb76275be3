/*
 * Checks how a range of values and a height become an axis: the step between labels, the lowest
 * label and the number of intervals. The first three tests call scaleit directly. The last two
 * build a LineGraph on a driver's stage and read its labels, so they also cover the way from data
 * rows through resize2 to the finished texts.
 */
#include "ChartData.h"
#include "widgets/charts/LineGraph.h"

namespace widgets {

namespace {

struct Case {
    double max;
    double min;
    int hght;
    double increment;
    double step;
    double bottom;
    int intervals;
};

TEST(ValueScale, FindsTheFewestEvenLabelsThatCoverTheValues)
{
    // An increment of -1 leaves the step to the search, while the last row forces 25 and needs
    // three intervals to pass 55. The axis also reaches zero when the values do not: -10 to -50
    // gives five steps of 10, from -50 up to 0.
    for (const auto& [max, min, hght, increment, step, bottom, intervals] : std::vector<Case>{
             {50, 0, 128, -1, 10, 0, 5},
             {50, 0, 80, -1, 20, 0, 3},
             {35, -20, 128, -1, 10, -20, 6},
             {3.2, 0, 128, -1, 1, 0, 4},
             {0.7, 0, 200, -1, 0.1, 0, 7},
             {2.5, 0, 80, -1, 1, 0, 3},
             {1.3, -1.2, 80, -1, 1, -2, 4},
             {-10, -50, 128, -1, 10, -50, 5},
             {0, 0, 128, -1, 1, 0, 1},
             {55, 0, 128, 25, 25, 0, 3},
         }) {
        const ValueScale scale = scaleit(max, min, hght, increment);
        EXPECT_NEAR(scale.step, step, 1e-12) << max << " " << min << " " << hght;
        EXPECT_NEAR(scale.sminimum, bottom, 1e-12) << max << " " << min << " " << hght;
        EXPECT_EQ(scale.sintervals, intervals) << max << " " << min << " " << hght;
    }
}

TEST(ValueScale, AForcedIncrementKeepsTheEndsOfTheSearch)
{
    const ValueScale scale = scaleit(55, 0, 128, 25);
    // Three steps of 25 reach 75, but the maximum and the range still hold the 60 of the search.
    EXPECT_EQ(scale.smaximum, 60);
    EXPECT_EQ(scale.srange, 60);
}

TEST(ValueScale, DegenerateRangesGiveBoundedScales)
{
    const ValueScale nothing = scaleit(GraphPalette::MINIMUM_POSITIVE, 0, 128);
    EXPECT_EQ(nothing.step, 0);
    EXPECT_EQ(nothing.sintervals, 0);
    EXPECT_EQ(nothing.sminimum, 0);

    // Covering 50 in steps of 1e-9 would take 5e10 intervals, so the count stops at the limit.
    EXPECT_EQ(scaleit(50, 0, 128, 1e-9).sintervals, MAX_FORCED_INTERVALS);
}

TEST(ValueScale, LabelsShowNoStrayDigits)
{
    Driver driver;
    auto chart = make<LineGraph>(driver.stage(), 0, 0, packetOf({{0, 0.3, 0.7}}));
    chart->resize2(256, 200);
    // In doubles 3 x 0.1 is 0.30000000000000004, which must not reach the label.
    EXPECT_EQ(labelsOf(*chart), (Texts{"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}));
}

TEST(ValueScale, DataWithoutNumbersOrWithOneEntryGetFiniteLabels)
{
    Driver driver;
    for (const auto& [rows, expected] : std::vector<std::pair<std::vector<std::vector<Value>>, Texts>>{
             {{{"a", 0, "b"}}, {"0"}},
             {{{}}, {"0"}},
             {{{5}}, {"0", "1", "2", "3", "4", "5"}},
         }) {
        auto chart = make<LineGraph>(driver.stage(), 0, 0, packetOf(rows));
        chart->resize2(256, 128);
        EXPECT_EQ(labelsOf(*chart), expected);
        // The offset is checked apart from the labels, which could be right while it is infinite
        // or not a number.
        EXPECT_TRUE(std::isfinite(chart->soffset));
    }
}

}  // namespace

}  // namespace widgets

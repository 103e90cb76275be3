/*
 * Checks a star rating and a progress bar by building small layouts on a driver's stage, pressing
 * and dragging on them, and comparing values, events and pixels. In both fixtures `open` has to
 * run first, because it builds the layout and looks up the control that the test then uses. A
 * second call starts over with a new layout. For the rating it also attaches a fresh event log,
 * and reading that log with `take` empties it, so later checks see only newer events.
 */
#include "base/Number.h"
#include "drive/Driver.h"
#include "extendedZorness/controls/UIProgressBar.h"
#include "extendedZorness/controls/UIStarRating.h"
#include "support/EventLog.h"
#include "support/Toolkit.h"
#include "zorcomponents/engine/UI.h"

#include <cmath>

namespace extendedZorness {
namespace {

using drive::Driver;

class Rating : public testing::Test {
protected:
    /// The rating lies 10 px from the stage's left and top edges.
    void open(const std::string& attributes, const std::string& container = "vertical")
    {
        // The container's name also forms the closing tag, so it must be a bare name without
        // attributes. The tall label gives a scrolling container something to scroll.
        drive::openLayout(*driver.stage(), "<" + container + "><starRating id='stars' " + attributes +
                                               "/><label height='2000'>Below</label></" + container + ">");
        stars = driver.find<UIStarRating>("stars");
        log.emplace(stars, std::initializer_list<std::string_view>{"change"});
    }

    // Rounded to hundredths so that whole vectors compare exactly: 3.7 - 3 is not exactly 0.7 in
    // floating point.
    std::vector<double> amounts() const
    {
        std::vector<double> result;
        for (const auto& star : stars->stars())
            result.push_back(std::round(star->amount() * 100) / 100);
        return result;
    }

    Driver driver;
    Ref<UIStarRating> stars;
    std::optional<support::EventLog> log;
};

TEST_F(Rating, TheReleaseSetsTheNearestHalfStarAndAlwaysReports)
{
    open("value='1'");
    ASSERT_EQ(support::stageBox(stars).x, 10);
    EXPECT_EQ(stars->width(), 210);
    // A star takes 210 / 5 = 42 px, so x = 94 gives 2.24 and rounds to 2, while 95 gives 2.26 and
    // rounds to 2.5. Positions past either end clamp to 0 or 5. The repeated 300 shows that a
    // release reports even when the value stays the same.
    for (const auto& [x, value] : {std::pair{94.0, 2.0}, {95, 2.5}, {0, 0}, {-10, 0}, {210, 5}, {300, 5}, {300, 5}}) {
        driver.down(60, 10);
        driver.move(10 + x, 10);
        driver.up(10 + x, 10);
        EXPECT_EQ(stars->value(), value) << x;
        EXPECT_EQ(log->take(), "change") << x;
    }
}

TEST_F(Rating, TheStarsFollowAMovingFinger)
{
    open("alt='true'");
    EXPECT_NEAR(stars->width(), 100, 0.5);
    driver.down(15, 10);
    // The compact stars are about 20 px apart, so 57 px gives 2.85, which rounds to 3 before the
    // finger lifts.
    driver.move(10 + 57, 10);
    EXPECT_EQ(stars->value(), 3);
    EXPECT_EQ(amounts(), (std::vector<double>{1, 1, 1, 0, 0}));
    EXPECT_EQ(log->take(), "");
    driver.up(10 + 57, 10);
    EXPECT_EQ(log->take(), "change");
}

TEST_F(Rating, CodeClampsAndFillsTheStarsWithoutAnEvent)
{
    open("");
    EXPECT_EQ(stars->value(), 0);
    EXPECT_EQ(amounts(), (std::vector<double>(5, -1))) << "unset until the first value";

    // Code may set finer fractions than a finger can. Not-a-number follows 0.5, so its empty stars
    // cannot be left over from the case before.
    const std::pair<double, std::vector<double>> cases[] = {
        {3.7, {1, 1, 1, 0.7, 0}},        {7, {1, 1, 1, 1, 1}}, {-1, {0, 0, 0, 0, 0}}, {0.5, {0.5, 0, 0, 0, 0}},
        {NOT_A_NUMBER, {0, 0, 0, 0, 0}},
    };
    for (const auto& [value, expected] : cases) {
        stars->value(value);
        EXPECT_EQ(amounts(), expected) << value;
    }
    stars->value(7);
    EXPECT_EQ(stars->value(), 5);
    stars->value(-1);
    EXPECT_EQ(stars->value(), 0);
    EXPECT_EQ(log->take(), "");
}

TEST_F(Rating, AStarIsFilledFromTheLeftByItsAmountWithAHardEdge)
{
    open("value='2.5' background='#FF0000,#0000FF'");
    // The third star starts two steps of 42 px in and is half filled at 2.5, so the samples at 14
    // and 26 px fall on either side of the edge.
    const double third = 10 + 2 * 42;
    const double middle = 10 + 22;
    EXPECT_EQ(driver.pixel(third + 14, middle), 0xFF0000U);
    EXPECT_EQ(driver.pixel(third + 26, middle), 0x0000FFU);
    EXPECT_EQ(driver.pixel(10 + 20, middle), 0xFF0000U);
    EXPECT_EQ(driver.pixel(10 + 4 * 42 + 20, middle), 0x0000FFU);

    open("");
    EXPECT_EQ(driver.pixel(10 + 20, middle), 0x444444U) << "unset";
}

TEST_F(Rating, TheOutlineRunsFromTheTopPointThroughInnerAndOuterPoints)
{
    // Ten points alternate between radius 10 and radius 5 in steps of PI / 5, and the eleventh
    // closes the outline. Even indices are outer points: corner 4 lies at 144 degrees, about
    // (15.9, 18.1).
    const std::vector<Point> corners = starOutline(10);
    ASSERT_EQ(corners.size(), 11U);
    EXPECT_EQ(corners.front(), (Point{10, 0}));
    EXPECT_NEAR(corners[1].x, 10 + 5 * std::sin(PI / 5), 1e-9);
    EXPECT_NEAR(corners[1].y, 10 - 5 * std::cos(PI / 5), 1e-9);
    EXPECT_NEAR(corners[4].x, 10 + 10 * std::sin(4 * PI / 5), 1e-9);
    EXPECT_NEAR(corners[4].y, 10 - 10 * std::cos(4 * PI / 5), 1e-9);
    EXPECT_NEAR(corners.back().x, 10, 1e-9);
    EXPECT_NEAR(corners.back().y, 0, 1e-9);
}

TEST_F(Rating, AScrollThatTakesThePressPutsTheValueBack)
{
    open("value='4'", "scrollVertical");
    // The finger rests 20 px into the rating: 20 / 42 = 0.48, which rounds to 0.5.
    driver.dragWithoutRelease({30, 15}, {30, 15}, 2);
    EXPECT_EQ(stars->value(), 0.5) << "the finger sets the value while the scroller waits";
    for (double y = 25; y <= 95; y += 10) {
        driver.move(30, y);
        driver.frames(1);
    }
    driver.up(30, 95);
    EXPECT_EQ(stars->value(), 4);
    EXPECT_EQ(log->take(), "");
}

TEST_F(Rating, DestroyedWhilePressedItLeavesNothingOnTheStage)
{
    open("");
    driver.down(30, 15);
    UI::clear(UI::uiLayer());
    EXPECT_FALSE(driver.stage()->hasEventListener(PointerEvent::UP));
    EXPECT_FALSE(driver.stage()->hasEventListener(PointerEvent::MOVE));
}

class ProgressBar : public testing::Test {
protected:
    // Here the container is a complete opening tag, and it must open a `vertical` because the
    // closing tag is fixed. Without a border the bar starts at x = 0, so stage and bar positions
    // agree.
    void open(const std::string& attributes, const std::string& container = "<vertical border='false'>")
    {
        drive::openLayout(*driver.stage(), container + "<progressBar id='bar' " + attributes + "/></vertical>");
        bar = driver.find<UIProgressBar>("bar");
    }

    /// Whether the bar's middle row shows the fill colour at x.
    bool filledAt(double x) { return driver.pixel(x, 14) == Colour::lighten(0x3333CC, 64); }

    Driver driver;
    Ref<UIProgressBar> bar;
};

TEST_F(ProgressBar, ItFillsValueTimesItsWidthAndIsNotClamped)
{
    // The defaults are a value of 0.5 and a width of 120, hence 60. A value of 1.5 on 100 px
    // paints to 150, beyond the track.
    const struct {
        const char* attributes;
        double filledTo;
    } cases[] = {{"", 60}, {"value='0.25' width='200'", 50}, {"value='1.5' width='100'", 150}, {"value='0'", 0}};
    for (const auto& [attributes, filledTo] : cases) {
        open(attributes);
        // An empty bar has no filled pixel to sample.
        if (filledTo > 0) {
            EXPECT_TRUE(filledAt(filledTo - 2)) << attributes;
        }
        EXPECT_FALSE(filledAt(filledTo + 2)) << attributes;
    }
    EXPECT_EQ(driver.pixel(100, 14), Colour::lighten(0xAAAAAA, 64)) << "the track";
}

TEST_F(ProgressBar, TheLookSetsTheHeightAndTheThickness)
{
    const struct {
        const char* attributes;
        const char* container;
        double height;
        double top;
        double thickness;
    } looks[] = {
        {"", "<vertical border='false'>", 28, 7, 14},
        {"alt='true'", "<vertical border='false'>", 20, 5, 10},
        {"", "<vertical border='false' style7='true'>", 28, 12.5, 3},
    };
    for (const auto& look : looks) {
        open(look.attributes, look.container);
        EXPECT_EQ(bar->height(), look.height) << look.attributes << look.container;
        const Rect filled = support::stageBox(bar);
        EXPECT_EQ(filled.height, look.height);
        int rows = 0;
        for (int y = 0; y < look.height; ++y)
            rows += driver.pixel(20, y) != Colour::WHITE;
        // A 3 px bar whose top is at 12.5 touches the four rows 12 to 15, hence the tolerance of
        // one row.
        EXPECT_NEAR(rows, look.thickness, 1) << look.attributes << look.container;
    }
}

TEST_F(ProgressBar, ItTakesTheWidthOfACellThatFillsAndTheValueAsText)
{
    open("alignH='fill'");
    EXPECT_EQ(bar->theWidth(), 360);
    driver.resize(300, 640);
    EXPECT_EQ(bar->theWidth(), 300);
    // Half of the new width is 150, so the two samples lie just inside and just outside the fill.
    EXPECT_TRUE(filledAt(148));
    EXPECT_FALSE(filledAt(152));

    bar->text("0.75");
    EXPECT_EQ(bar->value(), 0.75);
    bar->fill(Value(0.1));
    EXPECT_EQ(bar->value(), 0.1);

    open("");
    EXPECT_EQ(bar->theWidth(), 120);
}

TEST_F(ProgressBar, ItTakesNoPresses)
{
    open("value='0.2'");
    support::EventLog log(bar, {"change", "complete"});
    driver.drag({20, 14}, {100, 14}, 5);
    EXPECT_EQ(bar->value(), 0.2);
    EXPECT_EQ(log.take(), "");
    EXPECT_FALSE(bar->hasEventListener(PointerEvent::DOWN));
}

}  // namespace
}  // namespace extendedZorness

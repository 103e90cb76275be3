/*
 * Swipes a horizontal row of pages and checks the slider's offset, the page it settles on, the
 * dots and the stop event. While a finger is down the slider follows it one to one; after the
 * release it eases over several frames to a page. Page n rests at minus n times the page width,
 * the figure that most expectations are built on.
 */
#include "drive/Driver.h"
#include "support/Printing.h"
#include "zorcomponents/pages/UIViewFlipper.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zorcomponents {

namespace {

using drive::Driver;
using testing::ElementsAre;

constexpr int SETTLED = 20;

struct Flipper {
    explicit Flipper(std::string_view options = "", int pages = 3)
        : driver(layoutOf(options, pages), {.screenWidth = 320, .screenHeight = 480})
    {
    }

    // Static because the constructor calls it before the members exist. The button is the first
    // page, so the loop adds one frame fewer than the number of pages.
    static std::string layoutOf(std::string_view options, int pages)
    {
        std::string frames;
        for (int i = 1; i < pages; ++i)
            frames += R"(<frame background="#FFFFFF"/>)";
        return fmt::format(R"(<viewFlipper id="flipper" {}><button id="button">Press</button>{}</viewFlipper>)",
                           options, frames);
    }

    void swipe(double travel, int frames) { driver.drag({160, 200}, {160 + travel, 200}, frames); }

    // Samples the places of three dots, 16 apart around the middle of the 320 wide screen, so it
    // suits three pages on a white background.
    std::vector<bool> filledDots()
    {
        std::vector<bool> filled;
        for (int x : {144, 160, 176})
            filled.push_back(driver.pixel(x, 460) != Colour::WHITE);
        return filled;
    }

    Driver driver;
    Ref<UIViewFlipper> flipper = driver.find<UIViewFlipper>("flipper");
};

}  // namespace

TEST(ViewFlipper, AReleaseEasesToTheNearestPageOrASwipeToTheNext)
{
    struct Case {
        int from;
        double travel;
        int frames;
        int to;
    };
    Flipper f;
    // A slow release past half the width, 200 of 320, moves on, and 100 does not. A short drag
    // counts as a swipe when it is quick: 40 in three frames does, but 40 in four or 60 in five
    // does not. The last two cases pull outwards at the first and last page and stay there.
    for (const Case& c : {Case{0, -100, 20, 0}, Case{0, -200, 20, 1}, Case{0, -40, 3, 1}, Case{2, 40, 3, 1},
                          Case{0, -60, 5, 0}, Case{0, -40, 4, 0}, Case{0, 40, 3, 0}, Case{2, -200, 20, 2}}) {
        SCOPED_TRACE(fmt::format("{} in {}", c.travel, c.frames));
        f.flipper->pageNumber(c.from);
        f.swipe(c.travel, c.frames);
        // The slider follows the finger even beyond the first and last page; the easing brings it
        // back.
        EXPECT_NEAR(f.flipper->sliderX(), -320 * c.from + c.travel, 1e-9);
        f.driver.frames(SETTLED);
        EXPECT_EQ(f.flipper->sliderX(), -320 * c.to);
        EXPECT_EQ(f.flipper->pageNumber(), c.to);
        EXPECT_THAT(f.filledDots(), ElementsAre(c.to == 0, c.to == 1, c.to == 2));
    }
}

TEST(ViewFlipper, TheEasingHalvesTheDistanceAndThenReportsItsStop)
{
    Flipper f;
    f.driver.listen("flipper", UIViewFlipper::STOPPED);
    // Leaves 20 pixels to go, then 10, 5, 2.5, 1.25 and 0.625. So -317.5 shows as -318 and -318.75
    // as -319, and the last remainder, less than a pixel, is closed at once to -320.
    f.swipe(-300, 10);
    // Each frame halves what is left exactly, and shows the content at the nearest whole pixel.
    for (double x : {-310.0, -315.0, -318.0, -319.0, -320.0}) {
        EXPECT_TRUE(f.driver.events().empty());
        f.driver.frames(1);
        EXPECT_EQ(f.flipper->sliderX(), x);
    }
    f.driver.frames(SETTLED);
    EXPECT_EQ(f.driver.events().size(), 1u);
}

TEST(ViewFlipper, AButtonClicksOnceForATapAndNotForADrag)
{
    Flipper f;
    const Point button = Driver::centreOf(f.driver.find("button"));
    f.driver.listen("button", "buttonClicked");
    f.driver.drag(button, button - Point{20, 0}, 3);
    f.driver.frames(SETTLED);
    EXPECT_TRUE(f.driver.events().empty());

    // A drag without travel is a tap. The earlier frames have let the flipper come to rest, so
    // this press meets a still button.
    f.driver.drag(button, button, 2);
    EXPECT_EQ(f.driver.events().size(), 1u);
}

TEST(ViewFlipper, AFarWayBackIsJumpedAndPageNumbersAreClamped)
{
    Flipper f("", 20);
    // Twenty pages are numbered 0 to 19, so 99 becomes 19 and, below, -1 becomes 0.
    f.flipper->pageNumber(99);
    EXPECT_EQ(f.flipper->sliderX(), -19 * 320);
    f.flipper->pageNumber(-1);
    EXPECT_EQ(f.flipper->sliderX(), 0);

    f.driver.listen("flipper", UIViewFlipper::STOPPED);
    f.swipe(5000, 10);
    f.driver.frames(SETTLED);
    EXPECT_EQ(f.flipper->sliderX(), 0);
    EXPECT_EQ(f.driver.events().size(), 1u);
}

TEST(ViewFlipper, ARelayoutKeepsThePageAndItsInset)
{
    Flipper f;
    f.flipper->pageNumber(2);
    f.driver.resize(480, 320);
    // Page 2 now rests at -2 * 480. The button on page 0 keeps its inset of 10, hence -950, and
    // the third dot has moved to 240 + 16 = 256.
    EXPECT_EQ(f.flipper->sliderX(), -960);
    EXPECT_EQ(f.flipper->findViewById("button")->localToGlobal({}), (Point{-950, 10}));
    EXPECT_NE(f.driver.pixel(256, 300), Colour::WHITE);
}

TEST(ViewFlipper, ScrollingAndDotsCanBeSwitchedOff)
{
    // With scrollV off a drag must not move the slider at all, and with this bar colour no dot
    // stands out from the white page.
    Flipper f(R"(scrollV="false" scrollBarColour="4294967295")");
    f.swipe(-200, 10);
    EXPECT_EQ(f.flipper->sliderX(), 0);
    EXPECT_THAT(f.filledDots(), ElementsAre(false, false, false));
}

}  // namespace zorcomponents

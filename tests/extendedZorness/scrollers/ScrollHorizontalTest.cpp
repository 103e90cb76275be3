#include "drive/Driver.h"
#include "extendedZorness/scrollers/UIScrollHorizontal.h"
#include "support/EventLog.h"
#include "support/Printing.h"

namespace extendedZorness {

namespace {

class ScrollHorizontal : public testing::Test {
protected:
    void open(const std::string& attributes, int contentWidth = 720)
    {
        drive::openLayout(*driver.stage(), "<scrollHorizontal id='it' " + attributes + "><image>" +
                                               std::to_string(contentWidth) + ",600</image></scrollHorizontal>");
        scroller = driver.find<UIScrollHorizontal>("it");
    }

    Rect bar() const { return scroller->getChildAt(1)->getBounds(scroller); }

    drive::Driver driver;
    Ref<UIScrollHorizontal> scroller;
};

TEST_F(ScrollHorizontal, TheRangeFollowsTheContentTheBorderAndTheView)
{
    const std::tuple<const char*, int, double> cases[] = {
        {"border='false'", 720, 360}, {"", 350, 10}, {"", 100, 0}, {"width='500'", 100, 150}};
    for (const auto& [attributes, contentWidth, range] : cases) {
        open(attributes, contentWidth);
        scroller->scrollPositionX(5000);
        EXPECT_EQ(scroller->scrollPositionX(), range) << attributes << contentWidth;
    }

    open("border='false'", 5000);
    scroller->scrollPositionX(5000);
    driver.resize(4000, 640);
    EXPECT_EQ(scroller->scrollPositionX(), 1000);
}

TEST_F(ScrollHorizontal, FollowsOnlyTheSidewaysPartOfADragAndShowsItsBar)
{
    open("border='false'");
    support::EventLog log(scroller, {"scrollStarted"});
    driver.drag({200, 400}, {200, 100});
    EXPECT_EQ(log.take(), "");

    driver.dragWithoutRelease({300, 400}, {200, 100});
    EXPECT_EQ(log.take(), "scrollStarted");
    EXPECT_DOUBLE_EQ(scroller->scrollPositionX(), 100);
    EXPECT_EQ(scroller->scrollPositionY(), 0);
    EXPECT_EQ(bar(), (Rect{54, 633, 180, 5}));

    driver.up(200, 100);
    driver.frames(200);
    EXPECT_GT(scroller->scrollPositionX(), 150);
    EXPECT_TRUE(bar().empty());
}

TEST_F(ScrollHorizontal, IsDampedBeyondAnEndAndEasesBack)
{
    open("border='false'");
    driver.dragWithoutRelease({100, 100}, {200, 100});
    EXPECT_DOUBLE_EQ(scroller->scrollPositionX(), -(10 + 0.3 * 90));
    EXPECT_EQ(bar(), (Rect{2, 633, 165.5, 5}));

    driver.up(200, 100);
    driver.frames(1);
    // Half the way back, at the nearest whole pixel.
    EXPECT_EQ(scroller->scrollPositionX(), -19);
    driver.frames(10);
    EXPECT_EQ(scroller->scrollPositionX(), 0);
}

}  // namespace

}  // namespace extendedZorness

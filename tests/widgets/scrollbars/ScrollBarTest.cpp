/*
 * Tests the scroll bar against a target whose scrollRect is the view it moves. Input reaches the
 * bar in two ways: through the driver as wheel, press and drag, and as MyEvents dispatched on the
 * content, such as RESIZE, FOCUS and STARTDRAG. Both end in a whole slider position, from which
 * the view's offset is computed, so expected offsets are multiples of the view pixels in one
 * slider pixel. The fixture's bar() builds fresh content and a bar for it; content then points to
 * the newest one.
 */
#include "widgets/scrollbars/ScrollBar.h"
#include "base/Number.h"
#include "drive/Driver.h"
#include "support/Toolkit.h"
#include "widgets/overlay/MyEvent.h"
#include "widgets/scrollbars/ScrollBarRefresh.h"
#include "widgets/scrollbars/ScrollExtent.h"

#include <cmath>

namespace widgets {

namespace {

using namespace support;
using drive::Driver;

/// Content of a fixed extent behind a view of 100 x 200 at the stage's origin.
class Content : public Sprite, public ScrollExtent {
public:
    // The same total serves as width and height, so one content fits both vertical and horizontal
    // bars.
    void construct(double total) { _total = total; }
    double totalwidth() const override { return _total; }
    double totalheight() const override { return _total; }
    double _total = 0;
};

/// Reaches the parts and the skin's position without the bar moving the view.
class Bar : public ScrollBar {
public:
    using ScrollBar::sb_downbtn;
    using ScrollBar::sb_slider;
    using ScrollBar::sb_track;
    using ScrollBar::sb_upbtn;
};

class ScrollBars : public testing::Test {
protected:
    // Without a view the content gets no scrollRect, and viewY() must not be called then, because
    // it reads the rectangle unconditionally. A length of 202 is used often since it gives round
    // numbers without buttons.
    Ref<Bar> bar(double total, double length = 200, bool buttons = true, bool horizontal = false, bool withView = true)
    {
        content = make<Content>(total);
        stage->addChild(content);
        if (withView)
            content->scrollRect(Rect{0, 0, horizontal ? 200.0 : 100.0, horizontal ? 100.0 : 200.0});
        return make<Bar>(stage, 150, 0, length, content, horizontal, false, buttons);
    }

    double viewY() const { return content->scrollRect()->y; }

    Driver driver{"<vertical/>"};
    Ref<Stage> stage = driver.stage();
    Ref<Content> content;
};

TEST_F(ScrollBars, ContentThatFitsGivesAnInactiveBarAndNoOffset)
{
    for (const bool buttons : {true, false}) {
        auto scrollBar = bar(150, 200, buttons);
        EXPECT_FALSE(scrollBar->isActive());
        EXPECT_FALSE(scrollBar->sb_track->visible());
        EXPECT_EQ(scrollBar->sb_upbtn->visible(), buttons);
        // At first an inactive bar keeps its buttons but hides their arrows; after reset() the
        // buttons go as well.
        EXPECT_FALSE(scrollBar->sb_upbtn->arrow()->visible());
        EXPECT_EQ(viewY(), 0);

        scrollBar->reset();
        EXPECT_FALSE(scrollBar->sb_upbtn->visible());
        driver.wheel(10, 10, -20);
        EXPECT_EQ(viewY(), 0);
    }
}

TEST_F(ScrollBars, ATargetWithoutAViewIsLeftAloneByEveryInput)
{
    auto scrollBar = bar(1000, 200, true, false, false);
    EXPECT_FALSE(scrollBar->isActive());
    driver.wheel(10, 10, -20);
    driver.tap(stageBox(scrollBar->sb_downbtn).centre().x, 190);
    // FOCUS would normally move the view, so this covers the event route besides the wheel and the
    // button.
    content->dispatchEvent(MyEvent(ScrollBar::FOCUS, Ref<Content>(content), 0, 500));
    EXPECT_EQ(scrollBar->sb_posn(), 0);
    EXPECT_FALSE(content->scrollRect());
}

TEST_F(ScrollBars, TheSliderShowsTheViewsShareAndIsNeverShorterThan14)
{
    // Two buttons of 15 leave 170 of the 200, and a view of 200 in 1000 takes a fifth of that: 34.
    // Without buttons it is a fifth of 200, so 40. For a content of 1e6 the share would be 0.034,
    // and the minimum of 14 applies.
    for (const auto& [total, buttons, length, top] :
         {std::tuple{1000.0, true, 34.0, 14.0}, {1000.0, false, 40.0, 0.0}, {1e6, true, 14.0, 14.0}}) {
        auto scrollBar = bar(total, 200, buttons);
        EXPECT_TRUE(scrollBar->isActive());
        EXPECT_EQ(scrollBar->sb_slider->height(), length);
        EXPECT_EQ(scrollBar->sb_slider->y(), top);
        EXPECT_EQ(viewY(), 0);
    }
}

TEST_F(ScrollBars, TheViewFollowsTheWholePixelSliderAndCanPassTheEndByTwoPixels)
{
    auto scrollBar = bar(1000, 202, false);  // T 202, S 40, range 160: 5 view pixels a slider pixel.
    ASSERT_EQ(scrollBar->range(), 160);
    scrollBar->sb_posn(80);
    EXPECT_EQ(viewY(), 400);
    EXPECT_DOUBLE_EQ(scrollBar->position(), 0.5);

    scrollBar->sb_posn(1000);
    // The position is limited to 202 - 40 = 162, two more than the range, so the view goes 2 x 5 =
    // 10 past its end at 800.
    EXPECT_EQ(scrollBar->sb_posn(), 162);
    EXPECT_EQ(viewY(), 810);

    content->scrollRect(Rect{0, 400, 100, 200});
    content->dispatchEvent(MyEvent(ScrollBar::RESIZE));
    // Reading a position from the view uses 162, while computing the view from a position uses
    // 160. An offset of 400 therefore becomes 81 and then 405 instead of coming back unchanged.
    EXPECT_EQ(scrollBar->sb_posn(), 81);  // 162 x 400 / 800
    EXPECT_EQ(viewY(), 405);
}

TEST_F(ScrollBars, TheWheelAnywhereMovesAVerticalBar)
{
    auto scrollBar = bar(1000, 202, false);
    scrollBar->sb_posn(50);
    // The pointer is far below both the view and the bar. A positive turn scrolls back, one slider
    // pixel for each unit: 50 - 3 = 47.
    driver.wheel(5, 600, 3);
    EXPECT_EQ(scrollBar->sb_posn(), 47);
    EXPECT_EQ(viewY(), 235);

    auto sideways = bar(1000, 202, false, true);
    const int before = sideways->sb_posn();
    driver.wheel(5, 600, 3);
    EXPECT_EQ(sideways->sb_posn(), before);
}

TEST_F(ScrollBars, AHeldEndButtonStepsAtOnceAndRepeatsAfterADelay)
{
    auto scrollBar = bar(1000);
    const Point down = stageBox(scrollBar->sb_downbtn).centre();
    driver.down(down.x, down.y);
    EXPECT_EQ(scrollBar->sb_posn(), 8);
    // The press itself steps by 8. The first repeat comes after 399 ms and by 450 ms, and another
    // 100 ms bring two more steps, from 16 to 32.
    driver.wait(399);
    EXPECT_EQ(scrollBar->sb_posn(), 8);
    driver.wait(51);
    EXPECT_EQ(scrollBar->sb_posn(), 16);
    driver.wait(100);
    EXPECT_EQ(scrollBar->sb_posn(), 32);
    driver.up(down.x, down.y);
    driver.wait(500);
    EXPECT_EQ(scrollBar->sb_posn(), 32);

    const Point up = stageBox(scrollBar->sb_upbtn).centre();
    driver.tap(up.x, up.y);
    EXPECT_EQ(scrollBar->sb_posn(), 24);
}

TEST_F(ScrollBars, EnteringAButtonWithThePointerHeldStepsAndLeavingStops)
{
    auto scrollBar = bar(1000);
    const Point down = stageBox(scrollBar->sb_downbtn).centre();
    // The press starts away from the bar, so the step comes from entering the button alone.
    // Leaving it must also cancel the pending repeat.
    driver.down(50, 100);
    driver.move(down.x, down.y);
    EXPECT_EQ(scrollBar->sb_posn(), 8);
    driver.move(50, 100);
    driver.wait(1000);
    EXPECT_EQ(scrollBar->sb_posn(), 8);
}

TEST_F(ScrollBars, ATrackPressEasesTheSlidersNearEdgeToThePointer)
{
    for (const bool buttons : {true, false}) {
        auto scrollBar = bar(1000, 202, buttons);
        const double x = stageBox(scrollBar->sb_track).centre().x;
        // The track begins below the upper button, so pointer positions count from 15 with buttons
        // and from 0 without.
        const double start = buttons ? 15 : 0;
        const double length = scrollBar->sb_slider->height();
        driver.down(x, start + 100);
        driver.wait(50);
        const int goal = toInt32(100 - length);
        // The first 50 ms cover two thirds of the way. With buttons the slider is 34 long, so the
        // goal is 66 and the first stop 44; without them it is 60 and 40.
        EXPECT_EQ(scrollBar->sb_posn(), toInt32(goal / 1.5));
        driver.wait(1000);
        // The slider comes from above, so its lower edge is the one that ends at the pointer.
        EXPECT_EQ(scrollBar->sb_posn() + length, 100);

        // While the pointer is held, the goal follows it.
        driver.move(x, start + 150);
        driver.wait(1000);
        EXPECT_EQ(scrollBar->sb_posn(), toInt32(150 - length));
        driver.up(x, start + 150);
    }
}

TEST_F(ScrollBars, ADraggedSliderKeepsItsGripAndStopsAtTheRange)
{
    auto scrollBar = bar(1000, 202, false);
    const double x = stageBox(scrollBar->sb_slider).centre().x;
    driver.down(x, 10);
    driver.move(x, 70);
    driver.wait(1000);
    // The slider was gripped 10 below its top, so a pointer at 70 puts the top at 60.
    EXPECT_EQ(scrollBar->sb_posn(), 60);
    driver.move(x, 600);
    driver.wait(1000);
    driver.up(x, 600);
    // A drag stops at 160, not at the 162 that sb_posn accepts.
    EXPECT_EQ(scrollBar->sb_posn(), scrollBar->range());
}

TEST_F(ScrollBars, AHorizontalBarRunsFromRightToLeft)
{
    auto withButtons = bar(1000, 202, true, true);
    EXPECT_NEAR(stageBox(withButtons).x, 150, 1);
    EXPECT_NEAR(stageBox(withButtons).right(), 150 + 202, 1);
    // With buttons the view starts two slider pixels beyond its left end, hence the small negative
    // offset.
    EXPECT_NEAR(content->scrollRect()->x, -2 * 800.0 / withButtons->range(), 1e-9);

    auto plain = bar(1000, 202, false, true);
    EXPECT_EQ(content->scrollRect()->x, 0);
    EXPECT_NEAR(stageBox(plain->sb_slider).x, 152, 1);
    plain->sb_posn(0);
    // Position 0 is the right end of the bar and shows the far end of the content: 1000 - 200 =
    // 800.
    EXPECT_EQ(content->scrollRect()->x, 800);
}

TEST_F(ScrollBars, ADragNearTheTargetsEdgesOnTheStageScrollsItAndCallsTheRefresh)
{
    auto scrollBar = bar(1000, 202, false);
    // The target's top is 100 down the stage, 40 of them within its parent.
    const auto parent = stage->addNew<Sprite>();
    parent->y(60);
    parent->addChild(content);
    content->y(40);
    scrollBar->sb_posn(80);
    int refreshed = 0;
    content->dispatchEvent(MyEvent(ScrollBar::STARTDRAG, make<ScrollBarRefresh>([&] { ++refreshed; })));

    // 400 - 31 = 369 snaps to the slider's 74 of 160, 370 - 41 = 329 to 66, and 330 + 31 = 361 to 73.
    for (const auto& [pointer, expected] : {std::pair{105.0, 370.0}, {95.0, 330.0}, {200.0, 330.0}, {295.0, 365.0}}) {
        // On the stage the view spans 100 to 300. A pointer 5 inside an edge scrolls by 31, one 5
        // outside by 41, and one at 200 not at all. Snapping cuts the offset x 162 / 800 to a
        // whole number: 369 gives 74.7, so 74, and 74 x 5 = 370.
        driver.move(50, pointer);
        driver.wait(50);
        EXPECT_EQ(viewY(), expected) << pointer;
    }
    // The refresh runs on each of the four timer steps, including the one that did not scroll.
    EXPECT_EQ(refreshed, 4);

    content->dispatchEvent(MyEvent(ScrollBar::STOPDRAG));
    driver.move(50, 105);
    driver.wait(500);
    EXPECT_EQ(viewY(), 365);
    EXPECT_EQ(refreshed, 4);
}

TEST_F(ScrollBars, FocusBringsAChildIntoViewWithItsMargin)
{
    auto scrollBar = bar(1000, 202, false);
    auto child = content->addNew<Sprite>();
    child->graphics().fillRect(0, {0, 0, 50, 20});
    scrollBar->sb_posn(80);

    child->y(410);  // 10 inside the view's top: 22 up to 378, which snaps to 380.
    content->dispatchEvent(MyEvent(ScrollBar::FOCUS, child));
    // The margin is 32: the child's top at 410 asks for an offset of 378, and 378 x 162 / 800 =
    // 76.5 is cut to 76, which gives 380.
    EXPECT_EQ(viewY(), 380);

    child->y(600);  // Its bottom at 240, beyond 168: 72 down to 452, which snaps to 455.
    content->dispatchEvent(MyEvent(ScrollBar::FOCUS, child));
    EXPECT_EQ(viewY(), 455);

    // An offset counts from the child's top, and its height as 0: 145 - 500 is 387 short of 32, so 68, snapped 65.
    content->dispatchEvent(MyEvent(ScrollBar::FOCUS, child, Value(), -500));
    EXPECT_EQ(viewY(), 65);
}

TEST_F(ScrollBars, ABarTooShortForItsSliderStaysFinite)
{
    // The slider needs 14 and the range two more, so a length of 16 leaves a range of 0 and the
    // shorter ones less than nothing. Dividing by it must not reach the view.
    for (const double length : {16.0, 10.0, 0.0}) {
        auto scrollBar = bar(1e9, length, false);
        scrollBar->sb_posn(5);
        driver.wheel(5, 5, -3);
        EXPECT_TRUE(std::isfinite(viewY()));
        EXPECT_GE(viewY(), 0);
        EXPECT_EQ(scrollBar->position(), 0);
    }

    auto endless = bar(INFINITE);
    EXPECT_FALSE(endless->isActive());
    EXPECT_EQ(viewY(), 0);
}

TEST(ScrollBarGuard, PutsCoordinatesThatAreNoNumberBackTo0)
{
    // Only the corner is replaced; width and height pass through.
    EXPECT_EQ(bugfix({NOT_A_NUMBER, NOT_A_NUMBER, 10, 20}), (Rect{0, 0, 10, 20}));
    EXPECT_EQ(bugfix({3, 4, 10, 20}), (Rect{3, 4, 10, 20}));
}

TEST_F(ScrollBars, ADestroyedBarLeavesNoListenerOrTimerBehind)
{
    auto scrollBar = bar(1000, 202, false);
    const Point down = stageBox(scrollBar->sb_track).centre();
    content->dispatchEvent(MyEvent(ScrollBar::STARTDRAG));
    // The drag timer and the easing towards this press are both running when the bar is destroyed.
    driver.down(down.x, down.y);
    scrollBar->destructor();
    // The Ref keeps the object alive after destructor(), so its last position can still be read
    // and compared.
    const int stopped = scrollBar->sb_posn();
    const double view = viewY();

    driver.move(50, 5);
    driver.wait(1000);
    driver.wheel(5, 5, -20);
    content->dispatchEvent(MyEvent(ScrollBar::RESIZE));
    driver.up(down.x, down.y);
    EXPECT_EQ(scrollBar->sb_posn(), stopped);
    EXPECT_EQ(viewY(), view);
}

}  // namespace

}  // namespace widgets

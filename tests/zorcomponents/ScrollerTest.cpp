/*
 * Drives a vertical scroller with simulated touches, frame by frame, and compares its movement,
 * bar, events and clicks with exact values. open() replaces the scroller held by the fixture.
 * swipe() lifts the finger without running another frame, so a step() straight after it measures
 * the first frame of the fling. Upward movement of finger and content is negative. Later tests
 * press controls inside the scroller, and hide, refill and destroy it.
 */
#include "drive/Driver.h"
#include "platform/time/Clock.h"
#include "support/EventLog.h"
#include "support/Printing.h"
#include "support/Toolkit.h"
#include "zorcomponents/controls/UIInput.h"
#include "zorcomponents/controls/UISlider.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/scrolling/UIScrollVertical.h"

#include <cmath>

namespace zorcomponents {
namespace {

using support::EventLog;

// Left of the scroll bar, which starts at x 353.
constexpr double X = 330;

class Scroller : public testing::Test {
protected:
    void open(const std::string& attributes, const std::string& content = "<label>Text</label>")
    {
        // The image is higher than the 640 of the screen, so there is something to scroll unless
        // the attributes set a smaller height.
        drive::openLayout(*driver.stage(), "<scrollVertical id='s' " + attributes + ">" + content +
                                               "<image alignV='top'>20,700</image></scrollVertical>");
        scroller = driver.find<UIScrollVertical>("s");
    }

    /// Far from both ends.
    void openLong(const std::string& attributes = "")
    {
        open(attributes, "<image>20,50000</image>");
        scroller->scrollPositionY(20000);
    }

    /// How far the content moves in the next frame.
    double step()
    {
        const double before = scroller->sliderY();
        driver.frames(1);
        return scroller->sliderY() - before;
    }

    /// Moves the finger by each distance in turn, one a frame, and lifts it.
    void swipe(std::initializer_list<double> distances)
    {
        double y = 500;
        driver.down(X, y);
        for (const double distance : distances) {
            driver.move(X, y += distance);
            // One frame for each move, because moves within the same frame would merge into the
            // last.
            driver.frames(1);
        }
        driver.up(X, y);
    }

    Rect bar() const { return scroller->getChildAt(1)->getBounds(scroller); }
    Point centre(std::string_view name) const { return drive::Driver::centreOf(driver.find(name)); }

    drive::Driver driver;
    Ref<UIScrollVertical> scroller;
};

TEST_F(Scroller, TheBorderInsetsTheContentAndLengthensTheRange)
{
    // The border moves the content in by 10 and adds 10 to the range: 1000 + 10 - 640 = 370. At a
    // height of 100 nothing is left to scroll, and 5000 is cut to 0.
    const struct {
        std::string attributes;
        double inset, range;
    } cases[] = {{"height='1000'", 10, 370}, {"height='1000' border='false'", 0, 360}, {"height='100'", 10, 0}};

    for (const auto& [attributes, inset, range] : cases) {
        open(attributes + " background='#FF0000'", "<label id='first'>Text</label>");
        EXPECT_EQ(driver.find("first")->localToGlobal({}), (Point{inset, inset})) << attributes;
        EXPECT_EQ(driver.pixel(X, 600), 0xFF0000U);
        scroller->scrollPositionY(5000);
        EXPECT_EQ(scroller->scrollPositionY(), range) << attributes;
    }
}

TEST_F(Scroller, TheFingerIsSampledOnceAFrameAndDampedAtAndBeyondAnEnd)
{
    open("height='2000'");
    driver.down(X, 400);
    driver.move(X, 100);
    // Only the last position before a frame counts, so the move to 100 has no effect. At the end,
    // 20 of travel is damped to 0.3 of itself, -6. The step of 40 begins inside the range at -26
    // and stays whole although it ends at 14, beyond the top; the next, of 60, begins beyond it
    // and gives 18.
    driver.move(X, 380);
    EXPECT_EQ(scroller->sliderY(), 0);
    EXPECT_DOUBLE_EQ(step(), -6);
    driver.move(X, 360);
    EXPECT_DOUBLE_EQ(step(), -20);
    driver.move(X, 400);
    EXPECT_DOUBLE_EQ(step(), 40);
    driver.move(X, 460);
    EXPECT_DOUBLE_EQ(step(), 18);

    driver.up(X, 460);
    // Released 32 beyond the top, the content covers half of the remaining way in each frame until
    // 1 is left, which it takes in one step.
    for (const double expected : {-16, -8, -4, -2, -1, -1})
        EXPECT_DOUBLE_EQ(step(), expected);
    EXPECT_EQ(Clock::runningTimers(), 0);
}

TEST_F(Scroller, AFlingStartsFromTheSmoothedOrTheFlickSpeedAndDecaysByItsProfile)
{
    // The share of speed kept per frame is 0.9 at a speed of 0.4 and rises evenly to 0.99 at 100.
    // For -30 it is about 0.927, so the first step of -27.8 shows as -28.
    const auto fast = [](double speed) { return speed * (0.9 + 0.09 * (std::abs(speed) - 0.4) / 99.6); };
    // The smoothed -30 is what comes of averaging each distance with the value so far: -10, -15,
    // -30. Turning round drops the old speed. The flick of -60 and 20 travels -40 in two frames,
    // hence -20. At -200 the share stays at 0.99, where the formula would exceed 1.
    const struct {
        const char* what;
        std::string attributes;
        std::initializer_list<double> finger;
        double firstStep;
    } cases[] = {
        {"smoothed", "", {-10, -20, -45}, fast(-30)},
        {"turned round", "", {-40, -40, 12}, fast(12)},
        {"one still frame is forgiven", "", {-30, -30, 0}, fast(-30)},
        {"two are not", "", {-30, -30, 0, -2}, 0},
        {"a flick counts its whole travel", "", {-60, 20}, fast(-20)},
        {"top speed", "", {-200}, -198},
        {"slow profile", "speed='slow'", {-75}, -75 * 0.92},
    };

    // The content shows at the whole pixel nearest to where the fling has taken it.
    for (const auto& [what, attributes, finger, firstStep] : cases) {
        openLong(attributes);
        swipe(finger);
        EXPECT_EQ(step(), std::round(firstStep)) << what;
    }
}

TEST_F(Scroller, DecayTablesWithoutARangeBetweenTheirSpeedsStillDecay)
{
    // Equal speeds leave no range to interpolate over, and dividing by it would give a NaN or
    // infinity that spreads to the position. A share of 0.99 is expected instead, and no movement
    // for a still finger.
    UIScrollVertical::SLOW_DECAY_DELTA = {0, 0};
    UIScrollVertical::FAST_DECAY_DELTA = {0, 0};
    for (const auto& [finger, firstStep] : {std::pair{-75.0, -75 * 0.99}, {0.0, 0.0}}) {
        openLong();
        const double before = scroller->sliderY();
        swipe({finger});
        EXPECT_EQ(step(), std::round(firstStep));
        driver.frames(1000);
        EXPECT_TRUE(std::isfinite(scroller->sliderY()));
        EXPECT_LE(scroller->sliderY(), before);
    }
}

TEST_F(Scroller, ARepeatedFlickIsBoostedUpToALimit)
{
    // A second flick in the same direction is boosted: -330 is one and a half times -100 and -120
    // together, and -800 is the limit. There is no boost after a turn, after a slow first swipe of
    // -10, or with accelerate off.
    const struct {
        std::string attributes;
        double first, second, speed;
    } cases[] = {{"", -100, -120, -330},
                 {"", -400, -400, -800},
                 {"", -100, 120, 120},
                 {"", -10, -120, -120},
                 {"accelerate='false'", -100, -120, -120}};

    for (const auto& [attributes, first, second, speed] : cases) {
        openLong(attributes);
        swipe({first});
        swipe({second});
        EXPECT_EQ(step(), std::round(speed * 0.99)) << first << ' ' << second;
    }
}

TEST_F(Scroller, AFlingPastTheEndEasesBackAndTheBarShowsMeanwhile)
{
    open("height='1280'");
    EventLog log(scroller, {"scrollStarted", "scrollStopped"});
    driver.tap(X, 300);
    driver.frames(1);
    EXPECT_EQ(log.take(), "scrollStopped");

    scroller->scrollPositionY(100);
    swipe({-200});
    // The range is 1280 + 10 - 640 = 650. At position 300 the bar is 640 * 640 / 1280 = 320 high
    // and sits at 4 + 300 / 2 = 154. Past the end its foot stops at 636, 4 from the edge.
    EXPECT_EQ(bar(), (Rect{353, 154, 5, 320}));
    driver.frames(2);
    EXPECT_GT(scroller->scrollPositionY(), 650);
    EXPECT_EQ(bar().bottom(), 636);
    driver.frames(20);
    EXPECT_EQ(scroller->scrollPositionY(), 650);
    EXPECT_TRUE(bar().empty());
    EXPECT_EQ(log.take(), "scrollStarted scrollStopped");
}

TEST(DenseScroller, WhileItMovesItsContentLiesOnWholePixelsAndAtRestWhereItWasLeftOrAtItsEnd)
{
    // At 2.75 pixels a unit the range ends between two pixels, and so does a damped step of the finger.
    drive::Driver driver("<scrollVertical id='s' border='false'><image>20,3001</image></scrollVertical>",
                         {.screenWidth = 1080, .screenHeight = 1920, .dpi = 420});
    const auto scroller = driver.find<UIScrollVertical>("s");
    scroller->scrollPositionY(5000);
    const double range = scroller->scrollPositionY();
    const auto contentTop = [&] { return scroller->pages().front()->localToGlobal({}).y; };
    const struct {
        const char* what;
        double from;
        std::initializer_list<double> finger;
        double restingAt;
    } cases[] = {
        {"pulled past the top", 0, {21, 21, 21, 21}, 0},
        {"flung", 1000, {-21, -40, -80}, NAN},
        {"flung past the end", range - 100, {-120, -120}, range},
    };

    for (const auto& [what, from, finger, restingAt] : cases) {
        scroller->scrollPositionY(from);
        double y = 900;
        driver.down(X, y);
        bool whole = true;
        const auto check = [&] { whole = whole && std::abs(contentTop() - std::round(contentTop())) < 1e-9; };
        for (const double distance : finger) {
            driver.move(X, y += distance);
            driver.frames(1);
            check();
        }
        driver.up(X, y);
        // NAN equals nothing, so that case runs and checks all 300 frames. The others stop at
        // their resting place, which is left out of the check because the end of the range lies
        // between two pixels.
        for (int frame = 0; frame < 300 && scroller->scrollPositionY() != restingAt; ++frame) {
            driver.frames(1);
            if (scroller->scrollPositionY() != restingAt)
                check();
        }
        EXPECT_TRUE(whole) << what;
        if (!std::isnan(restingAt)) {
            EXPECT_EQ(scroller->scrollPositionY(), restingAt) << what;
        }
    }

    // A position set from code is shown as it is.
    scroller->scrollPositionY(100.1);
    EXPECT_DOUBLE_EQ(contentTop(), -100.1 * 2.75);
}

TEST_F(Scroller, AControlGetsOneClickForATapAndNoneForADrag)
{
    const std::string button = "<button id='b'>Press</button>";
    for (const std::string& content : {button, "<horizontal>" + button + "</horizontal>"}) {
        for (const char* attributes : {"", "alwaysScrollBar='true'", "classic='true'"}) {
            SCOPED_TRACE(content + attributes);
            open(attributes, content);
            driver.wait(support::TAPS_APART_MILLISECONDS);
            EventLog log(driver.find("b"), {"buttonClicked"});
            const Point at = centre("b");

            driver.drag(at, at, 4);
            EXPECT_EQ(log.take(), "buttonClicked");
            driver.drag(at, at + Point{0, 10}, 10);
            EXPECT_EQ(log.take(), "");
        }
    }
}

TEST_F(Scroller, WithNothingToScrollAnyTravelStillClicks)
{
    open("scrollY='auto' height='100'", "<button id='b'>Press</button>");
    EventLog log(driver.find("b"), {"buttonClicked"});
    // Without a range the travel cannot become a scroll, so it does not cancel the click.
    driver.drag(centre("b"), {X, 300});
    EXPECT_EQ(scroller->sliderY(), 0);
    EXPECT_EQ(log.take(), "buttonClicked");
}

TEST_F(Scroller, ATouchOnGlidingContentOnlyStopsIt)
{
    open("height='5000'", "<gap height='300'/><button id='b' alignH='fill'>Press</button>");
    EventLog log(driver.find("b"), {"mouseDown", "buttonClicked"});
    swipe({-20, -20, -20});
    driver.frames(2);

    // Read and touched with no frame in between, so the touch lands on the button's current place.
    // It must stop the glide there without giving the button even a mouseDown.
    const Point at = centre("b");
    driver.drag(at, at, 12);
    driver.frames(5);
    EXPECT_EQ(centre("b"), at);
    EXPECT_EQ(log.take(), "");
}

TEST_F(Scroller, ASliderTracksTheFingerAndAnInputTakesTyping)
{
    open("", "<slider id='slider' alignH='fill'/><input id='input' alignH='fill'/>");
    const Point at = centre("slider");
    driver.dragWithoutRelease(at, {355, at.y}, 20);
    EXPECT_EQ(driver.find<UISlider>("slider")->value(), 1);
    driver.up(355, at.y);

    driver.tap(driver.find("input"));
    driver.type("abc");
    EXPECT_EQ(driver.find<UIInput>("input")->text(), "abc");
}

TEST_F(Scroller, AClickableGroupClicksOnceAndIsCancelledOnceByADrag)
{
    for (const char* attributes : {"", "alwaysScrollBar='true'", "height='2000' alwaysScrollBar='true'"}) {
        SCOPED_TRACE(attributes);
        open(attributes, "<clickableGroup id='g'><label>One</label><horizontal><label id='two'>Two</label>"
                         "</horizontal></clickableGroup>");
        EventLog log(driver.find("g"), {"groupClickStart", "groupClicked", "groupClickedEnd", "groupClickCancel"});
        const Point at = centre("two");

        driver.drag(at, at, 3);
        EXPECT_EQ(log.take(), "groupClickStart groupClicked groupClickedEnd");
        // Index 1 is the group's second row, the horizontal that holds the touched label.
        EXPECT_EQ(driver.find<UIForm>("g")->index(), 1);
        driver.drag(at, at + Point{0, 40});
        EXPECT_EQ(log.take(), "groupClickStart groupClickCancel");

        // The travel passes the threshold once however far and however often the finger moves on.
        driver.drag(at, at + Point{0, -300}, 30);
        driver.frames(60);
        EXPECT_EQ(log.take(), "groupClickStart groupClickCancel");
    }
}

TEST_F(Scroller, WhatIsHiddenTakesNoPressUntilItIsShownAgain)
{
    open("", "<frame><button id='b' x='0' y='0'>Press</button>"
             "<button id='hidden' x='0' y='0' visible='false'>Press</button></frame>");
    EventLog hidden(driver.find("hidden"), {"mouseDown"});
    EventLog log(scroller, {"scrollStarted"});
    const Point at = centre("b");

    driver.down(at.x, at.y);
    EXPECT_EQ(hidden.take(), "");
    // Hidden in the middle of a press, the scroller ignores the next drag; once shown, it must
    // scroll again with nothing left over from the interrupted press.
    scroller->sliderVisible(false);
    driver.up(at.x, at.y);
    driver.drag({X, 300}, {X, 200});
    EXPECT_EQ(log.take(), "");

    scroller->sliderVisible(true);
    driver.drag({X, 300}, {X, 200});
    EXPECT_EQ(log.take(), "scrollStarted");
}

TEST_F(Scroller, OutsidePressListenersRunFirstFromTheFirstTouchOn)
{
    open("", "<button id='b'>Press</button>");
    const auto button = driver.find<ZorSprite>("b");
    EventLog log(button, {"buttonClicked"});
    // This listener has to run before the scroller handles the same touch, or the button would
    // still be clickable for the first tap.
    scroller->addEventListener(PointerEvent::DOWN, [&] { button->clickable(false); });
    driver.tap(button);
    EXPECT_EQ(log.take(), "");
}

TEST_F(Scroller, ShrunkenContentIsPulledBackIntoRange)
{
    open("");
    scroller->scrollPositionY(50);
    // The new content is a single label, shorter than the screen, so position 50 falls back to 0.
    scroller->xml(Xml::literal("<label id='name'/>"));
    EXPECT_EQ(scroller->scrollPositionY(), 0);
    scroller->data(Value::record({{"name", "Filled"}}));
    EXPECT_EQ(scroller->findViewById<UILabel>("name")->text(), "Filled");
}

TEST_F(Scroller, BeingDestroyedByItsOwnButtonLeavesNoTimerRunning)
{
    open("", "<horizontal><button id='b'>Press</button></horizontal>");
    // Clears the whole interface while the tap is still being handled. The fixture's reference
    // keeps the scroller object alive, so it can be asked for its stage afterwards.
    driver.find("b")->addEventListener("buttonClicked", [] { UI::clear(); });
    driver.tap(driver.find("b"));
    EXPECT_FALSE(scroller->stage());
    EXPECT_EQ(Clock::runningTimers(), 0);
}

}  // namespace
}  // namespace zorcomponents

/*
 * Drives a two-state switch with taps, drags, scrolls and calls from code, and checks its knob
 * position, state and `change` events. The knob's position and the state are separate: a release
 * starts a timed slide, and the state changes and the event is sent when the slide ends, so the
 * tests wait before they read the outcome. `open` must come first in a test, since it builds the
 * layout and renews both the control and its log. Reading the log with `take` empties it.
 */
#include "drive/Driver.h"
#include "extendedZorness/controls/UISwitchX.h"
#include "support/EventLog.h"
#include "support/Toolkit.h"
#include "zorcomponents/engine/UI.h"

namespace extendedZorness {
namespace {

using drive::Driver;
using support::Texts;

// The wait that moves a sliding knob on by one step. Tests that only need the outcome wait ten of
// these, twice what a full slide takes.
constexpr double SLIDE_STEP = 40;

class SwitchX : public testing::Test {
protected:
    void open(const std::string& attributes, const std::string& text = "", const std::string& container = "vertical")
    {
        // The container is a bare name, since it also forms the closing tag. Without a border the
        // switch starts at the stage's left edge, so x on the stage is x on the switch.
        drive::openLayout(*driver.stage(), "<" + container + " border='false'><switchX id='switch' " + attributes +
                                               ">" + text + "</switchX><label height='2000'>Below</label></" +
                                               container + ">");
        control = driver.find<UISwitchX>("switch");
        log.emplace(control, std::initializer_list<std::string_view>{"change"});
    }

    /// A press, a move in each of that many frames, and the release.
    void drag(double fromX, double toX, int frames = 5) { driver.drag({fromX, 15}, {toX, 15}, frames); }

    Driver driver;
    Ref<UISwitchX> control;
    std::optional<support::EventLog> log;
};

TEST_F(SwitchX, ATapSlidesTheKnobOverInFiveStepsAndReportsOnceAtTheEnd)
{
    open("");
    EXPECT_EQ(control->theWidth(), 90);
    driver.tap(40, 15);
    // Each step covers 10 px and the last one only the rest: 10, 20, 30, 40, then 45.
    for (const double knob : {10, 20, 30, 40}) {
        driver.wait(SLIDE_STEP);
        EXPECT_EQ(control->knobPosition(), knob);
        EXPECT_FALSE(control->state()) << "the state waits for the end of the slide";
    }
    EXPECT_EQ(log->take(), "");
    driver.wait(SLIDE_STEP);
    EXPECT_EQ(control->knobPosition(), 45);
    EXPECT_TRUE(control->state());
    EXPECT_EQ(log->take(), "change");
    driver.wait(10 * SLIDE_STEP);
    EXPECT_EQ(log->take(), "");

    driver.tap(110, 15);
    driver.wait(10 * SLIDE_STEP);
    EXPECT_TRUE(control->state()) << "a still press beyond the slot, released there";
    EXPECT_EQ(log->take(), "");
}

TEST_F(SwitchX, ADragEndsAtTheNearerEndAndAlwaysReports)
{
    // The limit is half the knob's travel, and exactly half counts as on: 45 / 2 = 22.5 for the
    // normal look and 53 / 2 = 26.5 for the compact one. The drags that end off began off, and
    // still report a change.
    const struct {
        const char* attributes;
        double travel;
        bool on;
    } drags[] = {
        {"", 30, true}, {"", 11.25, false}, {"", 22.5, true}, {"alt='true'", 26.5, true}, {"alt='true'", 26, false},
    };
    for (const auto& [attributes, travel, on] : drags) {
        open(attributes);
        // Keeps this press apart in time from the one of the case before.
        driver.wait(support::TAPS_APART_MILLISECONDS);
        drag(20, 20 + travel);
        // Right after the release the knob is still where the finger left it; the slide needs time
        // to pass.
        EXPECT_EQ(control->knobPosition(), travel) << attributes << travel;
        driver.wait(10 * SLIDE_STEP);
        EXPECT_EQ(control->state(), on) << attributes << travel;
        EXPECT_EQ(control->knobPosition(), on ? control->onPosition() : 0);
        EXPECT_EQ(log->take(), "change") << attributes << travel;
    }
}

TEST_F(SwitchX, AShortDragCountsAsATapAndADragMayEndAnywhere)
{
    open("state='true'");
    // As a drag this would leave the knob at 45 - 7 = 38, nearer to the on end, so the off state
    // shows that it was taken as a tap.
    drag(60, 53);
    driver.wait(10 * SLIDE_STEP);
    EXPECT_FALSE(control->state()) << "7 px of travel is a tap, which flips the switch";

    // The finger travels 180 px and leaves the switch, but the knob stops at 45.
    drag(20, 200);
    EXPECT_EQ(control->knobPosition(), 45);
    driver.wait(10 * SLIDE_STEP);
    EXPECT_TRUE(control->state());
    EXPECT_EQ(log->take(), "change change");
}

TEST_F(SwitchX, TheCompactLookTravelsFurther)
{
    open("alt='true' state='true'");
    EXPECT_EQ(control->knobPosition(), 53);
    driver.tap(40, 15);
    driver.wait(10 * SLIDE_STEP);
    EXPECT_EQ(control->knobPosition(), 0);
    EXPECT_FALSE(control->state());
}

TEST_F(SwitchX, TextWithACommaNamesTheSides)
{
    // Without a comma the default names stay. Spaces after a comma are dropped, and so is a third
    // name.
    for (const auto& [text, expected] : {std::pair{"Day,Night", Texts{"Day", "Night"}},
                                         {"Day Night", {"ON", "OFF"}},
                                         {"Yes, No, Maybe", {"Yes", "No"}}}) {
        open("", text);
        Texts shown = driver.texts(control);
        EXPECT_EQ(shown, expected) << text;
    }
}

TEST_F(SwitchX, CodeMovesTheKnobAtOnceWithoutAnEvent)
{
    open("");
    control->state(true);
    EXPECT_EQ(control->knobPosition(), 45);
    EXPECT_EQ(control->text(), "on");
    // Only the exact text "on" switches on. "On" follows "on", so the test sees it actively switch
    // off.
    for (const auto& [text, on] : {std::pair{"off", false}, {"on", true}, {"On", false}}) {
        control->text(text);
        EXPECT_EQ(control->state(), on) << text;
    }
    control->fill(Value("on"));
    EXPECT_TRUE(control->state());
    EXPECT_EQ(log->take(), "");
}

TEST_F(SwitchX, APressDuringASlideDoesNotStopIt)
{
    open("");
    driver.tap(40, 15);
    // Two steps bring the knob to 20. The four waited under the press are enough for the three
    // that remain.
    driver.wait(2 * SLIDE_STEP);
    driver.down(40, 15);
    driver.wait(4 * SLIDE_STEP);
    EXPECT_TRUE(control->state());
    EXPECT_EQ(log->take(), "change");
    driver.up(40, 15);
    driver.wait(10 * SLIDE_STEP);
    EXPECT_FALSE(control->state()) << "the release of that press is a tap of its own";
}

TEST_F(SwitchX, InsideAScrollerTheKnobFollowsTheFingerUntilTheScrollTakesOver)
{
    open("", "", "scrollVertical");
    driver.dragWithoutRelease({20, 15}, {40, 15}, 4);
    EXPECT_EQ(control->knobPosition(), 20);
    // The vertical moves, one frame each, let the scroller claim the press. The knob then returns
    // to 0 at once, without a slide, and the later release has no effect.
    for (double y = 25; y <= 115; y += 10) {
        driver.move(40, y);
        driver.frames(1);
    }
    EXPECT_EQ(control->knobPosition(), 0);
    EXPECT_FALSE(control->sliding());
    driver.up(40, 115);
    driver.wait(10 * SLIDE_STEP);
    EXPECT_FALSE(control->state());
    EXPECT_EQ(log->take(), "");

    driver.drag({40, 15}, {40, 15}, 3);
    driver.wait(10 * SLIDE_STEP);
    EXPECT_TRUE(control->state());
    EXPECT_EQ(log->take(), "change");
}

TEST_F(SwitchX, ColoursComeFromTheBackgroundAndThePressedKnobIsDarker)
{
    open("state='true' background='#336699,#000000,#FF0000,#00FF00,#F0F0F0,#0000FF'");
    EXPECT_EQ(driver.pixel(4, 14), Colour::lighten(0x336699, 64));
    EXPECT_EQ(driver.pixel(45, 0), 0x0000FFU) << "the outline";
    // In the on position the knob starts at x = 45, so x = 60 lies on it. The last sample is taken
    // before any wait, while the knob has not yet slid away from that point.
    const Rgb knob = driver.pixel(60, 3);
    driver.down(60, 3);
    EXPECT_LT(Colour::red(driver.pixel(60, 3)), Colour::red(knob) - 32);
    driver.up(60, 3);
    EXPECT_EQ(driver.pixel(60, 3), knob);
}

TEST_F(SwitchX, DestroyedInMidSlideItSendsNothingMore)
{
    open("");
    driver.tap(40, 15);
    driver.wait(SLIDE_STEP);
    UI::clear(UI::uiLayer());
    // Long enough for the interrupted slide to have ended and reported, had it gone on.
    driver.wait(10 * SLIDE_STEP);
    EXPECT_EQ(log->take(), "");
    EXPECT_FALSE(control->sliding());
    EXPECT_FALSE(driver.stage()->hasEventListener(PointerEvent::UP));
}

}  // namespace
}  // namespace extendedZorness

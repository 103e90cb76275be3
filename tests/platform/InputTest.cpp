/*
 * Plays taps, drags, wheel turns and keys into a simulated host and checks which object they reach
 * and which events follow. Objects carry names because the checks compare names. The fixture's
 * record() logs events that reach the stage as "target:type ", and heard() hands over that log and
 * empties it, so an expectation covers only what came since the previous call. Simulated time
 * passes through driver.wait(), which matters wherever two taps could be related.
 */
#include "drive/Driver.h"
#include "platform/display/Shape.h"
#include "platform/input/InputRouter.h"
#include "platform/system/Application.h"
#include "platform/text/TextField.h"
#include "support/Printing.h"
#include "support/Uncaught.h"

#include <gtest/gtest.h>

namespace platform {

namespace {

class Input : public testing::Test {
protected:
    static Ref<Sprite> addBox(Sprite* parent, std::string_view name, const Rect& rect = {0, 0, 100, 100})
    {
        auto sprite = parent->addNew<Sprite>();
        sprite->name(name);
        // Opacity 0 paints nothing, yet the box still takes hits: geometry decides, not what can
        // be seen.
        sprite->graphics().fillRect(Colour::BLACK, rect, 0);
        return sprite;
    }

    Ref<TextField> addField()
    {
        auto field = stage->addNew<TextField>();
        field->name("field");
        field->editable(true);
        return field;
    }

    std::string targetAt(double x, double y) { return driver.host().input().targetAt({x, y})->name(); }

    void record(std::initializer_list<std::string_view> types)
    {
        for (std::string_view type : types) {
            stage->addEventListener(type, [this](const Event& event) {
                _heard += event.target<DisplayObject>()->name() + ":" + event.type() + " ";
            });
        }
    }

    std::string heard() { return std::exchange(_heard, {}); }

    void SetUp() override { stage->name("stage"); }

    drive::Driver driver;
    Ref<Stage> stage = driver.stage();

private:
    std::string _heard;
};

}  // namespace

TEST_F(Input, HitsFollowRealShapesAndClips)
{
    addBox(stage, "back");
    auto front = stage->addNew<Sprite>();
    front->name("front");
    Graphics& ring = front->addNew<Shape>()->graphics();
    ring.beginFill(Colour::BLACK);
    ring.drawCircle(50, 50, 50);
    // In the same fill as the circle, the square cuts a hole from 40 to 60 through which the box
    // behind is hit.
    ring.drawRect(40, 40, 20, 20);
    ring.endFill();
    ring.lineStyle(10, Colour::BLACK, 0);
    ring.moveTo(100, 100);
    ring.lineTo(200, 200);

    // The line is 10 wide: (152, 150) lies about 1.4 from its middle and hits, (170, 150) about 14
    // and misses. (3, 3) is about 66 from the circle's centre, beyond the radius of 50.
    const std::tuple<double, double, const char*> cases[] = {
        {20, 50, "front"}, {50, 50, "back"}, {3, 3, "back"}, {152, 150, "front"}, {170, 150, "stage"}};
    for (const auto& [x, y, name] : cases)
        EXPECT_EQ(targetAt(x, y), name) << x << ", " << y;
    EXPECT_TRUE(front->hitTestPoint({50, 50}));
    EXPECT_FALSE(front->hitTestPoint({50, 50}, true));

    front->mask(addBox(stage, "mask", {0, 0, 50, 200}));
    EXPECT_EQ(targetAt(20, 50) + targetAt(80, 50) + targetAt(20, 150), "frontbackstage");
    // Taken off the stage first, since without its role as a mask it would be an ordinary box on
    // top and take the hits.
    front->mask()->removeFromParent();
    front->mask(nullptr);
    // The window shows the object's x from 30 to 80 at 0 to 50: 20 falls on 50, in the hole, 40
    // falls on 70, in the ring, and 60 is clipped.
    front->scrollRect(Rect{30, 0, 50, 100});
    EXPECT_EQ(targetAt(20, 50) + targetAt(40, 50) + targetAt(60, 50), "backfrontback");
    front->visible(false);
    EXPECT_EQ(targetAt(40, 50), "back");
}

TEST_F(Input, TheTwoSwitchesChooseTheTarget)
{
    addBox(stage, "behind");
    const auto parent = addBox(stage, "parent", {});
    const auto lower = addBox(parent, "lower", {0, 0, 50, 100});
    const auto upper = addBox(parent, "upper");

    // A disabled object lets the hit through to a sibling beneath it; where there is none, its
    // parent becomes the target, even with no area of its own.
    upper->mouseEnabled(false);
    EXPECT_EQ(targetAt(20, 20), "lower");
    EXPECT_EQ(targetAt(80, 20), "parent");
    parent->mouseEnabled(false);
    EXPECT_EQ(targetAt(20, 20), "lower");
    EXPECT_EQ(targetAt(80, 20), "behind");
    parent->mouseChildren(false);
    EXPECT_EQ(targetAt(20, 20), "behind");
    parent->mouseEnabled(true);
    EXPECT_EQ(targetAt(20, 20), "parent");

    parent->mouseChildren(true);
    // A Shape is no target itself, but unlike the disabled sprite it does not let the hit through
    // to lower: the parent gets it.
    parent->addNew<Shape>()->graphics().fillRect(Colour::BLACK, {0, 0, 30, 30});
    EXPECT_EQ(targetAt(20, 20), "parent");
}

TEST_F(Input, EventsComeInOrder)
{
    const auto a = addBox(stage, "a");
    addBox(stage, "b")->x(100);
    record({PointerEvent::ENTER, PointerEvent::LEAVE, PointerEvent::DOWN, PointerEvent::MOVE, PointerEvent::UP,
            PointerEvent::TAP, PointerEvent::WHEEL});

    driver.tap(10, 10);
    EXPECT_EQ(heard(), "a:mouseOver a:mouseDown a:mouseUp a:click ");
    driver.down(10, 10);
    driver.move(150, 10);
    driver.up(150, 20);
    EXPECT_EQ(heard(), "a:mouseDown a:mouseOut b:mouseOver b:mouseMove b:mouseUp ");
    a->scaleTo(2);
    // The pointer is still at (150, 20), which halves to (75, 10) in a frame scaled by 2.
    EXPECT_EQ((Point{a->mouseX(), a->mouseY()}), (Point{75, 10}));
    driver.wheel(300, 300, 1);
    EXPECT_EQ(heard(), "b:mouseOut stage:mouseWheel ");
}

TEST_F(Input, ADoubleTapIsQuickNearAndAskedFor)
{
    const auto box = addBox(stage, "box");
    record({PointerEvent::DOUBLE_TAP});
    const std::tuple<bool, double, double, bool> cases[] = {
        {true, 100, 12, true}, {false, 100, 12, false}, {true, 600, 12, false}, {true, 100, 90, false}};
    for (const auto& [enabled, pause, x, sent] : cases) {
        box->doubleTapEnabled(enabled);
        // Longer than the 600 that is already too slow for a pair, so the next tap cannot join the
        // last one of the case before.
        driver.wait(1000);
        driver.tap(10, 10);
        driver.wait(pause);
        driver.tap(x, 10);
        EXPECT_EQ(heard(), sent ? "box:doubleClick " : "");
    }
}

/// What a tap brings under the finger, by its own effect or later, takes no press from a second tap that falls where
/// the first did before the member could have seen it; a tap elsewhere, later, or on what is unchanged goes through.
TEST_F(Input, ASecondTapTakesNothingThatTheFirstBroughtUnderTheFinger)
{
    const auto beneath = addBox(stage, "beneath", {0, 0, 200, 100});
    const auto button = addBox(stage, "button");
    auto label = button->addNew<TextField>();
    label->name("label");
    label->text("Next");
    label->mouseEnabled(false);
    record({PointerEvent::DOWN});

    enum class Effect { NONE, HIDES, RELABELS };
    struct Case {
        Effect effect;
        double pause;
        double x;
        const char* heard;
    };
    // A hidden button still shields its place at 900 but not at 1100. At x = 150 the second tap is
    // outside the button and goes through.
    const Case cases[] = {
        {Effect::NONE, 300, 12, "button:mouseDown "},
        {Effect::HIDES, 16, 12, ""},
        {Effect::HIDES, 900, 12, ""},
        {Effect::HIDES, 1100, 12, "beneath:mouseDown "},
        {Effect::HIDES, 300, 150, "beneath:mouseDown "},
        {Effect::RELABELS, 300, 12, ""},
    };
    for (const auto& [effect, pause, x, expected] : cases) {
        button->visible(true);
        label->text("Next");
        // Outlasts the shield left by the case before, which could otherwise swallow this case's
        // first tap.
        driver.wait(2000);
        driver.tap(10, 10);
        heard();
        if (effect == Effect::HIDES)
            button->visible(false);
        if (effect == Effect::RELABELS)
            label->text("Finish");
        driver.wait(pause);
        driver.tap(x, 10);
        EXPECT_EQ(heard(), expected) << static_cast<int>(effect) << " after " << pause << " at " << x;
    }

    // A finger that scrolled leaves nothing behind: what moved under it takes the next touch.
    button->visible(true);
    driver.wait(2000);
    driver.down(10, 10);
    driver.move(10, 80);
    driver.up(10, 80);
    button->visible(false);
    heard();
    driver.tap(10, 80);
    EXPECT_EQ(heard(), "beneath:mouseDown ");
}

TEST_F(Input, AListenerMayDestroyItsTargetOrThrow)
{
    const support::ExpectedFailures failures;
    record({PointerEvent::UP});
    for (auto type : {PointerEvent::ENTER, PointerEvent::DOWN, PointerEvent::UP, PointerEvent::TAP}) {
        const Weak<Sprite> doomed = addBox(addBox(stage, "parent"), "doomed");
        doomed->addEventListener(type, [this] {
            stage->removeChildren();
            throw Error("Gone");
        });
        driver.wait(2000);  // Apart from the tap before, which took away what lay under the finger.
        driver.tap(10, 10);
        driver.host().paint();
        EXPECT_FALSE(doomed.lock());
    }
    // On enter and down the box is gone before the release, which then falls on the stage. On up
    // and tap it is still the target, and the stage hears the release although the box's own
    // listener threw.
    EXPECT_EQ(heard(), "stage:mouseUp stage:mouseUp doomed:mouseUp doomed:mouseUp ");
    EXPECT_EQ(failures.reports.size(), 4U);
}

TEST_F(Input, TheFocusFollowsPressesAndLeavesWithItsObject)
{
    const auto field = addField();
    record({FocusEvent::IN, FocusEvent::OUT, SoftKeyboardEvent::SHOWN, SoftKeyboardEvent::HIDDEN});

    driver.tap(10, 10);
    driver.keyboard(200);
    // The keyboard covers the lowest 200 of a 360 by 640 screen: 640 - 200 = 440.
    EXPECT_EQ(stage->softKeyboardRect(), (Rect{0, 440, 360, 200}));
    driver.tap(200, 200);
    driver.keyboard(0);
    EXPECT_EQ(heard(), "field:focusIn field:softKeyboardActivate field:focusOut field:softKeyboardDeactivate ");
    EXPECT_FALSE(driver.host().input().type("lost"));

    stage->focus(field);
    const auto holder = stage->addNew<Sprite>();
    // A move to another parent on the stage keeps the focus; it is lost when the holder leaves the
    // stage with the field inside.
    holder->addChild(field);
    EXPECT_TRUE(stage->focus());
    holder->removeFromParent();
    EXPECT_FALSE(stage->focus());
}

TEST_F(Input, KeysGoToTheApplicationFirstAndTheirDefaultCanBeCancelled)
{
    const auto field = addField();
    driver.tap(10, 10);
    driver.type("abc");
    record({KeyEvent::DOWN});
    driver.key(KeyEvent::BACKSPACE);
    EXPECT_EQ(heard() + field->text(), "field:keyDown ab");

    Application::instance()->addEventListener(KeyEvent::DOWN, [](const Event& event) {
        event.stopPropagation();
        event.preventDefault();
    });
    // The listener above stops the event before the stage hears it, and the cancelled default
    // makes keyDown() return false and leaves the text alone.
    EXPECT_FALSE(driver.host().input().keyDown(KeyEvent::BACKSPACE));
    EXPECT_EQ(heard() + field->text(), "ab");
}

TEST_F(Input, AFollowerStaysWithinItsRectangle)
{
    const auto follower = addBox(stage, "follower");
    follower->followPointer(Rect{0, 0, 50, 200});
    driver.move(120, 130);
    follower->stopFollowingPointer();
    driver.move(5, 5);
    // x = 120 was held to the right edge, 50, while y = 130 was within the rectangle.
    EXPECT_EQ(follower->localToGlobal({}), (Point{50, 130}));
}

}  // namespace platform

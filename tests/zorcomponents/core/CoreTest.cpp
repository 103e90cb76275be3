/*
 * Checks the parts that controls build on: how attributes are read, inherited and turned into
 * positions, how backgrounds and masks are painted, and how animation timers share the frames. The
 * attribute tests start from one fixed area, so that expected places can be worked out by hand.
 * The painting tests read pixels back from the driver's stage. The timer tests write a letter per
 * tick into a shared log, so a single string shows both the order and the number of ticks.
 */
#include "drive/Driver.h"
#include "platform/time/Clock.h"
#include "support/Toolkit.h"
#include "zorcomponents/core/AnimationTimer.h"
#include "zorcomponents/core/UIContainerBaseClass.h"
#include "zorcomponents/core/ZorMasking.h"
#include "zorcomponents/engine/UI.h"

namespace zorcomponents {

namespace {

using namespace support;
using drive::Driver;

// Reads an element against an area at (10, 20), 100 wide and 60 high, which the percentages and
// alignments below refer to.
Attributes parsed(std::string_view element)
{
    return Attributes(10, 20, 100, 60).copy(Xml::literal(element));
}

TEST(Attributes, TheLookSetsDefaultsThatOwnAttributesOverrule)
{
    struct Case {
        const char* element;
        Rgb colour;
        double gapH;
        double width;
    };
    // Own values win over the look's defaults only if they can be read: an empty colour, the gap
    // "none" and the width "wide" fall back. 40% of 100 gives 40, a gap of 2.9 is cut to 2, and a
    // negative gap becomes 0.
    for (const auto& [element, colour, gapH, width] : {
             Case{R"(<a/>)", 0x9999AA, 8, 100},
             Case{R"(<a style7="true" width="40%"/>)", 0xEFEFF4, 16, 40},
             Case{R"(<a style7="true" colour="#102030" gapH="2.9" width="wide"/>)", 0x102030, 2, 100},
             Case{R"(<a colour="" gapH="none"/>)", 0x9999AA, 8, 100},
             Case{R"(<a gapH="-4"/>)", 0x9999AA, 0, 100},
         }) {
        SCOPED_TRACE(element);
        EXPECT_EQ(parsed(element).colour(), colour);
        EXPECT_EQ(parsed(element).paddingH(), gapH);
        EXPECT_EQ(parsed(element).widthH(), width);
    }
}

TEST(Attributes, OnlyColoursTheLookAndHorizontalFillFlowDownToAChild)
{
    // The second argument of copy() makes the result a child's attributes. The parent sets
    // vertical fill, gap, visibility, id and background to values other than the defaults, so that
    // one passed on by mistake would show.
    const Attributes child = parsed(R"(<a style7="true" colour="#010203" scrollBarColour="#040506" alignH="fill"
        alignV="fill" gapV="0" visible="false" id="a" height="5" background="#FF0000"/>)")
                                 .copy(Xml::literal("<b/>"), true);

    EXPECT_TRUE(child.style7() && child.fillH() && child.visible());
    EXPECT_EQ(child.colour(), 0x010203U);
    EXPECT_EQ(child.scrollBarColour(), 0x040506U);
    EXPECT_FALSE(child.fillV());
    EXPECT_EQ(child.paddingV(), 8);
    EXPECT_EQ(child.id(), "");
    EXPECT_TRUE(child.backgroundColours().empty());
    // Of the horizontal alignments tried here, fill passes down while right falls back to left.
    EXPECT_EQ(parsed(R"(<a alignH="right"/>)").copy({}, true).alignH(), "left");
}

TEST(Attributes, PositionAlignsNamesAndSwitchesPresses)
{
    const auto item = make<ZorSprite>();
    item->graphics().fillRect(0, {0, 0, 40, 20});
    // The item is 40 by 20. At the right and bottom it lands on 10 + 100 - 40 = 70 and 20 + 60 -
    // 20 = 60, and the size ending in c centres it at 10 + 30 and 20 + 20. The words center and
    // middle leave it where it was, which is why each round first moves it to (1, 2).
    for (const auto& [element, expected] : std::vector<std::pair<std::string, Point>>{
             {R"(<a alignH="fill"/>)", {10, 20}},
             {R"(<a alignH="right" alignV="bottom"/>)", {70, 60}},
             {R"(<a size="10x10c"/>)", {40, 40}},
             {R"(<a alignH="center" alignV="middle"/>)", {1, 2}},
         }) {
        item->moveTo(1, 2);
        parsed(element).position(item);
        EXPECT_EQ(positionOf(item), expected) << element;
    }

    // With true as second argument the bottom alignment is not applied: y is the area's top, 20,
    // instead of 60.
    parsed(R"(<a id="mine" alignV="bottom" clickable="false"/>)").position(item, true);
    EXPECT_EQ(item->y(), 20);
    EXPECT_EQ(item->name(), "mine");
    EXPECT_FALSE(item->mouseEnabled() || item->mouseChildren() || item->clickable());

    // An item already named "+" keeps that name even if the element has an id. The engine gives
    // the same name to the border it wraps around a form.
    item->name("+");
    parsed(R"(<a id="mine"/>)").position(item);
    EXPECT_EQ(item->name(), "+");
}

TEST(Background, AGradientRunsDownwardOrRepeatsInItsOwnBox)
{
    Driver driver;
    const auto target = driver.stage()->addNew<Sprite>();
    const auto red = [&](int x, int y) { return Colour::red(driver.pixel(x, y)); };

    // Two colours run from top to bottom over the full height: 50 of 200 is a quarter of the way,
    // and a quarter of 255 is about 64.
    UI::drawBackgroundColour({0x000000, 0xFFFFFF}, 300, 200, target);
    EXPECT_NEAR(red(250, 50), 64, 2);

    // With 100 and 0 added the ramp runs to the right within boxes 100 wide. x = 75 is three
    // quarters along the first box, about 192; x = 225 is 25 into the third, about 64.
    UI::drawBackgroundColour({0x000000, 0xFFFFFF, 100, 0}, 300, 200, target);
    EXPECT_NEAR(red(75, 10), 192, 2);
    EXPECT_NEAR(red(225, 150), 64, 2);
}

TEST(Masking, ClipsOnlyWhenAskedAndFollowsNewAttributes)
{
    Driver driver;
    for (const auto& [element, clips] : {std::pair{R"(<a mask="false"/>)", false}, {R"(<a mask="yes"/>)", true}}) {
        // The item of the round before is unmasked and red at the pixel tested, so it has to go
        // before the next one is checked for white.
        driver.stage()->removeChildren();
        const auto item = make<ZorMasking>(driver.stage(), Xml::literal(element), Attributes(0, 0, 50, 50));
        item->graphics().fillRect(0xFF0000, {0, 0, 200, 200});
        item->startMasking();
        // x = 60 lies outside the 50 of the attributes but inside the 80 set below, so the same
        // pixel tells both whether the mask clips and whether it follows the new size.
        EXPECT_EQ(driver.pixel(60, 10), clips ? 0xFFFFFFU : 0xFF0000U);

        item->refreshMasking({0, 0, 80, 50});
        EXPECT_EQ(driver.pixel(60, 10), 0xFF0000U);
    }
}

class FrameTimer : public testing::Test {
protected:
    /// Writes its letter at each tick, and a full stop when it completes.
    Ref<AnimationTimer> animation(
        char letter, int repetitions = -1, std::function<void()> also = [] {})
    {
        auto timer = make<AnimationTimer>(driver.stage(), repetitions);
        timer->addEventListener(AnimationTimer::TICK, [this, letter, also] {
            // The letter is logged before the extra callback runs, so a callback that drops its
            // own timer has already left its mark.
            log += letter;
            also();
        });
        timer->addEventListener(AnimationTimer::COMPLETE, [this] { log += '.'; });
        return timer;
    }

    std::string frames(int count)
    {
        driver.frames(count);
        // Handing out the log also empties it, so each expectation covers just the frames it asked
        // for.
        return std::exchange(log, "");
    }

    Driver driver;
    std::string log;
};

TEST_F(FrameTimer, TicksInOrderOfStartingOnOneTimerThatStopsWithTheLast)
{
    const auto a = animation('a', 2);
    const auto b = animation('b', 3);
    a->start();
    b->start();
    // Starting a running instance again changes neither its place nor its count. The frames then
    // read "ab", "a.b" and "b.", and the last two of the five stay silent.
    a->start();
    EXPECT_EQ(Clock::runningTimers(), 1);
    EXPECT_EQ(frames(5), "aba.bb.");
    EXPECT_EQ(Clock::runningTimers(), 0);

    b->start();
    EXPECT_EQ(frames(5), "b.") << "the count stays at the limit until a reset";
    // Without the listener there is no full stop, so "bbb" shows that restart() counts from zero
    // to the limit of 3 again.
    b->removeEventListener(AnimationTimer::COMPLETE);
    b->restart();
    EXPECT_EQ(frames(5), "bbb");
}

TEST_F(FrameTimer, CallbacksMayStartStopAndFreeInstances)
{
    const auto stopped = animation('s');
    const auto started = animation('n');
    auto freed = animation('f');
    const auto last = animation('z');
    // In its first tick the callback changes the very set that is being run: it stops one
    // instance, starts another, and drops the references to a third and to its own. The stopped
    // and the freed one must not tick, while the newly started one still gets its turn in the same
    // frame, after z. Frame one gives "azn", frame two "zn".
    Ref<AnimationTimer> first = animation('a', -1, [&] {
        stopped->stop();
        started->start();
        freed = nullptr;
        first = nullptr;
    });
    for (AnimationTimer* timer : {first.get(), stopped.get(), freed.get(), last.get()})
        timer->start();

    EXPECT_EQ(frames(2), "aznzn");
}

}  // namespace

}  // namespace zorcomponents

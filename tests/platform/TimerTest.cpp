/*
 * Drives timers by the test driver's clock and checks how often, in what order and for how long
 * they fire.
 */
#include "platform/time/Timer.h"

#include "drive/Driver.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using drive::Driver;

TEST(Timer, AFrameTimerTicksExactlyOnceAFrameHoweverLongItRuns)
{
    Driver driver;
    driver.wait(1234.567);
    const auto timer = make<Timer>(1000 / Stage::FRAME_RATE);
    timer->start();

    int expected = 0;
    // Over 5000 frames even a small rounding drift could lose or add a tick.
    for (const int count : {1, 2, 1, 5000, 0, 7}) {
        driver.frames(count);
        EXPECT_EQ(timer->currentCount(), expected += count);
    }
}

TEST(Timer, TimersFireInOrderOfTimeAndStartingAgainChangesNothing)
{
    Driver driver;
    std::string log;
    const auto slow = make<Timer>(25, 1);
    const auto quick = make<Timer>(10, 3);
    slow->addEventListener(Timer::COMPLETE, [&] { log += "S"; });
    quick->addEventListener(Timer::TICK, [&] { log += "q"; });
    quick->addEventListener(Timer::COMPLETE, [&] { log += "Q"; });
    slow->start();
    quick->start();

    driver.wait(9);
    // Were this to begin the 25 anew, "S" would come at 34, after the last "q" at 30. Its place
    // after the second "q" shows that the first start still holds.
    slow->start();
    driver.wait(100);
    EXPECT_EQ(log, "qqSqQ");
    EXPECT_EQ(Clock::runningTimers(), 0);
}

TEST(Timer, AListenerMayRestartOrFreeItsTimer)
{
    Driver driver;
    int ticks = 0;
    auto timer = make<Timer>(10, 1);
    // Ticks one and two restart the timer after its only repeat; the third drops the test's
    // reference from inside the listener.
    timer->addEventListener(Timer::TICK, [&] {
        if (++ticks < 3)
            timer->restart();
        else
            timer = nullptr;
    });
    timer->start();

    driver.wait(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(Clock::nextDue());
}

}  // namespace
}  // namespace platform

/*
 * Keeps the running timers in one list by due time, each as a bare pointer, and takes the time
 * from the host. A started timer enters the list, `fireDueTimers` works through it from the front,
 * and a stopped timer leaves it. The host, where there is one, is told after each of these.
 */
#include "platform/time/Clock.h"

#include "base/Number.h"
#include "platform/hosts/Host.h"
#include "platform/time/Timer.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

constexpr double SHORTEST_DELAY = 1;

struct Entry {
    double due;
    Timer* timer;
};

struct State {
    /// By time, and at equal times in order of entering.
    std::vector<Entry> schedule;
};

std::vector<Entry>& entries()
{
    return classWide<State>().schedule;
}

double periodOf(const Timer& timer)
{
    // The floor puts a timer with a delay of 0 past the present time, so that one pass of
    // `fireDueTimers` ends.
    return timer.delay() > SHORTEST_DELAY ? timer.delay() : SHORTEST_DELAY;
}

void enter(Timer& timer, double due)
{
    // The search passes entries up to `TOLERANCE` later, so a time that differs only by rounding
    // goes behind those entered before it.
    const auto later = std::ranges::upper_bound(entries(), due + Clock::TOLERANCE, {}, &Entry::due);
    entries().insert(later, {due, &timer});
}

void tellHost()
{
    if (Host::exists())
        Host::current().scheduleChanged();
}

}  // namespace

double Clock::now()
{
    return Host::exists() ? Host::current().now() : 0;
}

int Clock::runningTimers()
{
    return countOf(entries());
}

std::optional<double> Clock::nextDue()
{
    if (entries().empty())
        return {};
    return entries().front().due;
}

void Clock::fireDueTimers()
{
    const double time = now();
    while (!entries().empty() && entries().front().due <= time + TOLERANCE) {
        const auto [due, timer] = entries().front();
        entries().erase(entries().begin());

        // Entered again before `tick`, so that a stop during the tick finds the entry and removes
        // it. With due 100, period 30 and time 175, 130 has passed, so the next is 205.
        const double next = due + periodOf(*timer);
        enter(*timer, next > time + TOLERANCE ? next : time + periodOf(*timer));
        timer->tick();
    }
    tellHost();
}

void Clock::schedule(Timer& timer)
{
    enter(timer, now() + periodOf(timer));
    tellHost();
}

void Clock::cancel(Timer& timer)
{
    std::erase_if(entries(), [&](const Entry& entry) { return entry.timer == &timer; });
    tellHost();
}

}  // namespace platform

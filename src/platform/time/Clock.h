#pragma once

#include "platform/Namespace.h"

#include <optional>

namespace platform {

/// The program's time, in milliseconds since its start, and the schedule of the running timers. The host moves it.
class Clock {
public:
    /// Times this close count as one, since sums of frame intervals differ by their rounding.
    static constexpr double TOLERANCE = 1e-4;

    static double now();

    static int runningTimers();

    /// When the next timer is due; none while no timer runs.
    static std::optional<double> nextDue();

    /// Fires, in order of their times, the timers that are due by `now`. A timer that is late skips what it missed.
    static void fireDueTimers();

private:
    friend class Timer;

    static void schedule(Timer& timer);
    static void cancel(Timer& timer);
};

}  // namespace platform

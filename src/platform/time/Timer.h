#pragma once

#include "base/EventDispatcher.h"
#include "platform/Namespace.h"

namespace platform {

/// Sends `TICK` at an interval, for ever or a number of times and then `COMPLETE`. It ends with its last owner.
class Timer : public EventDispatcher {
public:
    // `AnimationTimer` sends these too.
    static constexpr std::string_view TICK = "timer";
    static constexpr std::string_view COMPLETE = "timerComplete";

    ~Timer() override;

    /// The delay is in milliseconds; a count of 0 never completes.
    void construct(double delay, int repeatCount = 0);

    /// Writing the delay of a running timer starts its period afresh.
    double delay() const { return _delay; }
    void delay(double value);

    int repeatCount() const { return _repeatCount; }
    void repeatCount(int value) { _repeatCount = value; }

    int currentCount() const { return _currentCount; }
    bool running() const { return _running; }

    /// Changes nothing while the timer runs.
    void start();
    void stop();

    /// Stops, and sets the count to 0.
    void reset();

    /// `reset`, then `start`.
    void restart();

private:
    friend class Clock;

    void tick();

    double _delay = 0;
    int _repeatCount = 0;
    int _currentCount = 0;
    bool _running = false;
};

}  // namespace platform

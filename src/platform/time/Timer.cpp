/*
 * Counts ticks and sends the events, while `Clock` holds a bare pointer to the timer for as long
 * as it runs. `_running` changes together with that entry, and the destructor stops the timer so
 * that the pointer does not outlive it.
 */
#include "platform/time/Timer.h"

#include "platform/time/Clock.h"

namespace platform {

Timer::~Timer()
{
    stop();
}

void Timer::construct(double delay, int repeatCount)
{
    _delay = delay;
    _repeatCount = repeatCount;
}

void Timer::delay(double value)
{
    _delay = value;
    if (_running) {
        stop();
        start();
    }
}

void Timer::start()
{
    if (!std::exchange(_running, true))
        Clock::schedule(*this);
}

void Timer::stop()
{
    if (std::exchange(_running, false))
        Clock::cancel(*this);
}

void Timer::reset()
{
    stop();
    _currentCount = 0;
}

void Timer::restart()
{
    reset();
    start();
}

void Timer::tick()
{
    // A listener may drop the last owner, so this keeps the timer alive until both events are
    // sent.
    const Ref<Timer> self(this);

    // Stopped beforehand, so that a listener can start the timer again.
    ++_currentCount;
    const bool last = _repeatCount > 0 && _currentCount >= _repeatCount;
    if (last)
        stop();

    dispatchEvent(TICK);
    // A listener that resets the timer during `TICK` leaves the count at 0, which withholds
    // `COMPLETE`.
    if (last && _currentCount > 0)
        dispatchEvent(COMPLETE);
}

}  // namespace platform

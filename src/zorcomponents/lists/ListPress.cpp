/*
 * Moves a list's touch from phase to phase and runs the timer behind the flash; `listen` has to
 * come before `flash`, which restarts the timer made there.
 */
#include "zorcomponents/lists/ListPress.h"

namespace zorcomponents {

void ListPress::listen(double flashDuration, const Handler& flashOut)
{
    _flash = make<Timer>(flashDuration, 1);
    _flash->addEventListener(Timer::TICK, flashOut);
}

void ListPress::begin(int index)
{
    savedIndex = index;
    _phase = Phase::Idle;
}

void ListPress::arm()
{
    if (_phase == Phase::Idle)
        _phase = Phase::Armed;
}

void ListPress::disarm()
{
    if (_phase == Phase::Armed)
        _phase = Phase::Idle;
}

void ListPress::flash()
{
    _phase = Phase::Flashing;
    _flash->restart();
}

bool ListPress::stopFlash()
{
    if (_phase != Phase::Flashing)
        return false;
    _flash->stop();
    _phase = Phase::Idle;
    return true;
}

void ListPress::reset()
{
    // There is no timer until `listen` has run, and `reset` may come earlier.
    if (_flash)
        _flash->stop();
    _phase = Phase::Idle;
}

}  // namespace zorcomponents

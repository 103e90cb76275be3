/*
 * Drives all animations from one shared timer that runs only while at least one of them does.
 * Starting and stopping enter an instance into a common list and take it out; each tick of the
 * shared timer calls `exec` on the listed instances, which counts, calls back and ends the last
 * repetition. The list holds plain pointers, so an instance has to leave it before it is
 * destroyed, which the destructor sees to.
 */
#include "zorcomponents/core/AnimationTimer.h"

#include "platform/display/Stage.h"
#include "platform/time/Timer.h"

#include <algorithm>
#include <vector>

namespace zorcomponents {

namespace {

/// The shared timer and the instances that it serves.
class FrameTimer {
public:
    FrameTimer()
    {
        _timer->addEventListener(Timer::TICK, [this] { tick(); });
    }

    void add(AnimationTimer* animation)
    {
        if (_count++ == 0)
            _timer->restart();
        _running.push_back(animation);
    }

    void remove(AnimationTimer* animation)
    {
        // Erasing during a tick would shift later instances down, and the walk by index would skip
        // one.
        std::ranges::replace(_running, animation, nullptr);
        if (--_count == 0)
            _timer->stop();
        closeGaps();
    }

private:
    /// Walks by index, because the callbacks start and stop instances.
    void tick()
    {
        _ticking = true;
        for (std::size_t place = 0; place < _running.size(); ++place) {
            // The reference keeps the instance alive through its own callback, even if that drops
            // the last owner. Gaps are passed over.
            if (const Ref<AnimationTimer> animation{_running[place]})
                animation->exec();
        }
        _ticking = false;
        closeGaps();
    }

    void closeGaps()
    {
        if (!_ticking)
            std::erase(_running, nullptr);
    }

    Ref<Timer> _timer = make<Timer>(1000 / Stage::FRAME_RATE);

    /// An instance that stops during a tick leaves a gap until the tick is over.
    std::vector<AnimationTimer*> _running;
    // The instances without the gaps, so the list's size cannot replace it during a tick.
    int _count = 0;
    bool _ticking = false;
};

}  // namespace

AnimationTimer::~AnimationTimer()
{
    stop();
}

void AnimationTimer::construct(DisplayObject* parentClass, int repetitions)
{
    _parentClass = parentClass;
    _repetitions = repetitions;
}

void AnimationTimer::addEventListener(std::string_view type, const Handler& callBack)
{
    if (type == TICK)
        _callBack = callBack;
    else if (type == COMPLETE)
        _completeCallBack = callBack;
}

void AnimationTimer::removeEventListener(std::string_view type)
{
    if (type == TICK)
        stop();
    else if (type == COMPLETE)
        _completeCallBack = {};
}

void AnimationTimer::start()
{
    // A second start does nothing, so an instance is listed and counted once.
    if (!std::exchange(_running, true))
        classWide<FrameTimer>().add(this);
}

void AnimationTimer::stop()
{
    if (std::exchange(_running, false))
        classWide<FrameTimer>().remove(this);
}

void AnimationTimer::restart()
{
    // An instance that is already running keeps its place in the list.
    reset();
    start();
}

void AnimationTimer::exec()
{
    // The callbacks are copied, since one may replace itself.
    ++_count;
    Handler(_callBack).call(_timerEvent);
    // A tick callback that restarts the instance has set the count to 0, so the run goes on from
    // here.
    if (_repetitions <= 0 || _count < _repetitions)
        return;
    Handler(_completeCallBack).call(_timerEvent);
    // Stopping comes last, so a restart from within the completion callback does not last.
    stop();
}

}  // namespace zorcomponents

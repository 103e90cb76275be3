#pragma once

#include "base/Handler.h"
#include "platform/time/Timer.h"
#include "zorcomponents/Namespace.h"

#include <string_view>

namespace zorcomponents {

/// A place on the one frame timer that all animations share. Running instances tick once a frame in the order in which
/// they were started; one that is started during a frame still ticks in it. It ends with its last owner.
class AnimationTimer : public Object {
public:
    static constexpr std::string_view TICK = Timer::TICK;
    static constexpr std::string_view COMPLETE = Timer::COMPLETE;

    ~AnimationTimer() override;

    /// With 0 or fewer repetitions it runs until it is stopped.
    void construct(DisplayObject* parentClass, int repetitions = -1);

    /// There is one callback of each type; a later one replaces it.
    void addEventListener(std::string_view type, const Handler& callBack);

    template <std::derived_from<Object> Receiver, class Method>
    void addEventListener(std::string_view type, Receiver* receiver, Method method)
    {
        addEventListener(type, Handler(receiver, std::move(method)));
    }

    /// `TICK` stops the instance and keeps its callback; `COMPLETE` drops the completion callback.
    void removeEventListener(std::string_view type);

    /// Neither changes the count.
    void start();
    void stop();

    /// Sets the count to 0, and keeps running.
    void reset() { _count = 0; }

    /// `reset`, then `start`.
    void restart();

    /// One tick. After the last one the completion callback is called, and then the instance stops.
    void exec();

    int repeatCount() const { return _repetitions; }
    void repeatCount(int value) { _repetitions = value; }
    int currentCount() const { return _count; }
    bool running() const { return _running; }

protected:
    int _count = 0;
    int _repetitions = -1;
    Weak<DisplayObject> _parentClass;
    Handler _callBack;
    Handler _completeCallBack;
    Event _timerEvent{TICK};

private:
    bool _running = false;
};

}  // namespace zorcomponents

#pragma once

#include "model/transport/JSONRequest.h"
#include "platform/time/Timer.h"

#include <string_view>

namespace model {

class Poller;

/// The polling state of one kind of request: at most one of its pollers counts down, and only in the foreground.
class PollingGroup : public Object {
public:
    template <class Kind>
    static Ref<PollingGroup> of()
    {
        struct State {
            Ref<PollingGroup> group = make<PollingGroup>();
        };
        return classWide<State>().group;
    }

    void construct();

    /// Makes the poller the active one and counts that many seconds, from now; 0 never comes due.
    void start(Poller* poller, int seconds);
    void stop();

    void enable() { _enablePolling = true; }
    bool enabled() const { return _enablePolling; }

private:
    void activated();
    void deactivated();

    bool _enablePolling = true;
    bool _appActive = true;
    Weak<Poller> _active;
};

/// A request that tells its listeners, some seconds after a valid reply, that it is time to ask again. It never sends
/// itself.
class Poller : public JSONRequest {
public:
    /// The app has come back from the background while this poller was active; it wants a fresh, full request.
    static constexpr std::string_view APP_ACTIVATED = "AppActivated";

    Ref<Timer> pollTimer() const { return _pollTimer; }

protected:
    void construct(ServerRequestQueue* serverRequestQueue, PollingGroup* group, int seconds, std::string_view method,
                   std::string_view parameters = "", std::string_view queryString = "");

    /// Counts `_interval` seconds, unless the group has been stopped.
    void countAgain();

    virtual void pollDue() = 0;

    Ref<PollingGroup> _group;
    int _interval = 0;

private:
    Ref<Timer> _pollTimer;
};

}  // namespace model

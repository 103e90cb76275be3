#pragma once

#include "base/ClassWide.h"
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
        return resettable<State>().group;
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
///
/// A failed poll counts the interval again as well, so that polling outlasts a bad moment of the service. The failure
/// still reaches the queue's listeners, who can ask whether it is one of a run.
class Poller : public JSONRequest {
public:
    bool changesService() const override { return false; }

    /// The app has come back from the background while this poller was active; it wants a fresh, full request.
    static constexpr std::string_view APP_ACTIVATED = "AppActivated";

    Ref<Timer> pollTimer() const { return _pollTimer; }

    /// Whether the failure that the queue is reporting is this poller's, and not its first since its last valid reply.
    bool failedAgain() const { return _failingNow && _failures > 1; }

    using JSONRequest::dataString;
    void dataString(std::string_view value) override;
    void forgetReply() override;

protected:
    void construct(ServerRequestQueue* serverRequestQueue, PollingGroup* group, int seconds, std::string_view method,
                   std::string_view parameters = "", std::string_view queryString = "");

    /// Counts `_interval` seconds, unless the group has been stopped.
    void countAgain();

    /// The member asks afresh: a failure from now on is news again.
    void startAfresh() { _failures = 0; }

    virtual void pollDue() = 0;

    void updateData(std::string_view value) override;
    void onStart() override;
    void onComplete(const HttpResponse& response) override;

    Ref<PollingGroup> _group;
    int _interval = 0;

private:
    void requestFailed();

    Ref<Timer> _pollTimer;

    /// A send of this poller, or a reply handed to it, is being dealt with, so a failure now is its own.
    bool _underWay = false;
    int _starts = 0;

    bool _failingNow = false;
    int _failures = 0;
};

}  // namespace model

/*
 * Counts down again after a valid reply only if `live` is true or the payload has `rb`. When the
 * time is up it sends an event and leaves the asking to its listeners.
 */
#include "model/transport/LiveScoringRequest.h"

#include "model/Replies.h"

namespace model {

void LiveScoringRequest::startPolling(LiveScoringRequest* poller, int seconds)
{
    PollingGroup::of<LiveScoringRequest>()->start(poller, seconds);
}

void LiveScoringRequest::stopPolling()
{
    PollingGroup::of<LiveScoringRequest>()->stop();
}

void LiveScoringRequest::construct(ServerRequestQueue* serverRequestQueue, int seconds)
{
    Poller::construct(serverRequestQueue, PollingGroup::of<LiveScoringRequest>(), seconds, "getMatchupScores");
}

void LiveScoringRequest::updateData(std::string_view value)
{
    Poller::updateData(value);
    if (!valid())
        return;

    // The new interval is stored before `countAgain` reads it, so it applies to the very next
    // countdown.
    if (!data("rt").isNone())
        _interval = wholeNumber(data("rt"));
    if (data("live") == Value(true) || response0Data().has("rb"))
        countAgain();
}

void LiveScoringRequest::pollDue()
{
    dispatchEvent(REFRESH_LIVE_SCORING);
}

}  // namespace model

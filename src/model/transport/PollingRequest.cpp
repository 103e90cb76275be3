/*
 * Restarts the countdown of its own polling group after a valid reply, and sends an event when the
 * time is up.
 */
#include "model/transport/PollingRequest.h"

namespace model {

void PollingRequest::startPolling(PollingRequest* poller, int seconds)
{
    PollingGroup::of<PollingRequest>()->start(poller, seconds);
}

void PollingRequest::stopPolling()
{
    PollingGroup::of<PollingRequest>()->stop();
}

void PollingRequest::construct(ServerRequestQueue* serverRequestQueue, int seconds, std::string_view method,
                               std::string_view parameters, std::string_view queryString)
{
    Poller::construct(serverRequestQueue, PollingGroup::of<PollingRequest>(), seconds, method, parameters, queryString);
}

void PollingRequest::updateData(std::string_view value)
{
    // The base call stores the reply that `valid` judges and resets the run of failures, so it has
    // to come first.
    Poller::updateData(value);
    if (valid())
        countAgain();
}

void PollingRequest::pollDue()
{
    dispatchEvent(POLL);
}

}  // namespace model

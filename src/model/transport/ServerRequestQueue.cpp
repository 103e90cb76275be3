/*
 * Each request passes from `append` to `nextRequest`, which makes it the current one and starts
 * it, and on to `requestEnded`, which frees that place for the next. An entry that changes the
 * service carries a copy sealed when it was queued, while a read is sealed only as it starts.
 * Nothing is started while the queue is stopped or a request is current.
 */
#include "model/transport/ServerRequestQueue.h"

#include "model/transport/LiveScoringRequest.h"
#include "model/transport/PollingRequest.h"
#include "model/transport/Session.h"

#include <algorithm>

namespace model {

void ServerRequestQueue::construct(bool run)
{
    _running = run;
}

void ServerRequestQueue::newRequest(JSONRequest* request, bool flush)
{
    // Held here because the removals below may drop the queue's own reference when the same
    // request is queued again.
    const Ref<JSONRequest> keptAlive(request);
    if (flush)
        std::erase_if(_requestQueue, [](const Entry& entry) { return !entry.change && !entry.request->kept(); });
    append(keptAlive);
    nextRequest();
}

void ServerRequestQueue::newRequests(const std::vector<Ref<JSONRequest>>& requests)
{
    for (const auto& request : requests)
        append(request);
    nextRequest();
}

void ServerRequestQueue::append(const Ref<JSONRequest>& request)
{
    // Only waiting reads give way to a newer one of their kind: a running request has already left
    // the deque.
    if (const std::string& kind = request->_keptKind; !kind.empty())
        std::erase_if(_requestQueue,
                      [&](const Entry& entry) { return !entry.change && entry.request->_keptKind == kind; });

    // Whichever queue runs a request must hear of its end.
    request->_serverRequestQueue = this;
    _requestQueue.push_back({request, request->changesService() ? std::optional(request->seal()) : std::nullopt});
}

void ServerRequestQueue::start()
{
    _running = true;
    nextRequest();
}

void ServerRequestQueue::nextRequest()
{
    if (!_running || _currentRequest || _requestQueue.empty())
        return;

    // The entry leaves the deque and becomes current before it starts, so a start that ends at
    // once is recognised by `requestEnded`.
    const Entry entry = std::move(_requestQueue.front());
    _requestQueue.pop_front();
    _currentRequest = entry.request;
    entry.request->startAs(entry.change ? *entry.change : entry.request->seal());
}

void ServerRequestQueue::requestEnded(const ServerRequest* request)
{
    if (request != _currentRequest.get())
        return;
    // `nextRequest` does nothing while a request is current, so the place is cleared first.
    _currentRequest = nullptr;
    nextRequest();
}

void ServerRequestQueue::endSession()
{
    Session::end();
    PollingRequest::stopPolling();
    LiveScoringRequest::stopPolling();

    // Kept reads are dropped here too, unlike in a flush.
    std::erase_if(_requestQueue, [](const Entry& entry) { return !entry.change; });
    if (const auto running = _currentRequest; running && !running->_outgoing.changesService)
        running->endStart();
}

bool ServerRequestQueue::holds(const ServerRequest* request) const
{
    return request == _currentRequest.get() ||
           std::ranges::any_of(_requestQueue, [request](const Entry& entry) { return entry.request.get() == request; });
}

}  // namespace model

#pragma once

#include "base/EventDispatcher.h"
#include "model/transport/JSONRequest.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

/// Runs requests one at a time, oldest first, and owns each until it has ended. Its listeners hear
/// `ServerRequest::REQUEST_COMPLETE` and `REQUEST_ERROR` after it has moved on.
class ServerRequestQueue : public EventDispatcher {
public:
    void construct(bool run = false);

    /// A flush first drops the waiting requests, except those that change something on the service or are kept.
    void newRequest(JSONRequest* request, bool flush = true);
    void newRequests(const std::vector<Ref<JSONRequest>>& requests);

    void start();
    void stop() { _running = false; }

    /// Signs out of the transport: forgets the token and the last texts, stops the pollers and drops every read.
    /// Changes that the member has asked for still go out under the old token, but their replies are ignored.
    void endSession();

    /// Whether the request is running or waiting.
    bool holds(const ServerRequest* request) const;
    /// Whether it is the request that runs now.
    bool runs(const ServerRequest* request) const { return request == _currentRequest.get(); }

    /// The text of the latest failure. Nothing clears it.
    const std::string& error() const { return _error; }
    void error(std::string_view text) { _error = text; }

private:
    friend class ServerRequest;

    struct Entry {
        Ref<JSONRequest> request;
        std::optional<ServerRequest::Sealed> change;
    };

    void append(const Ref<JSONRequest>& request);
    void nextRequest();
    void requestEnded(const ServerRequest* request);

    std::deque<Entry> _requestQueue;
    bool _running = false;
    Ref<JSONRequest> _currentRequest;
    std::string _error;
};

}  // namespace model

/*
 * Declares a poller with a polling group of its own kind, so that it does not displace a live
 * scoring poller.
 */
#pragma once

#include "model/transport/Poller.h"

namespace model {

/// A poller that every valid reply restarts.
class PollingRequest : public Poller {
public:
    static constexpr std::string_view POLL = "poll";

    // With 0 seconds the poller becomes active but waits.
    static void startPolling(PollingRequest* poller, int seconds);
    static void stopPolling();

    void construct(ServerRequestQueue* serverRequestQueue, int seconds, std::string_view method = "",
                   std::string_view parameters = "", std::string_view queryString = "");

protected:
    void updateData(std::string_view value) override;
    void pollDue() override;
};

}  // namespace model

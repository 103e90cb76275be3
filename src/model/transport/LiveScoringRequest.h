#pragma once

#include "model/transport/Poller.h"

namespace model {

/// A poller that goes on only while the replies say that games are live, at the interval that they name.
class LiveScoringRequest : public Poller {
public:
    static constexpr std::string_view REFRESH_LIVE_SCORING = "refreshLiveScoring";

    static void startPolling(LiveScoringRequest* poller, int seconds);
    static void stopPolling();

    void construct(ServerRequestQueue* serverRequestQueue, int seconds);

protected:
    void updateData(std::string_view value) override;
    void pollDue() override;
};

}  // namespace model

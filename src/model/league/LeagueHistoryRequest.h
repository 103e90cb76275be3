#pragma once

#include "model/transport/JSONRequest.h"

namespace model {

/// The member's leagues of past seasons.
class LeagueHistoryRequest : public JSONRequest {
public:
    bool changesService() const override { return false; }

    void construct(ServerRequestQueue* serverRequestQueue);
    void newLeagueId(std::string_view leagueId);

    /// Grouped list data of rows {`label` (the service's rich text), `leagueId`, `sportId`}.
    Value listData() const;
};

}  // namespace model

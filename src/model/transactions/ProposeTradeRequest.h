#pragma once

#include "model/transport/JSONRequest.h"

#include <string>
#include <vector>

namespace model {

/// Proposes a trade of players and draft picks between two teams.
class ProposeTradeRequest : public JSONRequest {
public:
    void construct(ServerRequestQueue* serverRequestQueue);

    bool changesService() const override { return true; }

    /// The picks come from `TradeRows::draftInfoOf`. The comment is as typed, not escaped.
    void newProposeTrade(std::string_view leagueId, std::string_view fromTeamId, std::string_view toTeamId,
                         const std::vector<std::string>& fromScorers, const std::vector<std::string>& toScorers,
                         const std::vector<std::string>& fromYearDrafts, const std::vector<std::string>& toYearDrafts,
                         std::string_view comment);
};

}  // namespace model

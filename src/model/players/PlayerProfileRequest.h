#pragma once

#include "base/Colour.h"
#include "model/transport/JSONRequest.h"

namespace model {

/// One player's profile, as the rows and tables of the profile screen.
class PlayerProfileRequest : public JSONRequest {
public:
    bool changesService() const override { return false; }

    static constexpr Rgb UPCOMING_HEADER_COLOUR = 0x1E6CCE;
    static constexpr Rgb UPCOMING_DATA_COLOUR = 0xFFFFFF;

    void construct(ServerRequestQueue* serverRequestQueue, std::string_view leagueId = "");
    void playerRequest(std::string_view playerId, std::string_view leagueId);

    /// The sections, as choices {`label`, `key`}; at least the overview.
    Value menu() const;

    /// Plain text: the short name, the position and the team.
    std::string heading() const;

    /// Grouped list data.
    Value summaryList() const;
    Value playerNews() const;

    /// Grid data; an empty list when the reply has no such table.
    Value statsHeaderAndData() const;
    Value gameLogHeaderAndData() const;

    // The groups of `summaryList`, each a list of rows.
    Value summaryHeader() const;
    Value headline() const;
    Value siteAggregateInfo() const;

    /// None when the reply has no such table.
    Value upcomingEvents() const;
};

}  // namespace model

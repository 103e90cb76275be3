#pragma once

#include "model/transport/JSONRequest.h"

namespace model {

/// One of the service's reference maps, from id to a record with `name`, `shortName`, `color` and more.
class MapRequest : public JSONRequest {
public:
    bool changesService() const override { return false; }

    static constexpr std::string_view VIEW_TYPE = "TeamRosterViewType";
    static constexpr std::string_view POSITION_TYPE = "Position";
    static constexpr std::string_view STATISTICS_TYPE = "StatisticsType";
    static constexpr std::string_view SCORING_CATEGORY_GROUP_TYPE = "ScoringCategoryGroupType";
    static constexpr std::string_view STATISTICS_SCORING_CATEGORY_TYPE = "StatisticsScoringCategoryType";
    static constexpr std::string_view FANTASY_ITEM_STATUS_TYPE = "FantasyItemStatus";
    static constexpr std::string_view TEAM_TYPE = "Team";
    static constexpr std::string_view CLAIM_ROSTER_ACTION_TYPE = "ClaimRosterActionType";
    static constexpr std::string_view PLAYER_STATUS = "PlayerStatus";
    static constexpr std::string_view SPORT = "Sport";
    static constexpr std::string_view GENERAL_SPORT = "GeneralSport";
    static constexpr std::string_view LIVE_SCORING_TIMEFRAME_VIEW_TYPE = "LiveScoringTimeframeViewType";
    static constexpr std::string_view MENU_ITEM = "MenuItem";
    static constexpr std::string_view SCORER_EVENT_STATUS = "ScorerEventStatus";

    void construct(ServerRequestQueue* serverRequestQueue, std::string_view type, std::string_view sportId = "",
                   std::string_view queryString = "");

    /// None until a reply has brought it.
    Value map() const;

    /// A choice {`label`, `key`} for each id of a list; one that the map lacks has an empty label.
    Value categories(const Value& ids) const;
};

}  // namespace model

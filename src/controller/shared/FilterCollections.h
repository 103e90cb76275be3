#pragma once

#include "controller/shared/Flow.h"

#include <map>

namespace model {
class LiveScoringStatsPeriodRequest;
class PlayersRequest;
class TeamRosterRequest;
}  // namespace model

namespace controller {

/// Builds the four collections of the filter page from the latest replies, and knows which of them count: a collection
/// shapes requests only from its building until the next `resetFilters`.
class FilterCollections : public Flow {
public:
    static constexpr std::string_view PLAYERS = "players";
    static constexpr std::string_view TEAM_ROSTER = "teamRoster";
    static constexpr std::string_view PROPOSE_TRADE = "proposeTrade";
    static constexpr std::string_view LIVE_SCORING = "liveScoring";

    /// Where the period stands in the roster's collection.
    static constexpr int LINEUP_PERIOD_INDEX = 5;

    // The view types of live scoring.
    static constexpr std::string_view BY_DATE = "1";
    static constexpr std::string_view BY_PERIOD = "2";

    void updatePlayersFilters(const PlayersRequest& players);
    void updateTeamRosterFilters(const TeamRosterRequest& roster);
    void updateProposeTradeFilters(const TeamRosterRequest& roster);
    void updateLiveScoringFilters(const LiveScoringStatsPeriodRequest& live);

    bool defined(std::string_view name) const { return _collections.contains(name); }

    /// It is defined, and the member has made a choice in it.
    bool changed(std::string_view name) const;

    /// The live record of the parameter in the collection as it was built last, shown or not; none without one.
    Value record(std::string_view name, std::string_view parameter) const;

    /// Days gone back have a timeframe of their own: while the roster's collection holds some, its timeframe is that
    /// one, and once they are taken back it is again the one that was in force before them.
    void fitRosterTimeframe();

    /// Forgets every collection but the one named.
    void resetFilters(std::string_view kept = "")
    {
        std::erase_if(_collections, [kept](const auto& collection) { return collection.first != kept; });
    }

protected:
    void forgetLeague() override;

private:
    Value viewTypeFilter(const TeamRosterRequest& roster) const;
    void addDaysAndCategories(const Value& filters, const TeamRosterRequest& roster) const;
    void define(std::string_view name, const Value& filters);

    std::map<std::string, Value, std::less<>> _collections;
    std::string _saveTimeframeType;
};

}  // namespace controller

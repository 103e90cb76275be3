#pragma once

#include "base/Value.h"
#include "model/Namespace.h"

#include <map>
#include <string>
#include <string_view>

namespace model {

/// The figures of one live view, merged from its replies: a refresh carries only what has changed.
class LiveStatistics {
public:
    // The two parts of a team.
    static constexpr std::string_view ACTIVE = "ACTIVE";
    static constexpr std::string_view BENCH = "BENCH";

    /// Totals per matchup are filed only when the view has a map of matchups.
    void merge(const Value& statsPerTeam, bool perMatchup);

    /// Whether any reply has had an active part for the team.
    bool knows(std::string_view teamId) const;

    /// The points (`object1`) and details (`object2`) of a scorer or of a group of categories; none when there are
    /// none.
    Value entry(std::string_view teamId, std::string_view part, std::string_view key) const;
    Value gameStatus(std::string_view teamId, std::string_view part, std::string_view scorerId) const;

    std::string totalPoints(std::string_view teamId) const;

    /// The counts of games (`playerGameInfo`) that a reply gave the team last.
    Value gameCounts(std::string_view teamId) const;
    std::string matchupPoints(std::string_view teamId, std::string_view matchupId, std::string_view key) const;

private:
    struct Part {
        Value statistics = Value::record();
        Value gameStatuses = Value::record();
        Value pointsPerMatchup = Value::record();
        Value gameCounts;
        std::string totalPoints;
    };

    const Part* find(std::string_view teamId, std::string_view part) const;

    std::map<std::pair<std::string, std::string>, Part> _parts;
};

}  // namespace model

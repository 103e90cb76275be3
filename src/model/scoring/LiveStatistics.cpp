/*
 * Accumulates live scoring replies into one record per team and part, and answers lookups from
 * that store. Each reply goes through merge, which overwrites only what the reply carries, so
 * figures from earlier replies stay readable. The lookups go through find and give an empty value
 * or text for a team or part that has not been filed.
 */
#include "model/scoring/LiveStatistics.h"

namespace model {

namespace {

void mergeStatistics(const Value& filed, const Value& sent)
{
    for (const auto& [key, entry] : sent.members()) {
        // Members that are not records are skipped, so they neither create an entry nor disturb a
        // filed one.
        if (!entry.isRecord())
            continue;
        if (!filed.has(key))
            filed.set(key, Value::record());
        // The two halves are filed separately: a reply with new points but no details replaces
        // object1 and leaves the earlier object2 in place.
        if (!entry["object1"].text().empty())
            filed[key].set("object1", entry["object1"]);
        if (!entry["object2"].empty())
            filed[key].set("object2", entry["object2"]);
    }
}

void mergeMembers(const Value& filed, const Value& sent)
{
    // Replaces a member whole, without merging inside it: a matchup sent again loses any key that
    // the new record lacks.
    for (const auto& [key, value] : sent.members())
        filed.set(key, value);
}

}  // namespace

void LiveStatistics::merge(const Value& statsPerTeam, bool perMatchup)
{
    for (const auto& [teamId, team] : statsPerTeam.members()) {
        for (const std::string_view name : {ACTIVE, BENCH}) {
            const Value sent = team[name];
            if (!sent.isRecord())
                continue;

            // Creates the part on first sight, even if the reply holds no figures for it; knows
            // relies on this.
            Part& part = _parts[{teamId, std::string(name)}];
            mergeStatistics(part.statistics, sent["statsMap"]);
            mergeMembers(part.gameStatuses, sent["gameStatusMap"]);
            if (!sent["totalFpts"].isNone())
                part.totalPoints = sent["totalFpts"].text();
            if (!sent["playerGameInfo"].isNone())
                part.gameCounts = sent["playerGameInfo"];
            if (perMatchup)
                mergeMembers(part.pointsPerMatchup, sent["totPtsPerMchup"]);
        }
    }
}

const LiveStatistics::Part* LiveStatistics::find(std::string_view teamId, std::string_view part) const
{
    // The pointer leads into the map, whose nodes stay put when other parts are added.
    const auto found = _parts.find({std::string(teamId), std::string(part)});
    return found == _parts.end() ? nullptr : &found->second;
}

bool LiveStatistics::knows(std::string_view teamId) const
{
    return find(teamId, ACTIVE) != nullptr;
}

Value LiveStatistics::entry(std::string_view teamId, std::string_view part, std::string_view key) const
{
    const Part* filed = find(teamId, part);
    return filed ? filed->statistics[key] : Value();
}

Value LiveStatistics::gameStatus(std::string_view teamId, std::string_view part, std::string_view scorerId) const
{
    const Part* filed = find(teamId, part);
    return filed ? filed->gameStatuses[scorerId] : Value();
}

std::string LiveStatistics::totalPoints(std::string_view teamId) const
{
    const Part* active = find(teamId, ACTIVE);
    return active ? active->totalPoints : "";
}

Value LiveStatistics::gameCounts(std::string_view teamId) const
{
    const Part* active = find(teamId, ACTIVE);
    return active ? active->gameCounts : Value();
}

std::string LiveStatistics::matchupPoints(std::string_view teamId, std::string_view matchupId,
                                          std::string_view key) const
{
    const Part* active = find(teamId, ACTIVE);
    return active ? active->pointsPerMatchup[matchupId][key].text() : "";
}

}  // namespace model

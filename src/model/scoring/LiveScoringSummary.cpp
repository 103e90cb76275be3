/*
 * Builds the summary's groups of rows, one for each matchup or, failing those, for each team, and
 * holds the lookups that the detail heading shares. Names and logo bases come from the reply that
 * opened the view, while points and game counts come from the statistics merged since. The code
 * that an item carries leads to its points; where teams are listed alone, the team's id takes that
 * role.
 */
#include "model/scoring/LiveScoringStatsPeriodRequest.h"

#include "base/Number.h"
#include "base/Text.h"
#include "model/Breadcrumb.h"
#include "model/Replies.h"
#include "model/RichText.h"

namespace model {

namespace {

constexpr std::string_view SEED = "S#";

std::string specialText(std::string_view code)
{
    if (code == "-1")
        return "Bye";
    if (code == "-2")
        return "To Be Determined";
    if (code.starts_with(SEED))
        return std::string("Seed ").append(code.substr(SEED.size()));
    return "Unknown Team ID";
}

/// The counts from one place to another, joined; "" unless there are that many.
std::string countRange(const std::vector<std::string>& counts, int first, int last)
{
    // Both ends are included, hence the + 1. Places 0 to 2 of "4", "5", "6" give "4 / 5 / 6"; with
    // just two counts the result is "".
    return hasIndex(counts, last) ? join({counts.begin() + first, counts.begin() + last + 1}, " / ") : "";
}

}  // namespace

// Splits a code at its first '_': "12_34" gives sides 12 and 34, and "12_-1" has a bye on the
// right. Without a '_' the right side has no code at all. A side gets an id only if the opening
// reply lists its team, and callers test the id to tell teams from byes and seeds.
LiveScoringStatsPeriodRequest::Matchup LiveScoringStatsPeriodRequest::matchupOf(std::string_view code) const
{
    const Value teams = _opening["fantasyTeamInfo"];
    const auto sideOf = [&](std::string_view sideCode, std::string_view idMark, std::string_view nameMark) {
        Breadcrumb::text(idMark);
        const std::string id(teams[sideCode].isNone() ? "" : sideCode);
        Breadcrumb::text(nameMark);
        return Side{std::string(sideCode), id, shownPart(teams[id]["name"].text())};
    };

    const std::size_t joint = code.find('_');
    const std::string_view right = joint == std::string_view::npos ? "" : code.substr(joint + 1);
    return {std::string(code), sideOf(code.substr(0, joint), "3", "4"), sideOf(right, "5", "6")};
}

SmallPrint LiveScoringStatsPeriodRequest::gameCounts(std::string_view teamId) const
{
    if (_data["noPlayerGameInfo"].flag())
        return {};
    // A refresh that leaves a team out leaves its counts as they were, as it does its totals.
    const auto counts = textsOf(_view.statistics.gameCounts(teamId));
    // The lines take places 0 to 2, place 4, and places 5 to 7; place 3 is not shown. Five counts
    // fill the first two lines and leave the third empty.
    return {countRange(counts, 0, 2), countRange(counts, 4, 4), countRange(counts, 5, 7)};
}

std::string LiveScoringStatsPeriodRequest::teamTotal(std::string_view teamId, std::string_view code) const
{
    // With a matchup map the total is the one for this matchup's code. Without a map, or for a
    // team the statistics do not know, it is the team's overall total, or "0" if there is none.
    if (_view.matchupMap.isRecord() && _view.statistics.knows(teamId))
        return matchupPoints(teamId, code, LiveStatistics::ACTIVE);

    const std::string total = _view.statistics.totalPoints(teamId);
    return total.empty() ? "0" : total;
}

std::string LiveScoringStatsPeriodRequest::matchupPoints(std::string_view teamId, std::string_view code,
                                                         std::string_view key) const
{
    return _view.statistics.matchupPoints(teamId, _view.matchupMap[code].text(), key);
}

std::string LiveScoringStatsPeriodRequest::logoURL(std::string_view teamId) const
{
    const std::string own =
        _opening["baseLogoUrl"].text() + percentEncode(teamId) + "." + _opening["logoFileExt"].text();
    // With a version, the team's own address is used and the version becomes its query, so a new
    // version changes the address. Without one the sport's default logo comes first, and the bare
    // team address is the last resort.
    if (const std::string version = _teamLogoIdMap[teamId].text(); !version.empty())
        return own + "?" + percentEncode(version);

    const std::string fallback = leagueIdToLogoURL(_leagueId);
    return fallback.empty() ? own : fallback;
}

std::string LiveScoringStatsPeriodRequest::leagueIdToLogoURL(std::string_view leagueId) const
{
    const Value sport = _sportsMap[_leagueToSportIdMap[leagueId].text()];
    const std::string file = _generalSportsMap[sport["generalSportId"].text()]["fantasyTeamDefaultLogo"].text();
    const std::string base = _opening["baseDefaultLogoUrl"].text();
    return file.empty() || base.empty() ? "" : base + "/" + file;
}

Value LiveScoringStatsPeriodRequest::liveSummary(bool newView, const Value& ownTeamIds) const
{
    Breadcrumb::text("1");
    Value groups = Value::list();

    // An empty matchup list gives way to the team list if there is one. Without a team list it
    // yields an empty list, whereas a view with neither list yields a default Value.
    if (_view.matchups.isList() && (!_view.matchups.empty() || !_view.orderedTeamIds.isList())) {
        Breadcrumb::text("2");
        for (const Value& code : _view.matchups)
            groups.append(matchupGroup(matchupOf(code.text()), newView, ownTeamIds));
        return groups;
    }
    if (!_view.orderedTeamIds.isList())
        return {};

    Breadcrumb::text("12");
    for (const Value& record : _view.orderedTeamIds) {
        const std::string id = record["object1"].text();
        const Side team{id, id, shownPart(_opening["fantasyTeamInfo"][id]["name"].text())};
        if (!id.empty())
            groups.append(Value::list().append(teamItem(team, id, newView, ownTeamIds)));
    }
    return groups;
}

Value LiveScoringStatsPeriodRequest::matchupGroup(const Matchup& matchup, bool newView, const Value& ownTeamIds) const
{
    // Both items name the left team first, so that the detail looks the same whichever is pressed.
    const auto itemOf = [&](const Side& side, const Side& opponent) {
        const Value item = side.id.empty() ? specialItem(side, matchup.code, newView)
                                           : teamItem(side, matchup.code, newView, ownTeamIds);
        // Replaces the teamId that the item was made with: for "12_34" both items say teamId 12
        // and matchId 34, and "match" names the other side.
        return item.set("teamId", matchup.left.id).set("match", opponent.name).set("matchId", matchup.right.id);
    };

    Breadcrumb::text(matchup.left.id.empty() ? "9" : "7");
    Value group = Value::list().append(itemOf(matchup.left, matchup.right));
    if (!matchup.left.id.empty())
        Breadcrumb::text("8");
    // No code on the right means a side listed alone; a bye or a seed has a code and gets an item
    // of its own.
    if (matchup.right.code.empty())
        return group;

    Breadcrumb::text(matchup.right.id.empty() ? "11" : "10");
    return group.append(itemOf(matchup.right, matchup.left));
}

Value LiveScoringStatsPeriodRequest::teamItem(const Side& side, std::string_view code, bool newView,
                                              const Value& ownTeamIds) const
{
    const std::vector<std::string> labels = textsOf(_opening["playerGameInfoTextLong"]);
    SmallPrint lines = gameCounts(side.id);
    // Stops at the shorter of the two, so a line without a label stays as it is.
    for (std::size_t index = 0; index < lines.size() && index < labels.size(); ++index)
        lines[index] = labels[index] + ": " + lines[index];

    const Value item = Value::record({
        {"code", code},
        {"team", side.name},
        {"teamId", side.id},
        {"detail", detailText(escapeMarkup(side.name), lines)},
        {"total", boldPoints(teamTotal(side.id, code))},
        {"$colour", listsId(ownTeamIds, side.id) ? MY_TEAM_COLOUR : NOT_MY_TEAM_COLOUR},
    });
    return newView ? item.set("icon", logoURL(side.id)) : item;
}

Value LiveScoringStatsPeriodRequest::specialItem(const Side& side, std::string_view code, bool newView) const
{
    // The side's code, not the matchup's, tells what stands in the team's place: "S#3" gives "Seed
    // 3".
    const std::string text = specialText(side.code);
    const Value item = Value::record({
        {"code", code},
        {"team", text},
        {"teamId", ""},
        {"detail", inFont(CONDENSED, 0x666666, 13).bold(text).str()},
        {"total", ""},
        {"$colour", NOT_MY_TEAM_COLOUR},
    });
    return newView ? item.set("icon", leagueIdToLogoURL(_leagueId)) : item;
}

}  // namespace model

/*
 * Builds the league's home page: standings by division, this period's matchups and the list of
 * forum threads. Results of past periods are not stored but computed again from team id and period
 * number, so recordOf can add up a season on each request. Only the matchups use scores from the
 * present rosters. leagueHome starts from a fixture and fills in these parts, leaving out matchups
 * and forum once the season is over.
 */
#include "standin/Fixtures.h"
#include "standin/league/Games.h"
#include "standin/replies/Call.h"

#include <algorithm>
#include <ranges>

namespace standin {
namespace {

struct Record {
    const Team* team;
    int wins = 0;
    int losses = 0;
    double points = 0;
    double lastPoints = 0;
};

/// Periods that are over keep their result, whatever happens to the rosters.
double pastScore(const League& league, const Team& team, int period)
{
    // The first chance is fixed for a team and makes it strong or weak all season; the second
    // changes with the period. If both are 0.5, the factor is 0.7 + 0.1 + 0.2 = 1, the usual
    // score.
    return league.sport->usualScore * (0.7 + 0.2 * chance(team.id) + 0.4 * chance(std::to_string(period) + team.id));
}

Record recordOf(const League& league, const Team& team)
{
    Record record{&team};
    // The current period counts only when the season is finished: in period 5 the loop covers 1 to
    // 4, and after the end 1 to 5.
    for (int period = 1; period < league.period + (league.finished ? 1 : 0); ++period) {
        record.lastPoints = pastScore(league, team, period);
        record.points += record.lastPoints;
        for (const auto& [away, home] : matchupsOf(league, period)) {
            // The opponent's score is computed the same way as in his own record, so the two
            // records agree. Only a strictly higher score is a win.
            if (away == &team || home == &team)
                ++(record.lastPoints > pastScore(league, away == &team ? *home : *away, period) ? record.wins
                                                                                                : record.losses);
        }
    }
    return record;
}

Json heading(const League& league)
{
    if (league.headToHead) {
        return {keyed("rank", "#"), keyed("team", "Team"), keyed("wins", "W"), keyed("losses", "L"),
                keyed("points", "Points")};
    }
    return {keyed("rank", "#"), keyed("team", "Team"), keyed("points", "Points"), keyed("last", "Last Week")};
}

Json standingsPart(const League& league, const std::string& division)
{
    std::vector<Record> records;
    for (const auto& team : league.teams) {
        if (team.division == division)
            records.push_back(recordOf(league, team));
    }
    // Highest first, by wins and then by points. In a league without matchups all wins are 0, so
    // points decide.
    std::ranges::sort(records, std::greater(), [](const Record& one) { return std::pair(one.wins, one.points); });

    Json rows = Json::array();
    for (const auto& record : records) {
        // Rows carry the values for both kinds of league, and heading names the columns that
        // apply. The rank is the row's place, so teams with equal records still get different
        // ranks.
        rows.push_back({{"rank", rows.size() + 1},
                        {"team", record.team->name},
                        {"teamId", record.team->id},
                        {"wins", record.wins},
                        {"losses", record.losses},
                        {"points", decimal(record.points, 0)},
                        {"last", decimal(record.lastPoints)}});
    }
    return {{division, rows}};
}

Json standings(const League& league)
{
    Json parts = Json::array();
    for (const auto& team : league.teams) {
        // Compares only with the last part added, so teams of one division must stand together in
        // the list: A, A, B gives two parts, but A, B, A would give A twice.
        if (parts.empty() || !parts.back().contains(team.division))
            parts.push_back(standingsPart(league, team.division));
    }
    return parts;
}

Json matchups(League& league)
{
    const auto score = [&](const Team* team) {
        return decimal(scoreOf(league, *team, Span::period(league, league.period)));
    };
    Json rows = Json::array();
    for (const auto& [away, home] : matchupsOf(league, league.period))
        rows.push_back({away->id, score(away), home->id, score(home), away->id + "|" + home->id});
    return {{"title", "Period " + std::to_string(league.period) + " Matchups"},
            {"tableHeader", {"Away", "Pts", "Home", "Pts"}},
            {"tableData", rows}};
}

/// The first row starts a new thread and has no id.
Json forum(const League& league)
{
    Json rows = Json::array({{"Start a new thread", "", ""}});
    Json ids = Json::array();
    // Threads are stored oldest first and shown newest first. Each needs at least one post, since
    // the last one gives the date. The ids have no entry for the opening row, so id 0 belongs to
    // row 1.
    for (const auto& thread : league.threads | std::views::reverse) {
        rows.push_back(
            {thread.topic, std::to_string(thread.posts.size()), formatted(thread.posts.back().made, "%b %-d")});
        ids.push_back(thread.id);
    }
    return {{"tableCaption", "League Forum"},
            {"tableHeader", {"Topic", "Posts", "Latest"}},
            {"tableValues", rows},
            {"threadIds", ids}};
}

}  // namespace

Json leagueHome(const Call& call)
{
    League& league = call.league;
    // The reply is a value of its own, so filling it leaves the fixture as it was for the next
    // request.
    Json reply = fixture("replies").at("home");
    reply["heading"] = heading(league);
    reply["standings"] = standings(league);
    reply["ownTeamIds"] = Json::array({call.team.id});
    reply["lineupLockReminder"] = league.lineupLockReminder;
    for (const auto& team : league.teams) {
        if (&team != &league.teams.back())  // One team goes by the sport's default logo.
            reply["teamLogoIds"][team.id] = "1";
    }
    if (league.finished)
        return reply;

    if (league.headToHead)
        reply["matchups"] = matchups(league);
    reply["messageForum"] = forum(league);
    return reply;
}

}  // namespace standin

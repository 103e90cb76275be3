/*
 * Answers the live scoring requests for one day or one whole period. LiveReply works out the day,
 * period and span from the message, lets today's games move on if the span includes today, and
 * then writes the statistics of each team. A first request, which has no client id, also gets the
 * names, calendar and order of teams that a view needs; a refresh gets only what changes. Scores
 * are computed from the rosters as they stand at the time of the call.
 */
#include "standin/Fixtures.h"
#include "standin/league/Games.h"
#include "standin/replies/Call.h"

#include <algorithm>

namespace standin {
namespace {

using namespace std::chrono;
using enum GameState;

constexpr auto BY_DAY = "1";
constexpr auto BY_PERIOD = "2";
constexpr auto DAY_KEY = "%Y-%m-%d";
constexpr int MINUTES_PER_GAME = 60;
constexpr hours EVENING(19);

std::string matchupCode(const Team& away, const Team& home)
{
    return away.id + "_" + home.id;
}

const char* partOf(const Player& player)
{
    // Players on injured reserve count as bench too, since only the active status is tested.
    return player.status == ACTIVE ? "ACTIVE" : "BENCH";
}

/// Points, and the figures that are not zero.
Json statistics(const Group& group, const Figures& figures, double points)
{
    Json details = Json::array();
    for (size_t place = 0; place < figures.size(); ++place) {
        // One index serves both lists, so the figures must be in the order of the group's
        // categories; at() throws if there are more figures than categories.
        if (figures[place] > 0)
            details.push_back(decimal(figures[place]) + " " + group.categories.at(place).name);
    }
    return paired(decimal(points), details);
}

/// Writes one reply of the live feed. A refresh names its day or period again, so no view needs remembering.
class LiveReply {
public:
    // A period view still needs a day for its games: today moved by whole weeks. In period 5 today
    // is day 31 after firstDay; asking for period 3 takes off 14, leaving 17, and 17 / 7 + 1 gives
    // period 3 again.
    explicit LiveReply(const Call& call)
        : _call(call)
        , _league(call.league)
        , _byDay(call.text("viewType") == BY_DAY)
        , _day(_byDay ? askedDay() : _league.today() + weeks(call.period("period") - _league.period))
        , _period(static_cast<int>((_day - _league.firstDay) / weeks(1)) + 1)
        , _span(_byDay ? Span::day(_day) : Span::period(_league, _period))
    {
        const bool live = _span.holds(_league.today());
        // Must come before anything is written, so that the ranking and the statistics both
        // include the new scores.
        if (live)
            playOn(_league);
        // Must come before the statistics, because openView replaces the whole reply.
        if (call.text("cId").empty())
            openView();
        for (const auto& team : _league.teams)
            addStatistics(team);
        _reply["live"] = live;
    }

    const Json& json() const { return _reply; }

private:
    Time askedDay() const
    {
        // With 10 periods this is the start of period 11 less a day, 69 days after firstDay.
        // Keeping the date within the season also keeps _period between 1 and the number of
        // periods.
        const Time lastDay = _league.startOf(_league.periods + 1) - days(1);
        return std::clamp(parsedDay(_call.text("date"), _league.today()), _league.firstDay, lastDay);
    }

    bool totalsPerMatchup() const { return _league.headToHead && !_byDay; }

    void openView()
    {
        _reply = fixture("replies").at("live");
        _reply["clientId"] = _league.newId("view");
        _reply["baseLogoUrl"] = _call.origin + "/logos/";
        _reply["baseDefaultLogoUrl"] = _call.origin + "/logos";
        _reply["viewType"] = _byDay ? BY_DAY : BY_PERIOD;
        for (const auto& group : _league.sport->groups)
            _reply["scoringCategoryGroups"].push_back(group.id);
        for (const auto& team : _league.teams)
            addScorers(team);
        addCalendar();
        addOrder();
    }

    void addScorers(const Team& team)
    {
        _reply["fantasyTeamInfo"][team.id]["name"] = team.name;
        for (const Player* player : _league.roster(team)) {
            const std::string& club = clubs().at(player->club).code;
            // Only active players have a slot; the others are shown at their first position, so
            // that list must not be empty.
            const std::string& position = player->slot.empty() ? player->positions.front() : player->slot;
            _reply["scorersPerTeam"][partOf(*player)][team.id].push_back({player->id, player->name, club, position});
        }
    }

    void addCalendar()
    {
        if (_byDay) {
            // Runs up to but not including the start of the next period, which gives the seven
            // days of the week.
            for (Time day = _league.startOf(_period); day < _league.startOf(_period + 1); day += days(1))
                _reply["dates"].push_back(paired(formatted(day, DAY_KEY), formatted(day, "%a %b %-d")));
            _reply["date"] = formatted(_day, DAY_KEY);
            return;
        }
        for (int number = 1; number <= _league.periods; ++number)
            _reply["periods"].push_back(paired(number, _league.nameOf(number)));
        _reply["period"] = std::to_string(_period);
    }

    void addOrder()
    {
        for (const auto& [away, home] : matchupsOf(_league, _period)) {
            // The map takes the away team's number, but both teams of a matchup share it, so it
            // leads to the totals of either side.
            _reply["matchups"].push_back(matchupCode(*away, *home));
            if (totalsPerMatchup())
                _reply["matchupMap"][matchupCode(*away, *home)] = matchupId(*away);
        }
        if (_league.headToHead)
            return;

        // A multimap keeps teams with equal scores, where a map would drop all but one. Ties stay
        // in the league's order of teams.
        std::multimap<double, const Team*, std::greater<>> ranking;
        for (const auto& team : _league.teams)
            ranking.emplace(scoreOf(_league, team, _span), &team);
        for (const auto& [score, team] : ranking)
            _reply["orderedTeamIds"].push_back(paired(team->id, decimal(score)));
    }

    std::string matchupId(const Team& team) const
    {
        // Counts from 1. A team that meets nobody gets the number after the last: "5" when there
        // are four matchups.
        int number = 1;
        for (const auto& [away, home] : matchupsOf(_league, _period)) {
            if (away == &team || home == &team)
                break;
            ++number;
        }
        return std::to_string(number);
    }

    void addStatistics(const Team& team)
    {
        // Both parts exist from the start, so at() finds them and the reply has them even for an
        // empty roster.
        std::map<std::string, std::vector<const Player*>> parts{{"ACTIVE", {}}, {"BENCH", {}}};
        for (const Player* player : _league.roster(team))
            parts.at(partOf(*player)).push_back(player);

        Json active = partStatistics(parts.at("ACTIVE"));
        active["playerGameInfo"] = gameCounts(parts.at("ACTIVE"));
        if (totalsPerMatchup()) {
            Json totals{{"ACTIVE", active.at("totalFpts")}};
            // Relies on partStatistics writing a sum for every group of the sport, including those
            // in which the team has no player.
            for (const auto& group : _league.sport->groups)
                totals["_" + group.id] = active.at("statsMap").at("_" + group.id).at("object1");
            active["totPtsPerMchup"][matchupId(team)] = totals;
        }
        const Json bench = partStatistics(parts.at("BENCH"));
        _reply["statsPerTeam"][team.id] = {{"ACTIVE", active}, {"BENCH", bench}};
    }

    Json partStatistics(const std::vector<const Player*>& players)
    {
        Json statsMap = Json::object();
        double total = 0;
        for (const auto& group : _league.sport->groups) {
            // Starts with a zero for each category, so a group without players still gets an
            // entry.
            Figures sum(group.categories.size());
            double groupTotal = 0;
            for (const Player* player : players) {
                // Groups are compared by address, so a player's group must point into this
                // league's sport and not to a copy.
                if (player->group != &group)
                    continue;
                const Figures figures = figuresIn(_league, *player, _span);
                std::ranges::transform(sum, figures, sum.begin(), std::plus());
                groupTotal += pointsOf(*player, figures);
                statsMap[player->id] = statistics(group, figures, pointsOf(*player, figures));
            }
            // The underscore keeps the sums of groups apart from the entries of players, which
            // share this map under their plain ids.
            statsMap["_" + group.id] = statistics(group, sum, groupTotal);
            total += groupTotal;
        }

        Json games = Json::object();
        for (const Player* player : players) {
            // The figures cover the whole span, but the game shown is the one on _day, also in a
            // period view.
            const Game game = gameOf(_league, *player, _day);
            games[player->id] = gameStatus(*player, game);
            if (game.state != None)  // The states are numbered as the scorer event statuses are.
                _reply["scorerStatusMap"][player->id] = std::to_string(static_cast<int>(game.state));
        }
        return {{"statsMap", statsMap}, {"totalFpts", decimal(total)}, {"gameStatusMap", games}};
    }

    std::string gameStatus(const Player& player, const Game& game) const
    {
        const auto& stages = _league.sport->stages;
        const std::string tail = "|" + std::to_string(player.club);
        switch (game.state) {
        case Playing:
            // The stage depends on the club alone, so teammates in the same game show the same
            // one. With 4 stages, club 6 gets index 2. The list of stages must not be empty.
            return game.opponent + " " + stages.at(player.club % stages.size()) + tail;
        case ToPlay:
            // The start is sent as a number of milliseconds, for 19 hours after the beginning of
            // the day.
            return game.opponent + "~" + std::to_string(millisecondsOf(_day + EVENING)) + tail;
        case Finished:
            return game.opponent + " Final" + tail;
        case None:
            break;
        }
        return "No game";
    }

    Json gameCounts(const std::vector<const Player*>& players) const
    {
        std::map<GameState, int> counts;
        for (const Player* player : players)
            ++counts[gameOf(_league, *player, _day).state];
        // A game in progress counts as half. With three to play and one in progress, 3 * 60 + 1 *
        // 60 / 2 gives 210. States that nobody is in read as 0, because operator[] adds them.
        const int minutesLeft = counts[ToPlay] * MINUTES_PER_GAME + counts[Playing] * MINUTES_PER_GAME / 2;
        return {counts[Finished], counts[Playing], counts[ToPlay], counts[None], minutesLeft};
    }

    // The order of these fields matters: they are initialised from top to bottom, and _day needs
    // _byDay, _period needs _day, and _span needs all three.
    const Call& _call;
    League& _league;
    const bool _byDay;
    const Time _day;
    const int _period;
    const Span _span;
    Json _reply;
};

}  // namespace

Json liveScoring(const Call& call)
{
    // Returns before a LiveReply exists, so a finished season gains no new scores.
    if (call.league.finished)
        return {{"noMatchupsMsg", "This season is over, so there are no live scores."}, {"live", false}};
    // json() refers into a temporary, but the result is returned by value and so is copied before
    // the temporary goes.
    return LiveReply(call).json();
}

}  // namespace standin

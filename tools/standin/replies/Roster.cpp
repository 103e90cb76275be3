/*
 * Shows a team's roster and changes the caller's line-up. RosterReply does all its work in its
 * constructor, filling one reply member by member from the league, and is then read once through
 * json(). Changing a line-up works as a transaction: the players are copied, the moves are applied
 * to the league itself, the result is checked against the roster limits, and the copy is put back
 * if any fault was found. Both paths share mayHold, so the statuses offered to the client are the
 * ones a later move accepts.
 */
#include "standin/Fixtures.h"
#include "standin/replies/StatisticsView.h"

namespace standin {
namespace {

constexpr auto SCHEDULE_VIEW = "2";
constexpr int SCHEDULED_PERIODS = 4;

// Injured reserve is open only to a player with a condition. A status outside these constants is
// refused, which also covers unknown text sent by the client.
bool mayHold(const Player& player, const std::string& status)
{
    return status == ACTIVE || status == RESERVE || (status == INJURED_RESERVE && !player.condition.empty());
}

/// Writes the reply about one team's roster.
class RosterReply {
public:
    explicit RosterReply(const Call& call)
        : _call(call)
        , _league(call.league)
        , _team(_league.team(call.text("teamId", call.team.id)))
        , _viewType(call.text("viewType", "1"))
        , _view(call, "period", "numDays")
    {
        // The filters go in first, so the members written by the later steps take precedence over
        // them.
        _reply.update(_view.filters());
        for (const auto& group : _league.sport->groups)
            addGrid(group);
        addMoves();
        addTeams();
        _reply["draftPicksData"] = _league.picksByYear ? picksByYear() : picksTable();
        if (_league.salaryCap > 0)
            _reply["salaryInfo"] = salaries();
    }

    const Json& json() const { return _reply; }

private:
    // Builds one group's part of the grid: the active players by position, then the benches. Open
    // slots are sent as empty objects after the players, so if freeSlots returns 1 for a position
    // with two players, it gets three entries. A result of zero or less adds none.
    void addGrid(const Group& group)
    {
        Json lineup = Json::array();
        for (const auto& position : group.positions) {
            Json entries = rows(group, ACTIVE, position.id);
            for (int open = _league.freeSlots(_team, position); open > 0; --open)
                entries.push_back(Json::object());
            lineup.push_back(keyed(position.id, entries));
        }

        Json statuses = Json::array({keyed(ACTIVE, lineup)});
        for (const auto& [status, limit] : benchLimits()) {
            // A bench status appears only if this group has players in it.
            if (const Json bench = rows(group, status, ""); !bench.empty())
                statuses.push_back(keyed(status, Json::array({keyed(nullptr, bench)})));
        }
        _reply["rosterDisplayMap"].push_back(keyed(group.id, statuses));
        _reply["tableHeader"][group.id] = header(group);
    }

    Json header(const Group& group) const
    {
        // The first three columns describe the player himself and have no counterpart in cells(),
        // whose values start at the opponent.
        Json columns{keyed("position", "Pos"), keyed("name", "Player"), keyed("status", "Status"),
                     keyed("opponent", "Opp")};
        const auto add = [&](const std::string& title) { columns.push_back(keyed(title, title)); };
        if (_viewType == SCHEDULE_VIEW) {
            // The schedule starts after the viewed period: for period 5 the columns are the first
            // days of periods 6 to 9. cells() runs the same loop, and the two must stay equal in
            // length.
            for (int ahead = 1; ahead <= SCHEDULED_PERIODS; ++ahead)
                add(formatted(_league.startOf(_view.period() + ahead), "%b %-d"));
            return columns;
        }
        for (const auto& title : _view.commonHeader())
            add(title);
        for (const auto& category : group.categories)
            add(category.name);
        return columns;
    }

    Json cells(const Player& player) const
    {
        Json values = Json::array({opponentCell(_league, player, _view.period())});
        if (_viewType == SCHEDULE_VIEW) {
            for (int ahead = 1; ahead <= SCHEDULED_PERIODS; ++ahead) {
                const std::string opponent = opponentCell(_league, player, _view.period() + ahead);
                // Without a bar in the text, find returns npos, adding 1 gives 0, and the whole
                // text is kept.
                values.push_back(opponent.substr(opponent.find('|') + 1));  // Only one column may carry the bye mark.
            }
            return values;
        }
        for (const auto& part : {_view.commonCells(player), _view.categoryCells(player)}) {
            for (const auto& cell : part)
                values.push_back(cell);
        }
        return values;
    }

    // Picks the players whose group, status and slot all match, so each player lands in at most
    // one cell of the grid. The group is compared by address, which requires a reference to the
    // league's own element.
    Json rows(const Group& group, const std::string& status, const std::string& slot) const
    {
        Json entries = Json::array();
        for (const Player* player : _league.roster(_team)) {
            if (player->group != &group || player->status != status || player->slot != slot)
                continue;
            Json scorer{{"id", player->id},
                        {"name", player->name},
                        {"defaultPosition", player->positions.front()},
                        {"defaultPositions", player->positions}};
            if (!player->condition.empty())
                scorer["status"] = player->condition;
            entries.push_back(paired(scorer, cells(*player)));
        }
        return entries;
    }

    void addMoves()
    {
        for (const Player* player : _league.roster(_team)) {
            Json statuses = Json::array();
            for (const char* status : {ACTIVE, RESERVE, INJURED_RESERVE}) {
                if (mayHold(*player, status))
                    statuses.push_back(status);
            }
            _reply["availablePosStatusPerScorer"][player->id] = paired(player->positions, statuses);
        }
        // The free spots are cut off at zero, as a team over its limit may yield a negative
        // number; the excess itself is reported through the messages below.
        for (const auto& [status, limit] : benchLimits())
            _reply["availableBenchSpotsPerStatus"][status] = std::max(0, _league.freeBenchSpots(_team, status));

        auto faults = _league.excesses(_team);
        for (const auto& group : _league.sport->groups) {
            for (const auto& position : group.positions) {
                const int open = std::max(0, _league.freeSlots(_team, position));
                _reply["availableActiveSpotsPerPosition"][position.id] = open;
                // An open slot is a fault only in leagues that demand a full line-up, and is added
                // to the excesses the league itself reports.
                if (open > 0 && _league.fullLineupRequired)
                    faults.push_back("The line-up has an open slot at " + position.name + ".");
            }
        }
        _reply["illegalRosterMsgsText"] = faults;

        // Control means that the roster shown is the caller's own, tested by address, and that the
        // season is not over. Line-up changes also need a viewed period that is not past, a
        // condition changeLineup enforces again for itself.
        const bool inControl = &_team == &_call.team && !_league.finished;
        _reply["lineupChangesAllowed"] = inControl && _view.period() >= _league.period;
        _reply["claimsDropsAllowed"] = inControl;
    }

    void addTeams()
    {
        for (const auto& team : _league.teams) {
            _reply["fantasyTeams"].push_back(keyed(team.id, team.name));
            _reply["teamsToTradeTo"].push_back(Json::array({team.id, team.name}));
        }
        _reply["myTeamIds"] = Json::array({_call.team.id});
        _reply["displayedFantasyTeam"] = {{"id", _team.id}, {"name", _team.name}};
        _reply["displayedViewType"] = _viewType;
    }

    Json picksByYear() const
    {
        Json years = Json::array();
        for (const auto& pick : _league.picks) {
            if (pick.owner != &_team)
                continue;
            const std::string year = std::to_string(pick.year);
            // A new year is opened whenever it differs from the last one added, so the team's
            // picks must come grouped by year in the league's list; a year that returned later
            // would get a second entry.
            if (years.empty() || years.back().at("object1") != year)
                years.push_back(paired(year, Json::array()));

            Json entry{{"round", pick.round}};
            // Only next year's picks have a number: the place of the original team in the league's
            // list, counted from 1. The subtraction is valid only while origin points into
            // league.teams, where the third team gives 2 + 1 = 3.
            if (pick.year == _league.year() + 1)
                entry["pickNumber"] = pick.origin - _league.teams.data() + 1;
            // The original owner is named only for a pick that has changed hands.
            if (pick.origin != pick.owner)
                entry["origOwnerTeamId"] = pick.origin->id;
            years.back().at("object2").push_back(entry);
        }
        return {{"draftPicksPerYear", years}};
    }

    Json picksTable() const
    {
        Json table = Json::array();
        for (const auto& pick : _league.picks) {
            if (pick.owner == &_team)
                table.push_back({std::to_string(pick.year), "Round " + std::to_string(pick.round), pick.origin->name});
        }
        return {{"draftPicksTableTitle", "Draft Picks"},
                {"draftPicksTableHeader", {"Year", "Round", "From"}},
                {"draftPicksTableData", table}};
    }

    // Players of every status count against the cap. With a cap of 100 and salaries of 110, the
    // last line reads "$-10".
    Json salaries() const
    {
        int used = 0;
        for (const Player* player : _league.roster(_team))
            used += player->salary;
        const auto line = [](const char* label, int amount) { return paired(label, "$" + std::to_string(amount)); };
        return paired("Salaries",
                      {line("Cap", _league.salaryCap), line("Used", used), line("Left", _league.salaryCap - used)});
    }

    const Call& _call;
    // Members are initialised in the order declared here: _team is looked up through _league, and
    // so must follow it.
    League& _league;
    const Team& _team;
    const std::string _viewType;
    const StatisticsView _view;
    Json _reply = fixture("replies").at("roster");
};

/// Moves the players, and tells what is wrong with the moves.
std::vector<std::string> applyFieldMap(const Call& call)
{
    std::vector<std::string> faults;
    // Checks each move by itself and carries on after a fault, so the client gets all the messages
    // at once. Valid moves have by then been made, and undoing them is left to the caller. Team
    // limits are not tested here, since a swap may exceed them until its second half is done.
    for (const auto& [id, place] : call.data.at("fieldMap").items()) {
        Player& player = call.league.player(id);
        const std::string status = textOf(place, "stId");
        // The slot is checked against the player's positions only for an active place.
        const std::string slot = textOf(place, "posId");
        if (player.team != &call.team)
            faults.push_back(player.name + " is not on your team.");
        else if (!mayHold(player, status) || (status == ACTIVE && !player.plays(slot)))
            faults.push_back(player.name + " is not eligible for that slot.");
        else
            player.assign(&call.team, status, slot);
    }
    return faults;
}

}  // namespace

Json teamRoster(const Call& call)
{
    // json() returns a reference into the temporary, so the reply is copied out before that object
    // is destroyed.
    return RosterReply(call).json();
}

Json changeLineup(const Call& call)
{
    call.requireControlOf(call.text("fantasyTeamId"));
    League& league = call.league;
    if (call.period("rosterLimitPeriod") < league.period)
        throw Refusal("The line-up of that period is locked.");
    for (const auto& [id, place] : call.data.at("fieldMap").items())
        league.player(id);  // Refuses an unknown player before anyone has moved.

    // This must be a copy of the players, taken before the first move, as the moves write to the
    // league directly.
    const auto before = league.players;
    const auto excessesBefore = league.excesses(call.team);
    auto faults = applyFieldMap(call);
    // Only excesses that were not there before count as faults. A team already over a limit can
    // therefore still make moves that do not add a new one.
    for (const auto& excess : league.excesses(call.team)) {
        if (std::ranges::count(excessesBefore, excess) == 0)
            faults.push_back(excess);
    }
    if (faults.empty())
        return Json::object();

    // Assigns the old values element by element instead of replacing the container, so pointers
    // and references to players held elsewhere stay valid. The sizes match because moves neither
    // add nor remove players.
    std::ranges::copy(before, league.players.begin());
    const Json response{{"genericMessage", "Your line-up was not changed."}, {"detailMessages", faults}};
    return {{"textArray", {{"transactionResponse", response}}}};
}

}  // namespace standin

#include "standin/league/Founding.h"

#include "standin/Fixtures.h"

#include <array>
#include <cmath>

namespace standin {
namespace {

using namespace std::chrono;

constexpr size_t RESERVES_PER_TEAM = 4;
constexpr size_t FREE_AGENTS = 130;
constexpr size_t PENDING_CLAIMS = 3;
constexpr size_t PAST_TRANSACTIONS = 36;
constexpr int DRAFT_YEARS = 2;
constexpr int DRAFT_ROUNDS = 3;
constexpr auto DAY_TO_DAY = "12";
constexpr std::array CONDITIONS{DAY_TO_DAY, "2", ON_INJURED_LIST, "5", "6"};

struct Slot {
    const Group* group;
    const Position* position;
};

std::vector<Slot> lineupOf(const Sport& sport)
{
    std::vector<Slot> slots;
    for (const auto& group : sport.groups) {
        for (const auto& position : group.positions)
            slots.insert(slots.end(), static_cast<size_t>(position.slots), {&group, &position});
    }
    return slots;
}

void readRules(League& league, const Json& source, int yearsAgo)
{
    league.finished = yearsAgo > 0;
    league.firstDay = parsedDay(source.at("firstDay")) - weeks(52 * yearsAgo);
    league.baseId = source.at("id");
    league.id = league.baseId + (league.finished ? std::to_string(league.year()) : "");
    league.name = source.at("name");
    league.gameType = source.at("gameType");
    league.lineupLockReminder = league.finished ? "This season is over." : textOf(source, "lineupLockReminder");
    league.sport = &withId(sports(), source.at("sport"), "sport");
    league.headToHead = source.at("headToHead");
    league.bidding = source.at("bidding");
    league.picksByYear = source.at("picksByYear");
    league.fullLineupRequired = source.at("fullLineupRequired");
    league.salaryCap = source.at("salaryCap");
    league.periods = source.at("periods");
    league.period = source.at(league.finished ? "periods" : "period");
    league.clock = league.today() + hours(14);
}

void addTeams(League& league, const Json& divisions)
{
    for (const auto& [division, names] : divisions.items()) {
        for (const auto& name : names) {
            const std::string number = std::to_string(league.teams.size());
            league.teams.push_back({league.id + "-team-" + number, name, division, "user" + number});
        }
    }
}

/// The two lists' lengths have no common factor, so no name comes twice until all pairs are used.
std::string playerName(size_t number)
{
    const Json& first = fixture("names").at("first");
    const Json& last = fixture("names").at("last");
    return first.at(number * 7 % first.size()).get<std::string>() + " " +
           last.at(number * 11 % last.size()).get<std::string>();
}

Player& addPlayer(League& league, const Slot& slot, double leastSkill)
{
    const auto& positions = slot.group->positions;
    const size_t number = league.players.size();

    Player& player = league.players.emplace_back();
    player.id = league.sport->id + "-" + std::to_string(number);
    player.name = playerName(number + choice(league.sport->id, 1000));
    player.group = slot.group;
    player.positions = {slot.position->id};
    const std::string& second = positions.at(choice(player.id + "second", positions.size())).id;
    if (!player.plays(second) && chance(player.id + "versatile") < 0.5)
        player.positions.push_back(second);
    player.club = choice(player.id + "club", clubs().size());
    player.skill = leastSkill + chance(player.id + "skill") / 2;
    player.salary = static_cast<int>(std::ceil(15 * std::pow(player.skill, 3)));
    player.scoredLive.resize(slot.group->categories.size());
    return player;
}

void addRoster(League& league, const Team& team, std::string openSlot)
{
    const auto lineup = lineupOf(*league.sport);
    for (const auto& slot : lineup) {
        Player& player = addPlayer(league, slot, 0.85);
        const bool benched = slot.position->id == openSlot;
        player.assign(&team, benched ? RESERVE : ACTIVE, slot.position->id);
        if (benched)
            openSlot.clear();
        if (chance(player.id + "knock") < 0.1)
            player.condition = DAY_TO_DAY;
    }
    for (size_t reserve = 0; reserve < RESERVES_PER_TEAM; ++reserve)
        addPlayer(league, lineup.at(reserve * lineup.size() / RESERVES_PER_TEAM), 0.65).assign(&team);

    Player& injured = addPlayer(league, lineup.at(1), 0.65);
    injured.assign(&team, INJURED_RESERVE);
    injured.condition = ON_INJURED_LIST;
}

void addFreeAgents(League& league)
{
    constexpr size_t ONE_UNFIT_IN = 6;
    const auto lineup = lineupOf(*league.sport);
    for (size_t number = 0; number < FREE_AGENTS; ++number) {
        Player& player = addPlayer(league, lineup.at(number % lineup.size()), 0.4);
        if (number % ONE_UNFIT_IN == 0)
            player.condition = CONDITIONS.at(number / ONE_UNFIT_IN % CONDITIONS.size());
    }
}

void addPicks(League& league)
{
    for (int ahead = 1; ahead <= DRAFT_YEARS; ++ahead) {
        for (int round = 1; round <= DRAFT_ROUNDS; ++round) {
            for (const auto& team : league.teams)
                league.picks.push_back({league.year() + ahead, round, &team, &team});
        }
    }
    league.picks.back().owner = &league.teams.front();
}

void addHistory(League& league)
{
    for (size_t number = 0; number < PAST_TRANSACTIONS; ++number) {
        const Team& team = league.teams.at(number * 7 % league.teams.size());
        const auto roster = league.roster(team);
        const Player& claimed = *roster.at(number / league.teams.size());
        const Player& dropped = league.players.at(league.players.size() - FREE_AGENTS + number);
        const Time made = league.clock - hours(23 * (PAST_TRANSACTIONS - number));
        league.history.push_back({team.name, made, {historyLine(claimed, "claimed"), historyLine(dropped, "dropped")}});
    }
}

void addClaims(League& league)
{
    const Team& team = league.teams.front();
    for (size_t number = 0; number < PENDING_CLAIMS; ++number) {
        const Player& claimed = league.players.at(league.players.size() - 1 - number);
        const Player* dropped = number == 0 ? league.roster(team).back() : nullptr;
        league.claims.push_back({league.newId("claim"), &team, &claimed, dropped, 2.0 * claimed.salary, league.tick()});
    }
}

void addTrade(League& league, const Json& source)
{
    const Team& from = league.teams.at(source.at("from"));
    const Team& to = league.teams.at(source.at("to"));
    Trade trade{league.newId("trade"), &from, &to, {}, source.at("comment"), league.tick()};
    for (const size_t place : source.at("gives"))
        trade.moves.push_back({league.roster(from).at(place), nullptr, &from, &to});
    for (const size_t place : source.at("takes"))
        trade.moves.push_back({league.roster(to).at(place), nullptr, &to, &from});
    league.trades.push_back(trade);
}

void addThreads(League& league)
{
    Time made = league.clock - days(3);
    for (const auto& source : fixture("talk").at("threads")) {
        ForumThread thread{league.newId("thread"), source.at("topic"), {}};
        for (const auto& post : source.at("posts")) {
            const std::string quoted = post.contains("quotes") ? thread.posts.at(post.at("quotes")).id : "";
            made += minutes(197);
            thread.posts.push_back(
                {league.newId("post"), &league.teams.at(post.at("team")), post.at("text"), quoted, made});
        }
        league.threads.insert(league.threads.begin(), thread);
    }
}

void addChat(League& league)
{
    for (const auto& source : fixture("talk").at("chat")) {
        const Team* author = source.contains("team") ? &league.teams.at(source.at("team")) : nullptr;
        ChatLine line{author, {}, source.at("text"), league.tick()};
        for (const size_t recipient : source.value("to", Json::array()))
            line.recipients.push_back(league.teams.at(recipient).userId);
        league.chat.push_back(line);
    }
}

void found(League& league, const Json& source, int yearsAgo)
{
    readRules(league, source, yearsAgo);
    addTeams(league, source.at("divisions"));
    for (const auto& team : league.teams)
        addRoster(league, team, &team == &league.teams.front() ? textOf(source, "openSlot") : "");
    addFreeAgents(league);
    addPicks(league);
    addHistory(league);
    if (league.finished)
        return;

    addClaims(league);
    for (const auto& trade : source.at("trades"))
        addTrade(league, trade);
    addThreads(league);
    addChat(league);
}

}  // namespace

std::list<League> foundLeagues()
{
    std::list<League> leagues;
    for (const auto& source : fixture("leagues")) {
        for (int yearsAgo = 0; yearsAgo <= source.at("pastSeasons"); ++yearsAgo)
            found(leagues.emplace_back(), source, yearsAgo);
    }
    return leagues;
}

}  // namespace standin

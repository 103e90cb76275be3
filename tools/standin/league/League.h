#pragma once

#include "standin/Text.h"
#include "standin/league/Sport.h"

#include <map>
#include <optional>
#include <stdexcept>

namespace standin {

/// What the service answers with an error text.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Roster statuses.
constexpr auto ACTIVE = "1";
constexpr auto RESERVE = "2";
constexpr auto INJURED_RESERVE = "3";

constexpr auto ON_INJURED_LIST = "3";

/// How many players a team may keep in each status other than active.
const std::map<std::string, int>& benchLimits();

struct Team {
    std::string id;
    std::string name;
    std::string division;
    std::string userId;
};

struct Player {
    /// Puts him on a team, or with none back into the pool.
    void assign(const Team* newTeam, const std::string& newStatus = RESERVE, const std::string& newSlot = "");
    bool plays(const std::string& position) const;

    std::string id;
    std::string name;
    const Group* group = nullptr;
    std::vector<std::string> positions;
    size_t club = 0;
    std::string condition;  ///< A player status id; empty when he is fit.
    double skill = 1;
    int salary = 0;
    std::vector<double> scoredLive;  ///< By category: what the live feed has added to today's game.

    const Team* team = nullptr;
    std::string status;
    std::string slot;  ///< His position while he is active.
};

struct DraftPick {
    int year;
    int round;
    const Team* origin;
    const Team* owner;
};

struct Claim {
    std::string id;
    const Team* team;
    const Player* claimed;
    const Player* dropped;
    double bid;
    Time made;
};

/// Moves either a player or a pick.
struct TradeMove {
    Player* player;
    DraftPick* pick;
    const Team* from;
    const Team* to;
};

struct Trade {
    std::string id;
    const Team* proposer;
    const Team* partner;
    std::vector<TradeMove> moves;
    std::string comment;
    Time made;
};

struct Transaction {
    std::string title;
    Time made;
    std::vector<std::pair<std::string, std::string>> lines;  ///< Markup, and the id of the player it is about.
};

struct Post {
    std::string id;
    const Team* author;
    std::string content;
    std::string quotedId;
    Time made;
};

struct ForumThread {
    std::string id;
    std::string topic;
    std::vector<Post> posts;
};

struct ChatLine {
    const Team* author;  ///< None for the administrator.
    std::vector<std::string> recipients;
    std::string text;
    Time made;
};

/// One season of a league: its rules and all that its members can change. Teams, players and picks are never added or
/// removed once it is founded, so they are referred to by address.
struct League {
    League() = default;
    League(const League&) = delete;
    League& operator=(const League&) = delete;

    // These refuse an id that they don't know.
    const Team& team(const std::string& teamId) const;
    Player& player(const std::string& playerId);

    std::vector<Player*> roster(const Team& owner);
    /// Negative when there are too many.
    int freeSlots(const Team& owner, const Position& position) const;
    int freeBenchSpots(const Team& owner, const std::string& status) const;
    /// The limits that a roster exceeds, as sentences.
    std::vector<std::string> excesses(const Team& owner) const;

    Time startOf(int somePeriod) const;
    std::string nameOf(int somePeriod) const;
    Time today() const;
    int year() const;
    /// The league's clock moves by a minute with every event, and not otherwise.
    Time tick();
    std::string newId(const std::string& kind);

    std::string id;
    std::string baseId;  ///< The id of the league's current season.
    std::string name;
    std::string gameType;
    std::string lineupLockReminder;
    const Sport* sport = nullptr;
    bool headToHead = false;
    bool bidding = false;
    bool picksByYear = false;
    bool fullLineupRequired = false;
    bool finished = false;
    int salaryCap = 0;
    Time firstDay;
    int periods = 0;
    int period = 0;

    std::vector<Team> teams;
    std::vector<Player> players;
    std::vector<DraftPick> picks;
    std::vector<Claim> claims;
    std::vector<Trade> trades;
    std::vector<Transaction> history;  ///< Oldest first, as are the threads and the chat.
    std::vector<ForumThread> threads;
    std::vector<ChatLine> chat;
    Time clock;
    int lastId = 0;
    int liveReads = 0;
};

/// The element with that id, or a refusal that says what was looked for.
template <typename List>
auto& withId(List& list, const std::string& id, const std::string& what)
{
    for (auto& element : list) {
        if (element.id == id)
            return element;
    }
    throw Refusal("That " + what + " does not exist.");
}

/// A line of the transaction history.
std::pair<std::string, std::string> historyLine(const Player& player, const std::string& deed);

}  // namespace standin

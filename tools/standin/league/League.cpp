/*
 * Holds the rules of one league season: who is on which team, what room is left, what day it is.
 * Player::assign changes team, status and slot together. The counting methods then work from the
 * player list on each call, so there is no stored total to keep in step. Dates follow from
 * firstDay and a period number, while tick moves a separate clock that stamps events.
 */
#include "standin/league/League.h"

#include <algorithm>

namespace standin {

using namespace std::chrono;

const std::map<std::string, int>& benchLimits()
{
    static const std::map<std::string, int> limits{{RESERVE, 6}, {INJURED_RESERVE, 2}};
    return limits;
}

void Player::assign(const Team* newTeam, const std::string& newStatus, const std::string& newSlot)
{
    // The order matters: the slot depends on the status, and the status on the team. A player
    // without a team ends with both empty, and one who is not active loses his slot, which
    // freeSlots relies on because it looks at the slot alone.
    team = newTeam;
    status = newTeam ? newStatus : "";
    slot = status == ACTIVE ? newSlot : "";
}

bool Player::plays(const std::string& position) const
{
    return std::ranges::count(positions, position) > 0;
}

const Team& League::team(const std::string& teamId) const
{
    return withId(teams, teamId, "team");
}

Player& League::player(const std::string& playerId)
{
    return withId(players, playerId, "player");
}

std::vector<Player*> League::roster(const Team& owner)
{
    std::vector<Player*> owned;
    for (auto& candidate : players) {
        if (candidate.team == &owner)
            owned.push_back(&candidate);
    }
    return owned;
}

int League::freeSlots(const Team& owner, const Position& position) const
{
    const auto fills = [&](const Player& one) { return one.team == &owner && one.slot == position.id; };
    // Three players in a position with two slots give 2 - 3 = -1, which excesses takes as one too
    // many.
    return position.slots - static_cast<int>(std::ranges::count_if(players, fills));
}

int League::freeBenchSpots(const Team& owner, const std::string& status) const
{
    const auto fills = [&](const Player& one) { return one.team == &owner && one.status == status; };
    // Throws std::out_of_range for a status without a limit, such as ACTIVE, whose room is counted
    // by position in freeSlots.
    return benchLimits().at(status) - static_cast<int>(std::ranges::count_if(players, fills));
}

std::vector<std::string> League::excesses(const Team& owner) const
{
    // Positions come first, then reserve, then injured reserve; a caller that shows only the first
    // sentence depends on this order.
    std::vector<std::string> sentences;
    for (const auto& group : sport->groups) {
        for (const auto& position : group.positions) {
            if (freeSlots(owner, position) < 0)
                sentences.push_back("There are too many active players at " + position.name + ".");
        }
    }
    if (freeBenchSpots(owner, RESERVE) < 0)
        sentences.emplace_back("There are too many players in reserve.");
    if (freeBenchSpots(owner, INJURED_RESERVE) < 0)
        sentences.emplace_back("There are too many players on injured reserve.");
    return sentences;
}

Time League::startOf(int somePeriod) const
{
    // Periods are weeks counted from 1, so period 3 starts 14 days after firstDay. There is no
    // range check, and startOf(periods + 1) serves as the end of the season.
    return firstDay + weeks(somePeriod - 1);
}

std::string League::nameOf(int somePeriod) const
{
    constexpr auto DAY = "%a %b %-d";
    return formatted(startOf(somePeriod), DAY) + " - " + formatted(startOf(somePeriod + 1) - days(1), DAY);
}

Time League::today() const
{
    // The fourth day of the current period. It follows the period and not the clock, so ticks
    // never change it.
    return startOf(period) + days(3);
}

int League::year() const
{
    return static_cast<int>(year_month_day(floor<days>(firstDay)).year());
}

Time League::tick()
{
    return clock += minutes(1);
}

std::string League::newId(const std::string& kind)
{
    // One counter serves every kind, so "claim1" may be followed by "view2", and a number is not
    // used twice within a league.
    return kind + std::to_string(++lastId);
}

std::pair<std::string, std::string> historyLine(const Player& player, const std::string& deed)
{
    // Name and deed are both escaped, so the bold tags are the only markup in the line.
    return {"<b>" + escapedForMarkup(player.name) + "</b> " + escapedForMarkup(deed), player.id};
}

}  // namespace standin

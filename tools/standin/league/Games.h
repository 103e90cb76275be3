#pragma once

#include "standin/league/League.h"

namespace standin {

/// What a player gathered, one figure for each category of his group.
using Figures = std::vector<double>;

enum class GameState { None, Playing, ToPlay, Finished };

struct Game {
    GameState state;
    std::string opponent;  ///< "ALD" at home, "@ALD" away.
};

/// Invented figures for that many games. The same seed gives the same figures.
Figures figuresOf(const Player& player, double games, const std::string& seed);
double pointsOf(const Player& player, const Figures& figures);

Game gameOf(const League& league, const Player& player, Time day);
/// The opponent as a grid shows it, with the mark of a bye.
std::string opponentCell(const League& league, const Player& player, int period);

/// A day or a period of the season.
struct Span {
    Time begin;
    Time end;

    static Span day(Time begin) { return {begin, begin + std::chrono::days(1)}; }
    static Span period(const League& league, int number)
    {
        return {league.startOf(number), league.startOf(number + 1)};
    }
    bool holds(Time time) const { return begin <= time && time < end; }
};

/// What a player has gathered in a span so far.
Figures figuresIn(const League& league, const Player& player, const Span& span);
/// The points of a team's active players in a span so far.
double scoreOf(League& league, const Team& team, const Span& span);
/// Lets one active player of each team score in today's games.
void playOn(League& league);

/// Who meets whom in a period; nobody in a league without matchups.
std::vector<std::pair<const Team*, const Team*>> matchupsOf(const League& league, int period);

}  // namespace standin

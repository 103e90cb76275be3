#include "standin/league/Games.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace standin {
namespace {

using namespace std::chrono;
using enum GameState;

/// Today's games, one for each pair of clubs.
constexpr std::array SCHEDULE{Playing, Playing, Finished, Playing, ToPlay, Playing, Finished, None};
constexpr double PLAYED_AT_FIRST_READ = 0.4;
constexpr double PLAYS_PER_GAME = 8;

/// The circle method: the last of an even number stays, and the others turn round it.
size_t opponentInRound(size_t place, size_t count, size_t round)
{
    const size_t circle = count - 1;
    round %= circle;
    if (place == circle)
        return round;
    return place == round ? circle : (2 * round + circle - place) % circle;
}

void add(Figures& sum, const Figures& more)
{
    std::ranges::transform(sum, more, sum.begin(), std::plus());
}

std::string seedOf(Time day)
{
    return std::to_string(millisecondsOf(day));
}

}  // namespace

Figures figuresOf(const Player& player, double games, const std::string& seed)
{
    const double form = 1 + (chance(player.id + seed) - 0.5) / std::sqrt(std::max(games, 1.0));
    Figures figures;
    for (const auto& category : player.group->categories) {
        const double talent = player.skill * (0.7 + 0.6 * chance(player.id + category.name));
        const double luck = chance(seed + category.name + player.id);
        figures.push_back(std::floor(category.perGame * talent * form * games + luck));
    }
    return figures;
}

double pointsOf(const Player& player, const Figures& figures)
{
    double points = 0;
    for (size_t place = 0; place < figures.size(); ++place)
        points += figures[place] * player.group->categories.at(place).points;
    return points;
}

Game gameOf(const League& league, const Player& player, Time day)
{
    const auto round = static_cast<size_t>(floor<days>(day).time_since_epoch().count());
    const size_t count = clubs().size();
    const size_t opponent = opponentInRound(player.club, count, round);

    // Both clubs of a game must agree on its number: their distance round the circle.
    const size_t steps = (player.club + count - 1 - round % (count - 1)) % (count - 1);
    const size_t number = player.club == count - 1 ? 0 : std::min(steps, count - 1 - steps);
    const GameState today = SCHEDULE.at(number % SCHEDULE.size());
    if (today == None)
        return {None, ""};

    const bool away = (player.club < opponent) == (round % 2 == 0);
    const GameState state = day < league.today() ? Finished : day > league.today() ? ToPlay : today;
    return {state, (away ? "@" : "") + clubs().at(opponent).code};
}

std::string opponentCell(const League& league, const Player& player, int period)
{
    const Game game = gameOf(league, player, league.today() + weeks(period - league.period));
    return game.state == None ? "#BYE|Bye" : game.opponent;
}

Figures figuresIn(const League& league, const Player& player, const Span& span)
{
    Figures sum(player.group->categories.size());
    for (Time day = span.begin; day < span.end; day += days(1)) {
        const bool gameDay = league.sport->gamesPerPeriod > 1 || (day - league.today()) % weeks(1) == seconds(0);
        const GameState state =
            gameDay && player.condition != ON_INJURED_LIST ? gameOf(league, player, day).state : None;
        if (state == Finished || state == Playing)
            add(sum, figuresOf(player, state == Finished ? 1 : PLAYED_AT_FIRST_READ, seedOf(day)));
        if (state == Playing)
            add(sum, player.scoredLive);
    }
    return sum;
}

double scoreOf(League& league, const Team& team, const Span& span)
{
    double score = 0;
    for (const Player* player : league.roster(team)) {
        if (player->status == ACTIVE)
            score += pointsOf(*player, figuresIn(league, *player, span));
    }
    return score;
}

void playOn(League& league)
{
    const std::string read = std::to_string(++league.liveReads);
    for (const auto& team : league.teams) {
        auto playing = league.roster(team);
        std::erase_if(playing, [&](const Player* player) {
            return player->status != ACTIVE || player->condition == ON_INJURED_LIST ||
                   gameOf(league, *player, league.today()).state != Playing;
        });
        if (playing.empty())
            continue;

        Player& scorer = *playing.at(choice(read + team.id, playing.size()));
        const auto& categories = scorer.group->categories;
        size_t place = choice(read + scorer.id, categories.size());
        if (categories.at(place).points < 0)
            place = 0;
        scorer.scoredLive.at(place) += std::ceil(categories.at(place).perGame / PLAYS_PER_GAME);
    }
}

std::vector<std::pair<const Team*, const Team*>> matchupsOf(const League& league, int period)
{
    std::vector<std::pair<const Team*, const Team*>> matchups;
    for (size_t place = 0; league.headToHead && place < league.teams.size(); ++place) {
        const size_t opponent = opponentInRound(place, league.teams.size(), static_cast<size_t>(period));
        if (place < opponent)
            matchups.emplace_back(&league.teams.at(place), &league.teams.at(opponent));
    }
    return matchups;
}

}  // namespace standin

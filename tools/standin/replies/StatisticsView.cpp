/*
 * Turns the filter choices of a message into a number of games and a season, and derives each
 * figure shown from these two. The constructor reads the choices and counts the games once; points
 * and cells are then computed afresh for each player on request. Headers and cells are built
 * separately but must agree in number and order. filters() sends the choices back so that the
 * client can show what is selected.
 */
#include "standin/replies/StatisticsView.h"

#include "standin/Fixtures.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

constexpr auto THIS_SEASON = "SEASON";
constexpr auto PER_GAME = "2";
constexpr auto AS_POINTS = "3";
constexpr auto EXTENDED = "2";

}  // namespace

// The game count comes last because countGames() reads the league, days, season and timeframe,
// which must be initialised by then.
StatisticsView::StatisticsView(const Call& call, const std::string& periodKey, const std::string& daysKey)
    : _league(call.league)
    , _period(call.period(periodKey))
    , _days(integerOf(call.data, daysKey, 0))
    , _season(call.text("seasonOrProjection", THIS_SEASON))
    , _timeframe(call.text("timeframeType", "1"))
    , _statsType(call.text("statsType", "1"))
    , _categories(call.text("scoringCategoryType", "1"))
    , _games(countGames())
{
}

// A number of days wins over the timeframe, and the timeframe over the season so far. With 3 games
// per period, 10 days give 10 / 7 * 3 = 4.29, rounded up to 5 games; timeframe "3" gives 2 * 3 =
// 6. A season other than the current one counts all its periods.
double StatisticsView::countGames() const
{
    static const std::map<std::string, int> periodsOfTimeframe{{"2", 1}, {"3", 2}, {"4", 4}};

    double periods = _season == THIS_SEASON ? _league.period : _league.periods;
    if (_days > 0)
        periods = _days / 7.0;
    else if (periodsOfTimeframe.contains(_timeframe))
        periods = periodsOfTimeframe.at(_timeframe);
    return std::ceil(periods * _league.sport->gamesPerPeriod);
}

Figures StatisticsView::figures(const Player& player) const
{
    return figuresOf(player, _games, _season);
}

// The total does not depend on the chosen statistics type, so switching to per-game figures leaves
// the pool's order as it was.
double StatisticsView::points(const Player& player) const
{
    return pointsOf(player, figures(player));
}

std::vector<std::string> StatisticsView::commonHeader() const
{
    if (_categories == EXTENDED)
        return {"FPts", "FP/G", "GP", "Club"};
    return {"FPts", "FP/G"};
}

std::vector<std::string> StatisticsView::commonCells(const Player& player) const
{
    const double total = points(player);
    std::vector cells{decimal(total), decimal(total / _games), decimal(_games), clubs().at(player.club).code};
    // Cuts the cells to the width of the header, which drops games and club in the short form. A
    // new column has to be placed at the same position in both methods.
    cells.resize(commonHeader().size());
    return cells;
}

std::vector<std::string> StatisticsView::categoryCells(const Player& player) const
{
    std::vector<std::string> cells;
    for (const double figure : figures(player)) {
        // The number of cells built so far is the index of the current category, so the weight
        // must be read before the push. A figure of 12 with weight 0.5 over 5 games shows as 2.4
        // per game or 6 as points.
        const double weight = player.group->categories.at(cells.size()).points;
        cells.push_back(decimal(figure * (_statsType == PER_GAME    ? 1 / _games
                                          : _statsType == AS_POINTS ? weight
                                                                    : 1),
                                2));
    }
    return cells;
}

Json StatisticsView::filters() const
{
    Json members = fixture("replies").at("statisticsFilters");
    for (int number = 1; number <= _league.periods; ++number)
        members["periodList"].push_back("(" + _league.nameOf(number) + ")");
    members["displayedPeriod"] = std::to_string(_period);
    // With no days chosen, the member is the text "null", not a JSON null.
    members["displayedGoBackDays"] = _days > 0 ? std::to_string(_days) : "null";
    members["displayedSeasonOrProjection"] = _season;
    members["displayedTimeframeType"] = _timeframe;
    members["displayedStatsType"] = _statsType;
    members["displayedScoringCategoryType"] = _categories;
    return members;
}

}  // namespace standin

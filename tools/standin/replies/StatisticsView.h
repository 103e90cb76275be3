#pragma once

#include "standin/league/Games.h"
#include "standin/replies/Call.h"

namespace standin {

/// The figures that the filters of a roster or pool message ask for.
class StatisticsView {
public:
    /// The two methods name the period and the days to go back differently.
    StatisticsView(const Call& call, const std::string& periodKey, const std::string& daysKey);

    int period() const { return _period; }
    double points(const Player& player) const;

    /// The columns that every player has.
    std::vector<std::string> commonHeader() const;
    std::vector<std::string> commonCells(const Player& player) const;
    /// One for each category of his group.
    std::vector<std::string> categoryCells(const Player& player) const;

    /// The filters' options and what is chosen in them, as members of the reply.
    Json filters() const;

private:
    double countGames() const;
    Figures figures(const Player& player) const;

    const League& _league;
    int _period;
    int _days;
    std::string _season;
    std::string _timeframe;
    std::string _statsType;
    std::string _categories;
    double _games;
};

}  // namespace standin

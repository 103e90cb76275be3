#pragma once

#include <string>
#include <vector>

namespace standin {

struct Position {
    std::string id;  ///< Also its short name.
    std::string name;
    int slots;
};

struct Category {
    std::string name;
    double perGame;  ///< What an average player gathers.
    double points;
};

/// Positions that score in the same categories.
struct Group {
    std::string id;
    std::string name;
    std::vector<Position> positions;
    std::vector<Category> categories;
};

struct Sport {
    std::string id;
    std::string name;
    int gamesPerPeriod;
    double usualScore;                ///< Of a fantasy team in one period.
    std::vector<std::string> stages;  ///< How far a game in progress may have got.
    std::vector<Group> groups;
};

struct Club {
    std::string code;
    std::string name;
};

const std::vector<Sport>& sports();
/// The professional clubs, the same in every sport.
const std::vector<Club>& clubs();

}  // namespace standin

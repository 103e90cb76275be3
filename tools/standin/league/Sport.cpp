/*
 * Loads the sports and clubs from fixtures into plain structs. The data is read on the first call
 * of sports() or clubs() and kept until the program ends, so pointers to a sport or to one of its
 * groups stay good. A missing key makes at() throw.
 */
#include "standin/league/Sport.h"

#include "standin/Fixtures.h"

namespace standin {
namespace {

Group readGroup(const std::string& id, const Json& source)
{
    Group group{id, source.at("name"), {}, {}};
    for (const auto& row : source.at("positions"))
        group.positions.push_back({row.at(0), row.at(1), row.at(2)});
    for (const auto& row : source.at("categories"))
        group.categories.push_back({row.at(0), row.at(1), row.at(2)});
    return group;
}

std::vector<Sport> readSports()
{
    std::vector<Sport> all;
    for (const auto& [id, source] : fixture("sports").items()) {
        Sport sport{id, source.at("name"), source.at("gamesPerPeriod"), source.at("usualScore"), source.at("stages"),
                    {}};
        for (const auto& group : source.at("groups"))
            sport.groups.push_back(readGroup(id + std::to_string(sport.groups.size() + 1), group));
        all.push_back(sport);
    }
    return all;
}

std::vector<Club> readClubs()
{
    std::vector<Club> all;
    for (const auto& row : fixture("names").at("clubs"))
        all.push_back({row.at(0), row.at(1)});
    return all;
}

}  // namespace

const std::vector<Sport>& sports()
{
    static const auto all = readSports();
    return all;
}

const std::vector<Club>& clubs()
{
    static const auto all = readClubs();
    return all;
}

}  // namespace standin

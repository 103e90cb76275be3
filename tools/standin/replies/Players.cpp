/*
 * Answers two requests about players: a filtered, sorted and paged table of the league's pool, and
 * the profile of one player. For the pool, the call's texts become a PoolFilter and its period and
 * time choices a StatisticsView; selectPlayers uses both to produce an ordered list, and only the
 * players on the requested page are turned into rows. The same filter then decides which category
 * columns appear, so poolHeader and poolRow have to change together. A profile is put together
 * from independent tables that share tableHeader and tableRow. Both replies start as a copy of a
 * fixture whose members are then replaced or extended, and the league is only read.
 */
#include "standin/Fixtures.h"
#include "standin/replies/StatisticsView.h"

#include <algorithm>

namespace standin {
namespace {

using namespace std::chrono;

// ALL switches off the position filter as well as the owner filter, while the next two constants
// apply to the owner alone. The owner filter otherwise holds a team id, so no team may have one of
// these words as its id.
constexpr auto ALL = "ALL";
constexpr auto AVAILABLE = "ALL_AVAILABLE";
constexpr auto TAKEN = "ALL_TAKEN";
constexpr auto FIT_ONLY = "2";
constexpr int LARGEST_PAGE = 50;
// This counts the steps taken back in time, not the rows: a step without a game yields no row, so
// the log may be shorter.
constexpr int LOGGED_GAMES = 20;

struct PoolFilter {
    std::string position;
    std::string owner;
    std::string sort;
    std::string miscellaneous;
    std::string search;

    // Decides whether a group's category columns are shown. The filter may name the group itself
    // or one position in it, and either one brings in all the group's categories.
    bool admits(const Group& group) const
    {
        return position == ALL || position == group.id ||
               std::ranges::count(group.positions, position, &Position::id) > 0;
    }

    bool admits(const Player& player) const
    {
        // The parameter is an unsigned char because std::tolower is undefined for negative values,
        // which a plain char may hold for letters outside ASCII.
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        // An empty search needs its own test: searching for an empty range returns an empty match,
        // which would otherwise read as "not found" and hide every player.
        const bool named = search.empty() || !std::ranges::search(player.name, search, {}, lower, lower).empty();
        const bool placed = position == ALL || position == player.group->id || player.plays(position);
        // A player without a team matches only ALL and AVAILABLE. One with a team matches ALL,
        // TAKEN or the id of that team.
        const bool owned =
            owner == ALL || (player.team ? owner == TAKEN || owner == player.team->id : owner == AVAILABLE);
        return named && placed && owned && (miscellaneous != FIT_ONLY || player.condition.empty());
    }
};

// Sorts by inserting into a multimap under the pair of sort key and negated points, so within
// equal keys the higher score comes first: two Smiths with 95 and 80 points get -95 and -80, and
// the 95 leads. Players equal in both stay in league order. The pointers refer to elements of
// league.players and hold only while that container is left alone.
std::vector<const Player*> selectPlayers(const League& league, const PoolFilter& filter, const StatisticsView& view)
{
    std::multimap<std::pair<std::string, double>, const Player*> ordered;
    for (const auto& player : league.players) {
        if (!filter.admits(player))
            continue;
        // Takes everything after the first space. For a name without a space, find returns npos,
        // adding 1 wraps to 0, and the whole name is kept.
        const std::string surname = player.name.substr(player.name.find(' ') + 1);
        // Any sort other than NAME and CLUB gives all players the same key, which leaves the
        // points alone to decide the order.
        const std::string key = filter.sort == "NAME"   ? surname
                                : filter.sort == "CLUB" ? clubs().at(player.club).code
                                                        : "";
        ordered.emplace(std::pair(key, -view.points(player)), &player);
    }

    std::vector<const Player*> players;
    for (const auto& [key, player] : ordered)
        players.push_back(player);
    return players;
}

Json poolHeader(const League& league, const PoolFilter& filter, const StatisticsView& view)
{
    Json header{keyed("name", "Player"), keyed("positions", "Pos"), keyed("status", "Owner")};
    if (league.salaryCap > 0)
        header.push_back(keyed("salary", "Salary"));
    header.push_back(keyed("opponent", "Opp"));
    for (const auto& title : view.commonHeader())
        header.push_back(keyed(title, title));
    for (const auto& group : league.sport->groups) {
        // Each category becomes an object with its name under both keys, so a group is one header
        // entry holding several columns, while poolRow sends its values as one flat list.
        Json columns = Json::array();
        for (const auto& category : group.categories)
            columns.push_back({{"o1", category.name}, {"o2", category.name}});
        if (filter.admits(group))
            header.push_back(keyed(group.id, columns));
    }
    return header;
}

// The flat columnValues must follow the header from the opponent column on: opponent, common
// cells, then the groups in the sport's order.
Json poolRow(const League& league, const PoolFilter& filter, const StatisticsView& view, const Player& player)
{
    auto values = view.commonCells(player);
    values.insert(values.begin(), opponentCell(league, player, view.period()));
    for (const auto& group : league.sport->groups) {
        // Groups are compared by address, so player.group must point into this sport's own list.
        // An admitted group that is not the player's is filled with dashes to keep later columns
        // in place: with groups of 3 and 4 categories and no position filter, a player of the
        // first gets 3 figures and 4 dashes.
        if (&group == player.group)
            std::ranges::copy(view.categoryCells(player), std::back_inserter(values));
        else if (filter.admits(group))
            values.insert(values.end(), group.categories.size(), "-");
    }

    // The status inside scorer is the player's condition and is absent when he has none; the
    // status of the row itself is his owner.
    Json scorer{{"id", player.id}, {"name", player.name}, {"positions", joined(player.positions, ",")}};
    if (!player.condition.empty())
        scorer["status"] = player.condition;
    return {{"scorer", scorer},
            {"status", player.team ? player.team->name : "FA"},
            {"salary", "$" + std::to_string(player.salary)},
            {"columnValues", values}};
}

Json positionOptions(const Sport& sport)
{
    Json options = Json::array({keyed(ALL, "All Positions")});
    for (const auto& group : sport.groups) {
        options.push_back(keyed(group.id, group.name));
        for (const auto& position : group.positions)
            options.push_back(keyed(position.id, position.name));
    }
    return options;
}

// The caller passes the leading titles by value and this appends the points and the categories of
// the player's group. tableRow appends its cells in the same order, so callers must pass it as
// many leading cells as titles here.
Json tableHeader(const Player& player, std::vector<std::string> titles)
{
    titles.emplace_back("FPts");
    for (const auto& category : player.group->categories)
        titles.push_back(category.name);
    return titles;
}

Json tableRow(const Player& player, std::vector<std::string> cells, const Figures& figures)
{
    cells.push_back(decimal(pointsOf(player, figures)));
    for (const double figure : figures)
        cells.push_back(decimal(figure));
    return cells;
}

Json seasons(const League& league, const Player& player)
{
    Json rows = Json::array();
    // The number of rows built so far drives both values: the first row counts games up to the
    // current period, later ones a full season. In period 5 of 17 with one game per period the
    // games are 5, 17 and 17, and the year drops by one each row.
    for (const std::string season : {"SEASON", "LAST_SEASON", "EARLIER_SEASON"}) {
        const int games = (rows.empty() ? league.period : league.periods) * league.sport->gamesPerPeriod;
        const int year = league.year() - static_cast<int>(rows.size());
        rows.push_back(
            tableRow(player, {std::to_string(year), std::to_string(games)}, figuresOf(player, games, season)));
    }
    return {{"tableHeader", tableHeader(player, {"Season", "GP"})}, {"tableValues", rows}};
}

// A sport with several games per period is stepped through day by day, others week by week, so
// that repeated steps from today fall on the same weekday.
days betweenGames(const League& league)
{
    return days(league.sport->gamesPerPeriod > 1 ? 1 : 7);
}

Json gameLog(const League& league, const Player& player)
{
    Json rows = Json::array();
    for (int ago = 1; ago <= LOGGED_GAMES; ++ago) {
        const Time day = league.today() - ago * betweenGames(league);
        const Game game = gameOf(league, player, day);
        // Days before the season's first day are dropped, as are days on which the player has no
        // game.
        if (day >= league.firstDay && game.state != GameState::None)
            rows.push_back(
                tableRow(player, {formatted(day, "%b %-d"), game.opponent}, figuresIn(league, player, Span::day(day))));
    }
    return {{"tableHeader", tableHeader(player, {"Date", "Opp"})}, {"tableValues", rows}};
}

Json upcomingGames(const League& league, const Player& player)
{
    Json rows = Json::array();
    for (const int ahead : {1, 2, 3}) {
        const Time day = league.today() + ahead * betweenGames(league);
        const Game game = gameOf(league, player, day);
        // Unlike the game log, a date without a game keeps its row here.
        rows.push_back(keyed(formatted(day, "%a %b %-d"), game.state == GameState::None ? "No game" : game.opponent));
    }
    return {{"tableHeader", Json::array({"Date", "Opponent"})}, {"tableValues", rows}};
}

Json news(const League& league, const Player& player)
{
    const Json& stories = fixture("talk").at("news");
    const size_t first = choice(player.id + "news", stories.size());
    Json items = Json::array();
    // Starts at a story picked for this player and wraps round, so each story appears once: with 4
    // stories and a start of 3 the order is 3, 0, 1, 2. The dates run 1, 6, 11 days back, which
    // keeps the newest first.
    for (size_t age = 0; age < stories.size(); ++age) {
        Json item = stories.at((first + age) % stories.size());
        item["content"] = escapedForMarkup(player.name) + " " + textOf(item, "content");
        item["date"] = formatted(league.today() - days(1 + 5 * age), "%b %-d, %Y");
        items.push_back(item);
    }
    return items;
}

}  // namespace

Json playerPool(const Call& call)
{
    const League& league = call.league;
    const StatisticsView view(call, "transactionPeriod", "goBackDays");
    const PoolFilter filter{call.text("positionOrGroup", ALL), call.text("statusOrTeamFilter", AVAILABLE),
                            call.text("sort", "SCORE"), call.text("miscDisplayType", "1"), call.text("searchName")};
    const auto players = selectPlayers(league, filter, view);
    // A requested size of 0 or less becomes 1 and one of 500 becomes 50, so the page size handed
    // to Page is never zero.
    const int pageSize = std::clamp(integerOf(call.data, "maxResultsPerPage", LARGEST_PAGE), 1, LARGEST_PAGE);
    const Page page(players.size(), integerOf(call.data, "pageNumber", 1), pageSize);

    Json reply = fixture("replies").at("pool");
    // update replaces whole members of the same name without merging their contents, so whatever
    // is assigned below wins over both the fixture and the filters.
    reply.update(view.filters());
    reply["tableHeader"] = poolHeader(league, filter, view);
    reply["tableData"] = Json::array();
    for (size_t place = page.begin; place < page.end; ++place)
        reply["tableData"].push_back(poolRow(league, filter, view, *players[place]));
    reply["paginatedResultSet"] = page.resultSet();

    reply["posOrGroupList"] = positionOptions(*league.sport);
    for (const auto& team : league.teams)
        reply["statusOrTeamList"].push_back(keyed(team.id, {{"object1", team.name}}));
    reply["selectedPosOrGroup"] = filter.position;
    reply["selectedStatusOrTeam"] = filter.owner;
    reply["selectedSort"] = filter.sort;
    reply["displayedMiscDisplayType"] = filter.miscellaneous;
    reply["displayedTransactionPeriod"] = std::to_string(view.period());

    reply["faBidding"] = league.bidding;
    reply["claimsDropsAllowed"] = !league.finished;
    if (league.bidding)
        reply["extraInfo"].push_back({{"name", "Bids close"}, {"value", "Saturday at noon"}});
    return reply;
}

Json playerProfile(const Call& call)
{
    const League& league = call.league;
    const Player& player = call.league.player(call.text("id"));
    // Ownership grows with the square of skill and is capped: a skill of 1.2 gives 70 * 1.44 =
    // 100.8, shown as 100%, while the started share is 52 * 1.44 = 74.88 before rounding.
    const auto share = [&](double scale) {
        return decimal(std::min(100.0, scale * player.skill * player.skill), 0) + "%";
    };

    Json reply = fixture("replies").at("profile");
    reply["name"] = player.name;
    reply["defaultPosition"] = player.positions.front();
    reply["team"] = clubs().at(player.club).code;
    reply["image"] = call.origin + "/players/" + player.id + ".png";
    reply["importantInfo"] = {keyed("Club", clubs().at(player.club).name),
                              keyed("Age", std::to_string(21 + choice(player.id + "age", 15))),
                              keyed("Owner", player.team ? player.team->name : "Free agent")};
    reply["siteAggregateInfo"] = {keyed("Owned", share(70)), keyed("Started", share(52))};
    reply["playerNews"] = news(league, player);
    reply["upcomingEvents"] = upcomingGames(league, player);
    reply["stats"] = seasons(league, player);
    reply["gameLog"] = gameLog(league, player);
    return reply;
}

}  // namespace standin

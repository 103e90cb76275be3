/*
 * Reads a league's home reply and lays it out as grids for the standings, the live matchups and
 * the forum. The standings all pass through `tableRows`, which joins the parts into one sequence
 * with empty entries as dividers; the cells, colours, divider positions and team records are
 * derived from that sequence and therefore agree row by row. The matchups borrow the team names
 * from the standings, so both have to come from the same reply. Subclasses change what is sent by
 * overriding `method` and `theParameters`.
 */
#include "model/league/StandingsRequest.h"

#include "base/Number.h"
#include "base/PlainText.h"
#include "base/Text.h"
#include "model/Replies.h"
#include "model/RichText.h"

namespace model {

namespace {

constexpr std::string_view HOME_METHOD = "getLeagueHomeInfo";

/// A matchup's cell that is longer than this holds a team's id.
constexpr int LONGEST_PLAIN_CELL = 10;

/// The forum table's first data row starts a new thread; the threads follow it.
constexpr int FIRST_THREAD_ROW = 2;

std::vector<std::string> membersOf(const Value& records, std::string_view name)
{
    // One text for each record, so that `header` and `columns`, both taken from "heading", have
    // the same length and order.
    std::vector<std::string> texts;
    for (const Value& record : records)
        texts.push_back(record[name].text());
    return texts;
}

std::string cellOf(const Value& team, std::string_view field)
{
    const std::string text = team[field].text();
    return field == "team" ? literalLabel(text) : text;
}

}  // namespace

void StandingsRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view leagueId)
{
    // Both calls are virtual: a subclass whose parameters depend on its fields must set them
    // before it calls this.
    JSONRequest::construct(serverRequestQueue, method(), theParameters(),
                           leagueId.empty() ? "" : leagueQuery(leagueId));
}

void StandingsRequest::standingsRequest(std::string_view leagueId)
{
    // Names the home method outright instead of calling `method`, so a subclass such as the login
    // asks for the league's home here and does not repeat its own call.
    newRequest(HOME_METHOD, theParameters(), leagueId);
}

std::string StandingsRequest::method() const
{
    return std::string(HOME_METHOD);
}

std::vector<std::string> StandingsRequest::header() const
{
    return membersOf(data("heading"), "value");
}

std::vector<std::string> StandingsRequest::columns() const
{
    return membersOf(data("heading"), "key");
}

std::vector<std::string> StandingsRequest::partKeys() const
{
    std::vector<std::string> keys;
    // Without a valid reply there are no keys, hence no rows in `tableRows` and no data in
    // anything built on it.
    if (!valid())
        return keys;

    // Each part is a record whose first member's name is the part's name and whose value is the
    // list of teams.
    for (const Value& part : data("standings"))
        keys.push_back(elementOr(part.members(), 0).first);
    return keys;
}

Value StandingsRequest::standingsPart(int index, std::string_view key) const
{
    return listCopy(data("standings")[index][key]);
}

std::vector<std::optional<Value>> StandingsRequest::tableRows() const
{
    const std::vector<std::string> keys = partKeys();
    std::vector<std::optional<Value>> rows;
    for (int index = 0; index < countOf(keys); ++index) {
        // A single part needs no divider. Two parts with teams A, B and C, D, E give: divider, A,
        // B, divider, C, D, E.
        if (keys.size() > 1)
            rows.emplace_back();
        for (const Value& team : standingsPart(index, keys[index]))
            rows.emplace_back(team);
    }
    return rows;
}

Value StandingsRequest::headerAndData() const
{
    // The header texts come from the same headings as the field names, which keeps each cell under
    // its title.
    return extractData(columns(), Value::list().append(Value::listOf(header())));
}

Value StandingsRequest::extractData(const std::vector<std::string>& fields, const Value& result) const
{
    for (const auto& team : tableRows()) {
        const Value row = Value::list();
        // A divider gets a blank for each field, so it is as wide as the other rows.
        for (const std::string& field : fields)
            row.append(team ? cellOf(*team, field) : " ");
        result.append(row);
    }
    return result;
}

std::vector<Rgb> StandingsRequest::extractColours() const
{
    std::vector<Rgb> colours;
    // One colour for each data row. The header row has none, so colour 0 belongs to grid row 1.
    for (const auto& team : tableRows()) {
        if (!team)
            colours.push_back(DIVISION_COLOUR);
        else
            colours.push_back(listsId(data("ownTeamIds"), (*team)["teamId"].text()) ? MY_TEAM_COLOUR
                                                                                    : NOT_MY_TEAM_COLOUR);
    }
    return colours;
}

std::vector<int> StandingsRequest::partKeyPositions() const
{
    std::vector<int> positions;
    // Counting starts at 1 because the header is row 0 of the grid. Parts of two and three teams
    // have their dividers at 1 and 4.
    int position = 1;
    for (const auto& team : tableRows()) {
        if (!team)
            positions.push_back(position);
        ++position;
    }
    return positions;
}

Value StandingsRequest::allTeams(bool divided) const
{
    Value teams = Value::list();
    for (const auto& team : tableRows()) {
        // Keeping the dividers makes index n here the same as data row n; dropping them leaves
        // only real teams.
        if (team || divided)
            teams.append(team.value_or(Value::record()));
    }
    return teams;
}

std::string StandingsRequest::searchTeamId(std::string_view name) const
{
    // Dividers are left out, since their empty records would match an empty name. Of several teams
    // with the same name the first one wins.
    for (const Value& team : allTeams(false)) {
        if (team["team"].text() == name || cellOf(team, "team") == name)
            return team["teamId"].text();
    }
    return "";
}

Value StandingsRequest::teamIdToTeamMap() const
{
    Value names = Value::record();
    // The names are kept as the service sent them; whoever puts one in a cell has to pass it
    // through `literalLabel`.
    for (const Value& team : allTeams(false))
        names.set(team["teamId"].text(), team["team"].text());
    return names;
}

Value StandingsRequest::ownTeamIds() const
{
    return textRow(data("ownTeamIds"));
}

Value StandingsRequest::teamLogoIdMap() const
{
    return data("teamLogoIds");
}

bool StandingsRequest::hasMatchups() const
{
    const Value rows = data("matchups")["tableData"];
    return rows.isList() && !rows.empty();
}

std::string StandingsRequest::liveScoringTitle() const
{
    return data("matchups")["title"].text();
}

Value StandingsRequest::liveScoringHeader() const
{
    return textRow(data("matchups")["tableHeader"]);
}

Value StandingsRequest::liveScoringGrid() const
{
    const Value names = teamIdToTeamMap();
    Value grid = Value::list().append(liveScoringHeader());
    for (const Value& cells : data("matchups")["tableData"]) {
        const Value row = Value::list();
        for (const std::string& cell : textsOf(cells)) {
            // Such a cell is dropped and not blanked, so the cells after it move one place to the
            // left.
            if (contains(cell, "|"))
                continue;
            // Both tests must hold: a cell of 10 characters stays as it is even if it equals an
            // id, and a longer one that is no known team's id is shown unchanged.
            const bool isTeam = lengthOf(cell) > LONGEST_PLAIN_CELL && names.has(cell);
            row.append(isTeam ? literalLabel(names[cell].text()) : cell);
        }
        grid.append(row);
    }
    return grid;
}

Value StandingsRequest::forumHeaderAndData() const
{
    const Value forum = data("messageForum");
    const Value grid = textGrid(forum["tableHeader"], forum["tableValues"]);

    // The first row, which starts a new thread, is the service's own; members wrote every thread's row after it,
    // whether or not the thread ids reach that far.
    for (int row = FIRST_THREAD_ROW; row < grid.size(); ++row) {
        for (int column = 0; column < grid[row].size(); ++column)
            grid[row].set(column, literalLabel(grid[row][column].text()));
    }
    // A grid of one row is only the header, which counts as no table.
    return grid.size() > 1 ? grid : Value();
}

Value StandingsRequest::forumThreads() const
{
    const Value forum = data("messageForum");
    const Value threads = Value::list();
    // Thread 0 has its topic in value row 1, which is row 2 of the grid with its header.
    for (int index = 0; index < forum["threadIds"].size(); ++index) {
        // The values have no header row, but start with the row that starts a new thread.
        const std::string topic = forum["tableValues"][index + 1][0].text();
        threads.append(Value::record({{"id", forum["threadIds"][index].text()}, {"topic", plainText(topic)}}));
    }
    return threads;
}

std::string StandingsRequest::threadId(int index) const
{
    // The index counts threads, not grid rows: grid row 2 is thread 0.
    return data("messageForum")["threadIds"][index].text();
}

std::string StandingsRequest::message(std::string_view key) const
{
    return data("tradeProposalDisplayInfo")[key].text();
}

}  // namespace model

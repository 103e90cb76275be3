/*
 * Fetches a page of player statistics for a filter and lays it out as a grid, along with the
 * choices the filter offers. `construct` sets the method and hands over to `newFilter`, which can
 * be called again whenever the filter changes. One column of the reply may stand for several in
 * the grid, so `header`, `byeColumn` and `headerAndData` all have to count sub-columns alike. The
 * `selected...` methods give the key in use, and their `...Value` partners look up the text that
 * belongs to it.
 */
#include "model/players/PlayersRequest.h"

#include "base/Json.h"
#include "base/Markup.h"
#include "base/Number.h"
#include "model/Replies.h"
#include "model/RichText.h"

#include <algorithm>
#include <array>

namespace model {

namespace {

/// The columns that a row's own members fill. The others come from its `columnValues`.
constexpr std::array<std::string_view, 5> FIXED_COLUMNS = {"positions", "name", "status", "salary", "contract"};

// A status or team entry whose label begins with these dashes is no choice but the border between
// two groups.
constexpr std::string_view SEPARATOR = "----------";

/// One header text, or one for each sub-column.
std::vector<std::string> headerTexts(const Value& column)
{
    const Value value = column["value"];
    if (!value.isList())
        return {value.text()};

    std::vector<std::string> texts;
    for (const Value& subColumn : value)
        texts.push_back(subColumn["o2"].text());
    return texts;
}

}  // namespace

Ref<PictureClass> PlayersRequest::flagClass(int value)
{
    static constexpr std::pair<int, std::string_view> FLAGS[] = {
        {2, FREE_AGENT}, {3, INJURED_LIST}, {5, MINORS}, {6, INACTIVE}, {12, INJURED},
    };
    // A status outside the table has no picture: 12 gives `INJURED`, while 4 falls through to the
    // empty reference.
    for (const auto& [status, picture] : FLAGS) {
        if (status == value)
            return Pictures::find(picture);
    }
    return {};
}

void PlayersRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view parameters,
                               std::string_view leagueId)
{
    JSONRequest::construct(serverRequestQueue, "getPlayerStats");
    newFilter(parameters, leagueId);
}

void PlayersRequest::newFilter(std::string_view parameters, std::string_view leagueId)
{
    JsonMembers members;
    // The caller's parameters are JSON members already and are spliced in as they are. They should
    // leave out `maxResultsPerPage`, which is added below in any case.
    members.spliceJson(parameters);
    // The default is added only if the caller named no timeframe, so that the member does not
    // occur twice.
    if (!extractParameter(parameters, "timeframeType"))
        members.add("timeframeType", "1");
    aim(members.add("maxResultsPerPage", "50").str(), leagueId);
}

std::vector<std::string> PlayersRequest::header() const
{
    std::vector<std::string> texts;
    // Flattens the columns: one with three sub-columns contributes three texts, so the result can
    // be longer than "tableHeader".
    for (const Value& column : data("tableHeader"))
        std::ranges::move(headerTexts(column), std::back_inserter(texts));
    return texts;
}

int PlayersRequest::byeColumn() const
{
    int place = 0;
    for (const Value& column : data("tableHeader")) {
        if (column["key"].text() == "opponent")
            return place;
        // Advances by grid columns, not by the reply's columns. After two plain columns and one
        // with three sub-columns, "opponent" is at place 5.
        place += countOf(headerTexts(column));
    }
    return -1;
}

Value PlayersRequest::headerAndData() const
{
    // Collected in the header's order, so the fixed cells of a row follow the titles and not the
    // order of `FIXED_COLUMNS`.
    std::vector<std::string> fixedKeys;
    for (const Value& column : data("tableHeader")) {
        if (const std::string key = column["key"].text(); std::ranges::count(FIXED_COLUMNS, key) > 0)
            fixedKeys.push_back(key);
    }

    Value grid = Value::list().append(Value::listOf(header()));
    for (const Value& entry : data("tableData")) {
        const Value row = Value::list();
        // Fixed cells go first and the `columnValues` after them, while the header keeps the
        // reply's order. The two line up as long as the fixed columns lead in "tableHeader".
        for (const std::string& key : fixedKeys) {
            const std::string own = entry[key].text();
            if (key == "name")
                row.append(nameCell(entry["scorer"]));
            else
                row.append(own.empty() ? entry["scorer"][key].text() : own);
        }
        for (const Value& cell : entry["columnValues"])
            row.append(cell.text());
        grid.append(row);
    }
    return grid;
}

Value PlayersRequest::scorer(int row) const
{
    // The row counts data rows from 0, so row 0 here is row 1 of the grid, below the header.
    return data("tableData")[row]["scorer"];
}

std::string PlayersRequest::playerAndPositions(int row) const
{
    const Value player = scorer(row);
    return player.isRecord() ? player["name"].text() + "\n" + statusText(player) : "";
}

std::string PlayersRequest::includeExtraInformation(std::string_view result) const
{
    Markup markup;
    // An empty result adds no break, so the extra information then begins on the first line.
    if (!result.empty())
        markup.raw(serviceMarkup(result)).lineBreak();
    for (const Value& extra : data("extraInfo")) {
        markup.open("b").raw(serviceMarkup(extra["name"].text())).close();
        markup.text(" : ").raw(serviceMarkup(extra["value"].text())).lineBreak();
    }
    return markup.str();
}

Value PlayersRequest::paginatedResultSet() const
{
    return data("paginatedResultSet");
}

bool PlayersRequest::faBidding() const
{
    return data("faBidding").flag();
}

Value PlayersRequest::posOrGroupList() const
{
    Value choices = Value::list();
    for (const Value& entry : data("posOrGroupList"))
        choices.append(option(entry["value"].text(), entry["key"].text()));
    return choices;
}

std::string PlayersRequest::selectedPosOrGroup() const
{
    return data("selectedPosOrGroup").text();
}

std::string PlayersRequest::selectedPosOrGroupValue() const
{
    // The reply holds only the selected key; its text is found in the same list that
    // `posOrGroupList` offers.
    return findBy(data("posOrGroupList"), "key", selectedPosOrGroup())["value"].text();
}

Value PlayersRequest::statusOrTeamList() const
{
    // Starts with one empty group, so there is always a last group to append to. The labels A, B,
    // a separator and C give two groups, {A, B} and {C}; an empty list gives one empty group.
    Value groups = Value::list().append(Value::list());
    for (const Value& entry : data("statusOrTeamList")) {
        const std::string label = entry["value"]["object1"].text();
        if (label.starts_with(SEPARATOR))
            groups.append(Value::list());
        else
            groups[groups.size() - 1].append(option(literalLabel(label), entry["key"].text()));
    }
    return groups;
}

std::string PlayersRequest::selectedStatusOrTeam() const
{
    return data("selectedStatusOrTeam").text();
}

std::string PlayersRequest::selectedStatusOrTeamValue() const
{
    // Goes through `literalLabel` as the choices do, so this text equals the label of the selected
    // choice.
    return literalLabel(findBy(data("statusOrTeamList"), "key", selectedStatusOrTeam())["value"]["object1"].text());
}

Value PlayersRequest::sortOptions() const
{
    return listCopy(data("sortOptions"));
}

std::string PlayersRequest::selectedSort() const
{
    return data("selectedSort").text();
}

}  // namespace model

/*
 * Requests one fantasy team's roster and turns the nested reply into grids, row colours, draft
 * picks, salaries and filter choices. `entries` flattens the reply's status, position and row
 * levels, and the grid, its colours and its status texts all follow that order, so a row number
 * means the same in each of them. `headerAndData` and `draftPicksPerYearData` also record data per
 * row that other methods read later, so they have to run before those. The position, status and
 * team maps are set from outside and supply labels and colours.
 */
#include "model/players/TeamRosterRequest.h"

#include "base/Json.h"
#include "base/Markup.h"
#include "base/Number.h"
#include "base/Text.h"
#include "model/Replies.h"
#include "model/RichText.h"

namespace model {

namespace {

/// The statistics type that the trade wizard does not offer.
constexpr std::string_view UNTRADED_STATS_TYPE = "3";

/// A pick's number; "" when it has none, as which 0 counts too. A round of 0 is a round.
std::string pickNumber(const Value& pick)
{
    const std::string text = pick["pickNumber"].text();
    return text == "0" ? "" : text;
}

// The line break is added even when the round is missing, so the pick number stays on the second
// line. A pick without a round loses the "Draft Pick: " label too.
std::string pickCell(const Value& pick, const std::string& ownerName)
{
    Markup cell;
    if (const std::string round = pick["round"].text(); !round.empty())
        cell.bold("Draft Pick: ").text("round " + round);
    cell.text("\n");
    if (const std::string number = pickNumber(pick); !number.empty())
        cell.text("pick " + number);
    if (!ownerName.empty())
        cell.text("(" + ownerName + ")");
    return cell.richText();
}

// The values carry no keys, so their order is what identifies them: year, round, original owner,
// number. A pick without an owner passes an empty `Value` instead of "", and a missing number goes
// out as "0", which `pickNumber` had turned into "".
std::string pickTuple(const std::string& year, const Value& pick)
{
    const std::string owner = pick["origOwnerTeamId"].text();
    const std::string number = pickNumber(pick);
    return join({toJson(year), toJson(pick["round"].text()), toJson(owner.empty() ? Value() : owner),
                 toJson(number.empty() ? "0" : number)},
                ", ");
}

}  // namespace

void TeamRosterRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view viewType,
                                  std::string_view leagueId, std::string_view statsType,
                                  std::string_view seasonOrProjection, std::string_view scoringCategoryType,
                                  std::string_view period, std::string_view timeframeType, std::string_view numDays,
                                  std::string_view teamId)
{
    // Stored before the filters are listed, since the last of them reads it. A call that leaves
    // out the team id also clears one set earlier through `teamId`.
    _teamId = teamId;
    const std::pair<std::string_view, std::string_view> filters[] = {
        {"statsType", statsType},
        {"seasonOrProjection", seasonOrProjection},
        {"scoringCategoryType", scoringCategoryType},
        {"period", period},
        {"timeframeType", timeframeType},
        {"numDays", numDays},
        {"teamId", _teamId},
    };

    JsonMembers members;
    members.add("viewType", viewType);
    for (const auto& [key, value] : filters) {
        // An empty filter is left out of the request altogether: with only `numDays` given as "7",
        // that is the one filter member sent.
        if (!value.empty())
            members.add(key, value);
    }
    members.add("lastModified", LAST_MODIFIED);
    JSONRequest::construct(serverRequestQueue, "getTeamRosterInfo", members.str(), leagueQuery(leagueId));
}

void TeamRosterRequest::newFilters(std::string_view viewType, std::string_view leagueId, std::string_view parameters)
{
    JsonMembers members;
    // Adding the view type unconditionally would name it twice when the parameter text has its
    // own.
    if (!extractParameter(parameters, "viewType"))
        members.add("viewType", viewType);
    aim(members.spliceJson(parameters).str(), leagueId);
}

void TeamRosterRequest::setMaps(MapRequest* playerStatus, MapRequest* statsMapRequest)
{
    _playerStatus = Ref(playerStatus);
    _statsMapRequest = Ref(statsMapRequest);
}

void TeamRosterRequest::updateData(std::string_view value)
{
    // `benchSpots` copies the counts from the reply only while this is empty. Without the reset,
    // counts edited under the previous reply would survive into the new one.
    _availableBenchSpotsPerStatus = {};
    StatisticsRequest::updateData(value);
}

void TeamRosterRequest::announce()
{
    // Listeners run before the slots are rebuilt, so during the announcement the slots still
    // describe the earlier state. `tradeRows` reads the reply itself for that reason.
    StatisticsRequest::announce();
    rebuildSlots();
}

// Drops everything derived from the reply along with it. The team id and the maps set from outside
// stay.
void TeamRosterRequest::forgetReply()
{
    StatisticsRequest::forgetReply();
    _availableBenchSpotsPerStatus = {};
    _statusStrings.clear();
    _draftInfo.clear();
    _defaultPositions.clear();
}

int TeamRosterRequest::numberOfGrids() const
{
    return countOf(data("rosterDisplayMap").items());
}

std::string TeamRosterRequest::titleKey(int index) const
{
    return data("rosterDisplayMap")[index]["key"].text();
}

// Each row is copied out with the keys of the two levels above it: status "1" holding position "5"
// with two rows gives two entries, both marked "1" and "5". Rows without a player are kept,
// because the slots and the other per-row lists count them as well.
std::vector<TeamRosterRequest::Entry> TeamRosterRequest::entries(int index) const
{
    std::vector<Entry> found;
    for (const Value& status : data("rosterDisplayMap")[index]["value"]) {
        for (const Value& position : status["value"]) {
            for (const Value& row : position["value"])
                found.push_back({status["key"].text(), position["key"].text(), row["object1"], row["object2"]});
        }
    }
    return found;
}

std::vector<Value> TeamRosterRequest::shownColumns(std::string_view key) const
{
    std::vector<Value> columns = data("tableHeader")[key].items();
    // The status has no column of its own in the grid; `headerAndData` records its text per row
    // instead. Places are counted after this removal, so an opponent column at place 3 behind a
    // "Status" column is reported as 2.
    std::erase_if(columns, [](const Value& column) { return column["value"].text() == "Status"; });
    return columns;
}

std::vector<std::string> TeamRosterRequest::header(std::string_view key) const
{
    std::vector<std::string> texts;
    for (const Value& column : shownColumns(key))
        texts.push_back(column["value"].text());
    return texts;
}

int TeamRosterRequest::byeColumn(int index) const
{
    const std::vector<Value> columns = shownColumns(titleKey(index));
    for (int place = 0; place < countOf(columns); ++place) {
        if (columns[place]["key"].text() == "opponent")
            return place;
    }
    return -1;
}

Value TeamRosterRequest::headerAndData(int index)
{
    // Cleared before the checks, so a grid that cannot be built leaves no old status texts behind,
    // and filling the same grid twice does not append them twice.
    _statusStrings[index].clear();
    if (_statusMap.isNone()) {
        throwError("No Status Map.  Please report this error to Korbalt.");
        return Value::list();
    }
    for (const Value& status : data("rosterDisplayMap")[index]["value"].items()) {
        if (status["key"].text().empty())
            throwError("No Status Key.  Please report this error to Korbalt.");
    }

    const std::vector<std::string> headerRow = header(titleKey(index));
    Value grid = Value::list().append(Value::listOf(headerRow));
    for (const Entry& entry : entries(index)) {
        grid.append(gridRow(entry, countOf(headerRow)));
        // One text is recorded for each data row, "" for a row without a player, so that the list
        // can be indexed by data row. The header row has no text here.
        _statusStrings[index].push_back(entry.showsPlayer() ? statusText(entry.player) : "");
    }
    return grid;
}

Value TeamRosterRequest::gridRow(const Entry& entry, int width) const
{
    Value row = Value::list().append(entry.position.empty() ? " " : shortName(entry.position));
    if (!entry.showsPlayer()) {
        // A row without a player is padded with blanks to the header's width, so that the grid
        // stays rectangular.
        while (row.size() < width)
            row.append(" ");
        return row;
    }

    row.append(nameCell(entry.player));
    // The cells follow the position and the name, in the order in which the reply has them.
    for (const Value& cell : entry.cells)
        row.append(replaceAll(cell.text(), "<br/>", "\n"));
    return row;
}

std::vector<Rgb> TeamRosterRequest::rowColours(int index) const
{
    std::vector<Rgb> colours;
    for (const Entry& entry : entries(index))
        colours.push_back(statusColour(entry.status));
    return colours;
}

std::string TeamRosterRequest::shortName(std::string_view position) const
{
    return _positionMap[position]["shortName"].text();
}

Rgb TeamRosterRequest::statusColour(std::string_view status) const
{
    const double colour = leadingInteger(_statusMap[status]["color"].text(), 16);
    // The text is read as hexadecimal and kept as a double until its range is known. Anything
    // outside 0 to white, including NaN, for which both comparisons are false, becomes white, and
    // the conversion to an integer happens only within the range.
    return colour >= 0 && colour <= Colour::WHITE ? toUint32(colour) : Colour::WHITE;
}

bool TeamRosterRequest::hasDraftPicks() const
{
    return data("draftPicksData")["draftPicksTableData"].isList() || hasDraftPicksPerYear();
}

bool TeamRosterRequest::hasDraftPicksPerYear() const
{
    return data("draftPicksData")["draftPicksPerYear"].isList();
}

std::string TeamRosterRequest::draftPicksTableTitle() const
{
    return data("draftPicksData")["draftPicksTableTitle"].text();
}

Value TeamRosterRequest::draftPicksHeaderAndData() const
{
    const Value picks = data("draftPicksData");
    return textGrid(picks["draftPicksTableHeader"], picks["draftPicksTableData"]);
}

Value TeamRosterRequest::draftPicksPerYearData()
{
    // The picks are recorded in step with the grid, so they start afresh on each call. Entry n
    // belongs to grid row n + 1, as row 0 is the header.
    _draftInfo.clear();
    Value grid = Value::list().append(Value::list({"Year", "Draft Pick"}));
    for (const Value& picksOfYear : data("draftPicksData")["draftPicksPerYear"]) {
        const std::string year = picksOfYear["object1"].text();
        for (const Value& pick : picksOfYear["object2"]) {
            grid.append(Value::list({year, pickCell(pick, _teamIdToTeamMap[pick["origOwnerTeamId"].text()].text())}));
            _draftInfo.push_back(pickTuple(year, pick));
        }
    }
    return grid;
}

std::optional<std::string> TeamRosterRequest::salaryTitle() const
{
    const Value salaries = data("salaryInfo");
    // The absence of a title is also how `salariesGrid` recognises a reply without salaries; a
    // title that is present but empty still counts as salaries.
    return salaries.isRecord() ? std::optional(salaries["object1"].text()) : std::nullopt;
}

Value TeamRosterRequest::salariesGrid() const
{
    if (!salaryTitle())
        return {};

    Value grid = Value::list();
    for (const Value& line : data("salaryInfo")["object2"])
        grid.append(Value::list({line["object1"].text(), line["object2"].text()}));
    return grid;
}

std::string TeamRosterRequest::period() const
{
    // This is the numbered name from `periodList`, such as "3 " followed by the period's text,
    // whereas `displayedPeriod` is the value as the reply has it.
    return elementOr(periodList(), periodIndex());
}

std::string TeamRosterRequest::displayedPeriod() const
{
    return data("displayedPeriod").text();
}

Value TeamRosterRequest::statsTypes(bool full) const
{
    // The map request may be unset; the choices then still carry their codes, and the labels are
    // looked up in an empty `Value`.
    const Value names = _statsMapRequest ? _statsMapRequest->map() : Value();
    Value choices = Value::list();
    for (const std::string& id : textsOf(data("statsTypeIds"))) {
        if (full || id != UNTRADED_STATS_TYPE)
            choices.append(Value::record({{"label", names[id]["name"].text()}, {"code", id}}));
    }
    return choices;
}

int TeamRosterRequest::displayedStatsType() const
{
    return placeOf(data("displayedStatsType"));
}

Value TeamRosterRequest::fantasyTeams() const
{
    Value teams = listCopy(data("fantasyTeams"));
    for (const Value& team : teams)
        team.set("value", literalLabel(team["value"].text()));
    return teams;
}

Value TeamRosterRequest::teamRosterViewTypeIds() const
{
    return textRow(data("teamRosterViewTypeIds"));
}

bool TeamRosterRequest::lineupChangesAllowed() const
{
    return data("lineupChangesAllowed").flag();
}

std::vector<std::string> TeamRosterRequest::illegalRosterMsgsText() const
{
    return textsOf(data("illegalRosterMsgsText"));
}

Value TeamRosterRequest::myTeamsData() const
{
    Value choices = Value::list();
    for (const Value& team : fantasyTeams()) {
        // The names come from `fantasyTeams` and have been through `literalLabel` already, so it
        // is not applied again here.
        if (listsId(data("myTeamIds"), team["key"].text()))
            choices.append(option(team["value"].text(), team["key"].text()));
    }
    return choices;
}

Value TeamRosterRequest::allTeamsData(std::string_view excludeKey) const
{
    Value choices = Value::list();
    for (const Value& team : data("teamsToTradeTo")) {
        // Each team is a list here, with the id at place 0 and the name at place 1, and the name
        // still needs `literalLabel`.
        if (team[0].text() != excludeKey)
            choices.append(option(literalLabel(team[1].text()), team[0].text()));
    }
    return choices;
}

}  // namespace model

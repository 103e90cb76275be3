/*
 * Builds the rows of a matchup's open detail: a heading, each team's scorers and group totals, and
 * the legend of status colours. Scorer and total rows start with placeholders taken from the
 * view's opening reply and are then filled from the merged statistics, so the first fill and later
 * refreshes take the same path. toTwoColumns lays the finished details out as display rows. A
 * Value shares its contents when copied, which is why const functions can change rows in place
 * through set.
 */
#include "model/scoring/LiveScoringStatsPeriodRequest.h"

#include "base/Number.h"
#include "base/Text.h"
#include "model/Replies.h"
#include "model/RichText.h"
#include "theme/RowLayouts.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fmt/format.h>

namespace model {

namespace {

constexpr std::string_view WEEKDAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// A hundred million days, in milliseconds.
constexpr double FURTHEST_TIME = 8.64e15;

/// The local date, as "Sat Mar 7 2026", of a time in milliseconds since 1970; "" for anything else.
std::string dateText(std::string_view milliseconds)
{
    const double time = leadingNumber(milliseconds);
    // Negated so that NaN, for which the comparison is false, returns "" as well instead of
    // reaching the cast below.
    if (!(std::abs(time) <= FURTHEST_TIME))
        return "";

    // Rounds down rather than towards zero, so times before 1970 stay in the right second: -1500
    // gives -2, where a bare cast would give -1.
    const auto seconds = static_cast<std::time_t>(std::floor(time / 1000));
    std::tm day{};
    if (!localtime_r(&seconds, &day))
        return "";
    return fmt::format("{} {} {} {}", WEEKDAYS[day.tm_wday], MONTHS[day.tm_mon], day.tm_mday, day.tm_year + 1900);
}

// Reads a status up to its first '|', or whole if it has none. A '~' in that part starts a time in
// milliseconds: "A @ B~1772884800000|x" gives "A @ B Sat Mar 7 2026" where local time is UTC. A
// time that dateText rejects leaves the text before '~' and a space.
std::string gameText(std::string_view status)
{
    const std::string_view game = status.substr(0, status.find('|'));
    const std::size_t time = game.find('~');
    if (time == std::string_view::npos)
        return std::string(game);
    return std::string(game.substr(0, time)) + " " + dateText(game.substr(time + 1));
}

std::string headingLabels(const Value& labels, const std::string& alignment)
{
    if (!labels.isList())
        return "";
    return withSmallPrint(Markup().open("font", {{"align", alignment}, {"color", "#FFFFFF"}, {"size", "11"}}),
                          {labels[0].text(), labels[1].text(), labels[2].text()});
}

Rgb statusColour(const Value& status)
{
    return Colour::lighten(Colour::parse(status["color"].text()), LiveScoringStatsPeriodRequest::LIGHTEN);
}

// Of the rows that partRows makes, total rows alone carry "key". A new kind of row must keep to
// this, as both the updates and the column layout branch on it.
bool isTotalRow(const Value& row)
{
    return row.has("key");
}

/// Takes the points and the details that an entry has, and leaves the row's others.
void showEntry(const Value& row, const Value& entry)
{
    // Empty values are skipped, so points and details shown earlier survive an entry that lacks
    // them.
    if (const std::string points = entry["object1"].text(); !points.empty())
        row.set("total", boldPoints(points));
    if (const std::vector<std::string> details = textsOf(entry["object2"]); !details.empty())
        row.set("detail1", join(details, ", "));
}

}  // namespace

// The right side decides the layout. A known team there gives two sides with short, centred
// labels; a bye, a seed or no opponent leaves the left side alone with long labels at the right.
Value LiveScoringStatsPeriodRequest::detailHeading(std::string_view matchUp) const
{
    const Matchup matchup = matchupOf(matchUp);
    const bool paired = !matchup.right.id.empty();

    const Value row = Value::record({
        {"code", matchUp},
        {"team", Markup().bold(matchup.left.name).str()},
        {"teamId", matchup.left.id},
        {"match", Markup().bold(matchup.right.name).str()},
        {"matchId", matchup.right.id},
        {"labels", paired ? headingLabels(_opening["playerGameInfoTextShort"], "center")
                          : headingLabels(_opening["playerGameInfoTextLong"], "right")},
        {"$colour", DETAIL_TOP_COLOUR},
        {"$renderer", paired ? RowLayouts::TOP_TOTALS_RENDERER_COLUMNS() : RowLayouts::TOP_TOTALS_RENDERER()},
        {"$lines", false},
        {"$highlight", false},
    });
    addHeadingSide(row, "", matchup.left, matchUp);
    if (paired)
        addHeadingSide(row, "R", matchup.right, matchUp);
    return Value::list().append(row);
}

void LiveScoringStatsPeriodRequest::addHeadingSide(const Value& row, std::string_view suffix, const Side& side,
                                                   std::string_view code) const
{
    const auto keyOf = [suffix](std::string name) { return name.append(suffix); };
    row.set(keyOf("icon"), logoURL(side.id));
    row.set(keyOf("detail"), withSmallPrint(Markup().openFont({0xCCCCCC, 11}), gameCounts(side.id)));
    row.set(keyOf("total"),
            Markup().open("font", {{"size", "20"}, {"color", "#FFFFFF"}}).bold(teamTotal(side.id, code)).str());
}

Value LiveScoringStatsPeriodRequest::liveDetail(std::string_view teamId, std::string_view code) const
{
    Value detail = Value::list();
    // The order fixes the places: 1 holds the active rows and 3 the bench rows. updateLiveDetail
    // reads just those places, so a part added or moved here must change there too.
    for (const std::string_view part : {LiveStatistics::ACTIVE, LiveStatistics::BENCH})
        detail.append(part).append(partRows(teamId, part, code));
    updateLiveDetail(teamId, detail);
    return detail;
}

// Lists the scorers, then one total row for each scoring group. A part without a scorer list gets
// no rows, not even totals. Scorers come from the opening reply, so a refresh need not repeat
// them.
Value LiveScoringStatsPeriodRequest::partRows(std::string_view teamId, std::string_view part,
                                              std::string_view code) const
{
    Value rows = Value::list();
    const Value scorers = _opening["scorersPerTeam"][part][teamId];
    if (!scorers.isList())
        return rows;

    for (const Value& scorer : scorers) {
        Markup name;
        // In a scorer's list, place 0 is the id, 1 the name and 3 the markup shown after it in
        // small grey. fillColumn searches for this same grey, #666666, to darken it on coloured
        // rows.
        name.markupOrText(scorer[1].text()).text(" ").openFont({0x666666, 11}).raw(serviceMarkup(scorer[3].text()));
        rows.append(Value::record({
            {"id", scorer[0].text()},
            {"scorer", name.str()},
            {"detail0", ""},
            {"detail1", ""},
            {"total", ""},
        }));
    }
    for (const std::string& group : textsOf(_totalKeys)) {
        // The statistics are asked for a group's entry by this key, the "_" included. The row also
        // keeps the matchup's code, because updateTotalRow is not passed it and needs it to find
        // the matchup's points.
        rows.append(Value::record({
            {"key", "_" + group},
            {"code", code},
            {"detail0", _scoringCategoryMap[group]["name"].text()},
            {"detail1", ""},
            {"total", boldPoints("0")},
        }));
    }
    return rows;
}

void LiveScoringStatsPeriodRequest::updateLiveDetail(std::string_view teamId, const Value& liveDetailData) const
{
    for (const auto& [part, place] : {std::pair(LiveStatistics::ACTIVE, 1), std::pair(LiveStatistics::BENCH, 3)}) {
        for (const Value& row : liveDetailData[place]) {
            if (isTotalRow(row))
                updateTotalRow(row, teamId, part);
            else
                updateScorerRow(row, teamId, part);
        }
    }
}

void LiveScoringStatsPeriodRequest::updateScorerRow(const Value& row, std::string_view teamId,
                                                    std::string_view part) const
{
    const std::string id = row["id"].text();
    if (const Value status = _view.statistics.gameStatus(teamId, part, id); !status.isNone())
        row.set("detail0", gameText(status.text()));
    showEntry(row, _view.statistics.entry(teamId, part, id));
}

void LiveScoringStatsPeriodRequest::updateTotalRow(const Value& row, std::string_view teamId,
                                                   std::string_view part) const
{
    const std::string key = row["key"].text();
    const Value entry = _view.statistics.entry(teamId, part, key);
    if (entry.isNone())
        return;

    showEntry(row, entry);
    if (!_view.matchupMap.isRecord())
        return;

    // The matchup's points replace the total that showEntry has just set, so this must come after
    // it. Bench totals are blanked here; without a matchup map the entry's own total stands for
    // both parts.
    const std::string points = matchupPoints(teamId, row["code"].text(), key);
    row.set("total", part == LiveStatistics::ACTIVE ? boldPoints(points.empty() ? "0" : points) : "");
}

Value LiveScoringStatsPeriodRequest::toTwoColumns(const Value& detailLeft, const Value& detailRight) const
{
    Value rows = Value::list();
    while (rows.size() < std::max(detailLeft.size(), detailRight.size()))
        rows.append(Value::record({{"$lines", true}}));

    const bool paired = detailRight.isList();
    fillColumn(rows, detailLeft, paired ? LEFT_COLUMN : ONLY_COLUMN);
    if (paired)
        fillColumn(rows, detailRight, RIGHT_COLUMN);
    return rows;
}

// Fills one team's keys in two passes, scorers from the top and totals from the bottom. With 5
// rows and a detail of 2 scorers and 1 total, places 0 and 1 get the scorers, the first pass
// leaves 2 to 4 blank, and the total lands in place 4.
void LiveScoringStatsPeriodRequest::fillColumn(const Value& rows, const Value& detail, const Column& column) const
{
    for (int place = 0; place < rows.size(); ++place) {
        const Value source = isTotalRow(detail[place]) ? Value() : detail[place];
        // This writes into the detail's own row, not a copy, so the "0" stays there until an
        // update brings points.
        if (source.has("scorer") && source["total"].text().empty() && showPlayerZeros())
            source.set("total", boldPoints("0"));

        const Value row = rows[place];
        std::string text =
            detailText(source["scorer"].text(), {source["detail0"].text(), source["detail1"].text(), ""});
        // The status comes from the latest reply alone, so a scorer it no longer lists has no
        // colour when the rows are next built.
        const Value status = _idToColourMap[_data["scorerStatusMap"][source["id"].text()].text()];
        if (!status["color"].text().empty()) {
            row.set(column.colour, statusColour(status));
            text = replaceAll(text, "#666666", "#333333");
        }
        row.set(column.detail, text).set(column.total, source["total"].text()).set(column.id, source["id"].text());
    }

    // Both columns end with their totals, so that a shorter team has its blank rows above them.
    for (int fromEnd = 1; isTotalRow(detail[detail.size() - fromEnd]); ++fromEnd) {
        const Value source = detail[detail.size() - fromEnd];
        const std::string title = Markup().bold(source["detail0"].text() + ":").str();

        const Value row = rows[rows.size() - fromEnd];
        row.set(column.detail, detailText(title, {"", source["detail1"].text(), ""}))
            .set(column.total, source["total"]);
        row.set("$colour", TOTAL_COLOUR).set("$highlight", false);
    }
}

Value LiveScoringStatsPeriodRequest::oneColumnColourLegend() const
{
    return colourLegend({ONLY_COLUMN});
}

Value LiveScoringStatsPeriodRequest::twoColumnColourLegend() const
{
    return colourLegend({LEFT_COLUMN, RIGHT_COLUMN});
}

// Deals the statuses out from left to right and then down: three statuses in two columns make two
// rows, the second with its right half unfilled.
Value LiveScoringStatsPeriodRequest::colourLegend(const std::vector<Column>& columns) const
{
    Value rows = Value::list();
    std::size_t next = 0;
    for (const std::string& id : textsOf(_view.statusColorLegend)) {
        const Value status = _idToColourMap[id];
        // An id without a colour record is passed over before the column advances, so it leaves no
        // gap.
        if (!status.isRecord())
            continue;
        if (next == 0)
            rows.append(Value::record({{"$highlight", false}}));

        const Value row = rows[rows.size() - 1];
        row.set(columns[next].detail,
                inFont(CONDENSED, Colour::BLACK, 13).text(shownPart(status["name"].text())).str());
        row.set(columns[next].colour, statusColour(status));
        next = (next + 1) % columns.size();
    }
    return rows;
}

}  // namespace model

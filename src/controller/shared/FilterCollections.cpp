/*
 * Turns the latest reply of a request into a list of records, one for each filter, which the
 * filter page shows and from which later requests take their parameters. An update method gathers
 * its records, adds those that depend on the reply, and ends in `define`, which adds the reset
 * row, keeps the list under its name and hands it to `FilterPages`. Records are shared, not
 * copied, so a change made through `record` reaches the stored collection. The roster's timeframe
 * and its days to go back depend on each other, and are fitted together once the collection has
 * been stored.
 */
#include "controller/shared/FilterCollections.h"

#include "base/Markup.h"
#include "base/Number.h"
#include "model/Replies.h"
#include "model/RichText.h"
#include "model/players/PlayersRequest.h"
#include "model/players/TeamRosterRequest.h"
#include "model/scoring/LiveScoringStatsPeriodRequest.h"
#include "theme/Styles.h"
#include "views/filters/FilterPages.h"
#include "views/shell/SlideOutNavigation.h"

namespace controller {

namespace {

constexpr int NO_HEADING_ROW = -1;

/// The timeframe that goes with a number of days to go back, as a key: choices are keyed by their position from 1.
constexpr std::string_view LAST_DAYS = "5";

// The label, the parameter and the choices are in every record; `more` holds what only some
// filters have, such as the current key, value or index.
Value filter(std::string_view label, std::string_view parameter, const Value& choices,
             std::initializer_list<Value::Member> more = {})
{
    Value record = Value::record({{"label", label}, {"parameter", parameter}, {"data", listCopy(choices)}});
    for (const auto& [name, value] : more) {
        // A member without a value is left out altogether, so that callers can pass on whatever
        // the reply holds without testing it first.
        if (!value.isNone())
            record.set(name, value);
    }
    return record;
}

Value seasonFilter(const StatisticsRequest& request)
{
    // These choices carry their key under "code", which the record has to name.
    return filter("Season", "seasonOrProjection", request.seasonOrProjections(),
                  {{"keyField", "code"},
                   {"key", request.response0Data()["displayedSeasonOrProjection"]},
                   {"value", request.seasonOrProjection()}});
}

Value timeframeFilter(const StatisticsRequest& request)
{
    return filter("Timeframe", "timeframeType", request.statisticsTimeframeTypes(),
                  {{"key", request.response0Data()["displayedTimeframeType"]}, {"value", request.timeframeType()}});
}

Value statsFilter(const TeamRosterRequest& roster, bool full)
{
    // The reply's position counts from 0 and the keys from 1: position 2 gives the key "3" and the
    // index 2.
    const int index = roster.displayedStatsType();
    return filter("Stats", "statsType", roster.statsTypes(full), {{"key", numberText(index + 1.0)}, {"index", index}});
}

/// The reply shows which days it goes back, so that a choice made on the page holds for every page and refresh after
/// it; the period that it excludes then has none, as on the page.
void addGoBackDays(const Value& filters, std::string_view parameter, const Value& choices, int index,
                   std::string_view excluded)
{
    if (choices.isNone())
        return;
    const Value days = choices[index]["key"];
    // The record joins the list even when no days are chosen, but then has no key, and that is how
    // `fitRosterTimeframe` tells that no days are in force.
    filters.append(filter("Go Back # Days", parameter, choices,
                          {{"index", index}, {"exclude", excluded}, {"key", days.flag() ? days : Value()}}));
    if (!days.flag())
        return;
    // The excluded record has to be in the list already. With days in force it loses its value,
    // and an index of -1 with an empty key marks that nothing is chosen in it.
    for (const Value& record : filters) {
        if (record["parameter"].text() == excluded)
            record.remove("value").set("index", -1).set("key", "");
    }
}

/// While an exchange asks for the player to drop, the roster to choose him from is the team's own: another team's
/// players are not the team's to drop.
Value teamChoices(const TeamRosterRequest& roster, const Team& team)
{
    if (SlideOutNavigation::mode() != SlideOutNavigation::DROP_PLAYER_MODE)
        return roster.fantasyTeams();

    // The list stays empty when the reply does not name the team.
    const Value own = Value::list();
    for (const Value& choice : roster.fantasyTeams()) {
        if (choice["key"].text() == team.id)
            own.append(choice);
    }
    return own;
}

}  // namespace

void FilterCollections::updatePlayersFilters(const PlayersRequest& players)
{
    const Value reply = players.response0Data();
    const Value periods = Value::listOf(players.periodList());
    const Value filters = Value::list({
        filter("Position/Group", "positionOrGroup", players.posOrGroupList(),
               {{"key", players.selectedPosOrGroup()}, {"value", players.selectedPosOrGroupValue()}}),
        filter("Sort", "sort", players.sortOptions(),
               {{"labelField", "object1"}, {"keyField", "object2"}, {"key", players.selectedSort()}}),
        filter("Team/Status", "statusOrTeamFilter", players.statusOrTeamList(),
               {{"key", players.selectedStatusOrTeam()},
                {"value", players.selectedStatusOrTeamValue()},
                {"grouped", true}}),
        filter("Categories", "scoringCategoryType", players.scoringCategoryTypes(),
               {{"labelField", "value"}, {"key", reply["displayedScoringCategoryType"]}}),
        seasonFilter(players),
        timeframeFilter(players),
        filter("Period", "transactionPeriod", periods,
               {{"key", reply["displayedTransactionPeriod"]},
                {"value", periods[players.periodIndex()]},
                {"index", players.periodIndex()},
                {"exclude", "goBackDays"}}),
    });
    // Comes after the list is built, because days in force clear the record of "transactionPeriod"
    // in it.
    addGoBackDays(filters, "goBackDays", players.goBackDays(), players.goBackDaysIndex(), "transactionPeriod");
    // This filter exists only when the reply brings a list of choices for it.
    if (reply["miscDisplayTypes"].isList()) {
        filters.append(filter("Miscellaneous", "miscDisplayType", reply["miscDisplayTypes"],
                              {{"labelField", "value"}, {"key", reply["displayedMiscDisplayType"]}}));
    }
    define(PLAYERS, filters);
}

void FilterCollections::updateTeamRosterFilters(const TeamRosterRequest& roster)
{
    const Team& team = _context->league.team;
    const Value timeframe = timeframeFilter(roster);
    // The keys count from 1, so the key "3" becomes the index 2.
    timeframe.set("index", wholeNumber(timeframe["key"]) - 1.0);

    // The order matters: `LINEUP_PERIOD_INDEX` expects the period at position 5, after view type,
    // team, stats, season and timeframe. A record put in before it would shift it; the later ones
    // are appended behind.
    const Value filters = Value::list({
        viewTypeFilter(roster),
        filter("Team", "teamId", teamChoices(roster, team),
               {{"labelField", "value"}, {"key", team.id}, {"value", literalLabel(team.name)}}),
        statsFilter(roster, true),
        seasonFilter(roster),
        timeframe,
        filter("Lineup Period", "period", Value::listOf(roster.periodList()),
               {{"key", roster.displayedPeriod()},
                {"value", roster.period()},
                {"index", roster.periodIndex()},
                {"exclude", "numDays"}}),
    });
    addDaysAndCategories(filters, roster);
    define(TEAM_ROSTER, filters);
    // Has to follow `define`, since it looks the records up in the stored collection.
    fitRosterTimeframe();
}

// There is neither a timeframe nor a lineup period here, so days to go back find no record to
// clear.
void FilterCollections::updateProposeTradeFilters(const TeamRosterRequest& roster)
{
    const Value filters = Value::list({viewTypeFilter(roster), statsFilter(roster, false), seasonFilter(roster)});
    addDaysAndCategories(filters, roster);
    define(PROPOSE_TRADE, filters);
}

void FilterCollections::updateLiveScoringFilters(const LiveScoringStatsPeriodRequest& live)
{
    const Value filters = Value::list();
    if (live.hasViewTypeFilter()) {
        const auto viewTypes = _context->maps.liveScoringViewType;
        filters.append(filter("ViewType", "viewType", viewTypes->categories(live.viewTypeIds()),
                              {{"key", live.viewType()}, {"value", viewTypes->map()[live.viewType()]["name"]}}));
    }
    // One of the two follows the view type: a period or a date. Another view type gets neither.
    if (live.viewType() == BY_PERIOD) {
        filters.append(filter(
            "Lineup Period", "period", Value::listOf(live.periodList()),
            {{"key", numberText(live.periodIndex() + 1.0)}, {"value", live.period()}, {"index", live.periodIndex()}}));
    } else if (live.viewType() == BY_DATE) {
        filters.append(filter("Date", "date", live.datesList(),
                              {{"key", live.dateKey()}, {"value", live.date()}, {"index", live.dateIndex()}}));
    }
    define(LIVE_SCORING, filters);
}

bool FilterCollections::changed(std::string_view name) const
{
    // `resetFilters` empties only the map here and does not tell `FilterPages`, so a collection
    // that no longer counts has to be ruled out first.
    return defined(name) && FilterPages::changed(name);
}

Value FilterCollections::record(std::string_view name, std::string_view parameter) const
{
    const auto found = _collections.find(name);
    if (found == _collections.end())
        return {};
    for (const Value& record : found->second) {
        if (record["parameter"].text() == parameter)
            return record;
    }
    return {};
}

// For example, the timeframe "2" is in force when days are chosen: "2" is saved, and the record
// gets the key "5" and the index 4. Once the days are taken back, the key is "2" again and the
// index 1. When the two already agree nothing changes, so calling it again does no harm.
void FilterCollections::fitRosterTimeframe()
{
    const Value timeframe = record(TEAM_ROSTER, "timeframeType");
    if (timeframe.isNone())
        return;
    const bool goingBack = record(TEAM_ROSTER, "numDays")["key"].flag();
    const std::string key = timeframe["key"].text();
    const auto choose = [&](const std::string& chosen) {
        // The page then shows the choice at the index.
        timeframe.remove("value").set("key", chosen).set("index", chosen.empty() ? -1.0 : wholeNumber(chosen) - 1.0);
    };
    if (goingBack && key != LAST_DAYS) {
        // Reached only while the key is not yet that of the days, so a repeated call cannot
        // overwrite the saved timeframe with "5".
        _saveTimeframeType = key;
        choose(std::string(LAST_DAYS));
    } else if (!goingBack && key == LAST_DAYS) {
        // With nothing saved, the key becomes empty and the index -1: no timeframe is chosen.
        choose(_saveTimeframeType);
    }
}

void FilterCollections::forgetLeague()
{
    resetFilters();
    // `resetFilters` leaves the saved timeframe alone, and it would otherwise be put back in the
    // next league's roster.
    _saveTimeframeType.clear();
}

Value FilterCollections::viewTypeFilter(const TeamRosterRequest& roster) const
{
    const ViewType& viewType = _context->league.viewType;
    // The current choice comes from the open league, the reply only says which view types there
    // are.
    return filter("ViewType", "viewType", _context->maps.rosterViewType->categories(roster.teamRosterViewTypeIds()),
                  {{"key", viewType.key}, {"value", viewType.label}});
}

void FilterCollections::addDaysAndCategories(const Value& filters, const TeamRosterRequest& roster) const
{
    addGoBackDays(filters, "numDays", roster.goBackDaysData(), roster.goBackDaysIndex(), "period");
    filters.append(filter("Categories", "scoringCategoryType",
                          _context->maps.statsScoringCategory->categories(roster.scoringCategoryTypes())));
}

void FilterCollections::define(std::string_view name, const Value& filters)
{
    // Added last, so callers must have completed the list by now. This row has no parameter, which
    // sets it apart from the filters.
    filters.append(Value::record({{"label", Markup().raw(Styles::LIGHT).bold("Reset All Filters").str()}}));
    _collections[std::string(name)] = filters;
    FilterPages::define(name, FilterPages::FILTER_MODE, filters, false, NO_HEADING_ROW, name == PLAYERS);
}

}  // namespace controller

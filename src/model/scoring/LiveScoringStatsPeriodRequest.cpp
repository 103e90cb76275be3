/*
 * Asks for a league's live scores, folds the replies into the kept view, and answers from it which
 * dates and periods can be chosen and which are shown. A new view empties that state and takes a
 * client id from its reply; refreshes then send the id back. updateData takes in a valid reply,
 * and announce reports whether it answered a new view or a refresh. The rows themselves are built
 * elsewhere from the state kept here.
 */
#include "model/scoring/LiveScoringStatsPeriodRequest.h"

#include "base/Json.h"
#include "base/Number.h"
#include "base/Text.h"
#include "model/Replies.h"
#include "model/transport/ServerRequestQueue.h"

#include <fmt/format.h>

namespace model {

namespace {

constexpr std::string_view NEW_VIEW_ID = "newView";
constexpr std::string_view REFRESH_ID = "refresh";

/// A period's name of more words than this is a range of two dates, of which the heading shows the days.
constexpr std::size_t LONGEST_SHORT_NAME = 7;

// A missing or empty list keeps the earlier choices, so a reply cannot empty them; that happens
// when the whole view is cleared.
void refreshList(Value& kept, const Value& sent)
{
    if (sent.isList() && !sent.empty())
        kept = sent;
}

}  // namespace

void LiveScoringStatsPeriodRequest::construct(ServerRequestQueue* serverRequestQueue, int seconds)
{
    LiveScoringRequest::construct(serverRequestQueue, seconds);
    _method = REFRESH_LIVE_SCORING_STATS_PERIOD;
    body(requestString("XX"));
}

void LiveScoringStatsPeriodRequest::setMaps(const Value& leagueToSportIdMap, const Value& scoringCategoryMap,
                                            const Value& sportsMap, const Value& generalSportsMap,
                                            const Value& teamLogoIdMap)
{
    _leagueToSportIdMap = leagueToSportIdMap;
    _scoringCategoryMap = scoringCategoryMap;
    _sportsMap = sportsMap;
    _generalSportsMap = generalSportsMap;
    _teamLogoIdMap = teamLogoIdMap;
}

void LiveScoringStatsPeriodRequest::liveScoringStatsPeriodRequest(std::string_view leagueId, bool newView,
                                                                  std::string_view parameters,
                                                                  const Value& idToColourMap)
{
    refresh(_idToColourMap, idToColourMap);
    _leagueId = leagueId;

    if (newView)
        startAfresh();

    JsonMembers members;
    // A refresh without an open view is sent as a new view too, since there is no client id to
    // name, yet it keeps REFRESH_ID and so is announced as a refresh. Earlier sends are disowned
    // before the view is emptied, so that their replies cannot fill it with old data.
    if (newView || _view.clientId.empty()) {
        disownEarlierSends();
        _view = {};
        members.add("newView", true).spliceJson(parameters);
    } else {
        members.add("newView", false).add("cId", _view.clientId);
        if (!_detailTeamId.empty())
            members.add("teamId", _detailTeamId);
        members.spliceJson(refreshParameters(parameters));
    }
    newRequest(REFRESH_LIVE_SCORING_STATS_PERIOD, members.str(), leagueId, newView ? NEW_VIEW_ID : REFRESH_ID);
    _group->enable();
}

// What the caller gives wins: view type, date and period are added just where it lacks them, and
// the last two only when known.
std::string LiveScoringStatsPeriodRequest::refreshParameters(std::string_view given) const
{
    JsonMembers members;
    members.spliceJson(given);
    if (!extractParameter(given, "viewType"))
        members.add("viewType", _viewType);

    std::pair<std::string_view, std::string_view> times[] = {{"date", _view.date}, {"period", _view.period}};
    if (given.empty())
        std::swap(times[0], times[1]);
    for (const auto& [key, value] : times) {
        if (!value.empty() && !extractParameter(given, key))
            members.add(key, value);
    }
    return members.str();
}

void LiveScoringStatsPeriodRequest::pollDue()
{
    // A poll would replace the view that is on its way with one that lacks the member's filters.
    const auto queue = serverRequestQueue();
    if (!_view.clientId.empty() || !queue || !queue->holds(this))
        LiveScoringRequest::pollDue();
}

void LiveScoringStatsPeriodRequest::updateData(std::string_view value)
{
    LiveScoringRequest::updateData(value);
    if (!valid())
        return;

    _data = response0Data();
    // Must come before the merge, which is told whether the view has a matchup map, because this
    // call stores that map.
    readView();
    _view.statistics.merge(_data["statsPerTeam"], _view.matchupMap.isRecord());
}

void LiveScoringStatsPeriodRequest::readView()
{
    refreshList(_view.periods, _data["periods"]);
    refreshList(_view.dates, _data["dates"]);
    refresh(_view.viewTypeIds, _data["viewTypeIds"]);
    refresh(_view.orderedTeamIds, _data["orderedTeamIds"]);
    refresh(_view.matchups, _data["matchups"]);
    refresh(_view.matchupMap, _data["matchupMap"]);
    refresh(_view.statusColorLegend, _data["statusColorLegend"]);
    refresh(_totalKeys, _data["scoringCategoryGroups"]);

    // A client id marks a reply that opened a view. Its payload is kept apart, because names,
    // scorers and labels are still read from it after _data has moved on to a refresh.
    if (!_data["clientId"].isNone()) {
        _opening = _data;
        _view.clientId = _data["clientId"].text();
        _viewType = _data["viewType"].text();
    }
    if (const Value period = _data["period"]; !period.text().empty()) {
        _view.period = period.text();
        _periodIndex = placeOf(period);
    }
    if (!_data["date"].isNone())
        _view.date = _data["date"].text();
    // Repeated for each valid reply, as the list or the date may have changed. If no date matches,
    // the index keeps its old value.
    for (int index = 0; index < _view.dates.size(); ++index) {
        if (_view.dates[index]["object1"].text() == _view.date)
            _dateIndex = index;
    }
}

void LiveScoringStatsPeriodRequest::announce()
{
    // Both values are read before the base class announces, so that the event still describes this
    // reply if a listener reuses the request meanwhile.
    const bool answered = _jsonResponse["responses"][0].isRecord();
    const std::string_view event = msgId() == REFRESH_ID ? REFRESH_LIVE_VIEW_LOADED : NEW_LIVE_VIEW_LOADED;

    LiveScoringRequest::announce();
    if (answered)
        dispatchEvent(event);
}

// Dropping the view drops its client id, so the next request opens a new view even when a refresh
// is asked for. The view type and the two indices stay.
void LiveScoringStatsPeriodRequest::forgetReply()
{
    LiveScoringRequest::forgetReply();
    _view = {};
    _opening = _data = _totalKeys = {};
    _detailTeamId.clear();
}

Value LiveScoringStatsPeriodRequest::viewTypeIds() const
{
    return textRow(_view.viewTypeIds);
}

std::vector<std::string> LiveScoringStatsPeriodRequest::periodList() const
{
    std::vector<std::string> names;
    for (const Value& period : _view.periods)
        names.push_back(period["object1"].text() + " " + period["object2"].text());
    return names;
}

std::string LiveScoringStatsPeriodRequest::period() const
{
    return elementOr(periodList(), _periodIndex);
}

Value LiveScoringStatsPeriodRequest::datesList() const
{
    Value choices = Value::list();
    for (const Value& date : _view.dates)
        choices.append(option(date["object2"].text(), date["object1"].text()));
    return choices;
}

std::string LiveScoringStatsPeriodRequest::date() const
{
    const Value current = _view.dates[_dateIndex];
    return current.isNone() ? "_" : current["object2"].text();
}

std::string LiveScoringStatsPeriodRequest::dateKey() const
{
    return _view.dates[_dateIndex]["object1"].text();
}

std::string LiveScoringStatsPeriodRequest::heading() const
{
    if (!_view.dates.empty())
        return "(" + shownPart(date()) + ")";

    const std::string name = shownPart(period());
    if (name.empty())
        return "";

    const std::vector<std::string> words = split(name, " ");
    // More than 7 words means that words[7] exists. "From Sat Mar 7 to Fri Mar 13" at index 0
    // gives "1 (Mar 7 - Mar 13)".
    if (words.size() > LONGEST_SHORT_NAME)
        return fmt::format("{} ({} {} - {} {})", _periodIndex + 1, words[2], words[3], words[6], words[7]);
    return fmt::format("{} ({} {})", _periodIndex + 1, _periodIndex, name);
}

bool LiveScoringStatsPeriodRequest::showPlayerZeros() const
{
    return _opening["showPlayerZeros"] != Value(false);
}

}  // namespace model

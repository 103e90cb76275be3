/*
 * Keeps the live scores current by polling and shows them as a summary of matchups or as the
 * detail of one. Requests are of two kinds, a new view and a refresh of the open one, and each has
 * its own reply handler: the first rebuilds what is shown, the second updates it. The chosen
 * matchup and its two details outlast a reply, so an open detail can be refreshed or opened again.
 * The league home's reply supplies the team logos and the member's own team ids.
 */
#include "controller/league/LiveScoringFlow.h"

#include "controller/league/LeagueHomeFlow.h"
#include "controller/shared/FilterCollections.h"
#include "model/RichText.h"
#include "views/filters/FilterPages.h"
#include "views/roster/PlayerProfile.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/Pages.h"
#include "zorcomponents/pages/UIPages.h"

namespace controller {

namespace {

using Request = LiveScoringStatsPeriodRequest;

constexpr int POLLING_SECONDS = 20;

// Where a detail keeps its rows.
constexpr int ACTIVE_ROWS = 1;
// These are positions within a value from liveDetail(), not within the longer list that
// showLiveData() builds.
constexpr int BENCH_ROWS = 3;

/// Polling must not outlive the Scoring tab.
bool stillWanted()
{
    // The check also acts: whichever handler asks first after the member has left live scoring
    // ends the polling.
    if (!LiveScoring::isLiveScoring())
        LiveScoringRequest::stopPolling();
    return LiveScoring::isLiveScoring();
}

}  // namespace

// The first two events bring replies to show; the other two, the polling tick and the app's
// return, lead to a new request.
void LiveScoringFlow::construct(Context* context, FilterCollections* filters, LeagueHomeFlow* home)
{
    Flow::construct(context);
    _filters = filters;
    _home = home;
    _request = make<Request>(context->queue, POLLING_SECONDS);
    _request->addEventListener(Request::NEW_LIVE_VIEW_LOADED, this, &LiveScoringFlow::newLiveScoringStatsPeriod);
    _request->addEventListener(Request::REFRESH_LIVE_VIEW_LOADED, this,
                               &LiveScoringFlow::refreshLiveScoringStatsPeriod);
    _request->addEventListener(Request::REFRESH_LIVE_SCORING, this, &LiveScoringFlow::doUpdateLiveScoringStatsPeriod);
    _request->addEventListener(Request::APP_ACTIVATED, this, &LiveScoringFlow::appReactivated);
}

void LiveScoringFlow::forgetLeague()
{
    _request->forgetReply();
    // With no matchup held, a later refresh skips the detail altogether.
    _detail.reset();
    _liveDetailLeft = {};
    _liveDetailRight = {};
}

void LiveScoringFlow::readyNewView(bool newView)
{
    // Until the filters have been defined there are no choices to read, and the view is asked for
    // with empty parameters.
    const bool filtered = _filters->defined(FilterCollections::LIVE_SCORING);
    _request->liveScoringStatsPeriodRequest(
        _context->league.id, newView, filtered ? FilterPages::parametersAdjusted(FilterCollections::LIVE_SCORING) : "",
        _context->maps.scorerEventStatus->map());
}

void LiveScoringFlow::requestLiveScoringStatsPeriod()
{
    // A detail on show stays the matchup that the member chose, wherever the new view lists it.
    if (!LiveScoring::isDetail())
        backToLiveSummary();
    readyNewView();
    LiveScoring::buttonsVisible(true);
    LiveScoring::setHeading();
    _context->sendAndWait(_request);
}

void LiveScoringFlow::appReactivated()
{
    // The app may come back on another tab; polling is then stopped and nothing is sent.
    if (!stillWanted())
        return;

    readyNewView();
    _context->send(_request);
}

void LiveScoringFlow::doUpdateLiveScoringStatsPeriod()
{
    // A new view that is still waiting in the queue must not be turned into a refresh.
    if (!stillWanted() || _context->queue->holds(_request))
        return;

    // After a new view has failed there is no view to refresh: the one the member chose is asked for again, as a
    // poll, which goes on with the run of failures.
    if (_request->viewOpen())
        _request->liveScoringStatsPeriodRequest(_context->league.id);
    else
        readyNewView(false);
    _context->send(_request);
}

// The maps are handed over before the tab is checked, so the request has them even when the
// handler then stops. Both reply handlers must call this before they read rows.
bool LiveScoringFlow::acceptReply()
{
    const ReferenceMaps& maps = _context->maps;
    _request->setMaps(maps.leagueToSportId, maps.scoringCategory->map(), maps.sport->map(), maps.generalSport->map(),
                      _home->reply().teamLogoIdMap());
    return stillWanted();
}

Value LiveScoringFlow::summary(bool newView) const
{
    return _request->liveSummary(newView, _home->reply().ownTeamIds());
}

void LiveScoringFlow::newLiveScoringStatsPeriod()
{
    if (!acceptReply())
        return;
    // A message that there are no matchups takes the place of the whole view, so neither the
    // summary nor an open detail is touched.
    if (const std::string message = _request->response0Data()["noMatchupsMsg"].text(); !message.empty())
        return _context->messages->popUpMessage(serviceMarkup(message));
    if (PlayerProfile::isPlayerProfile()) {
        keepSummaryForReturn();
        return LiveScoring::buttonsVisible(false);
    }

    const Value rows = summary(true);
    if (rows.isNone())
        return;

    LiveScoring::summaryData(rows);
    LiveScoring::smallText(_request->heading());
    // The matchup already open wins over the row tapped last, which only serves when none is held.
    if (LiveScoring::isDetail())
        openDetail(_detail.value_or(tappedMatchup()));
    // An open filter page is drawn again, since the new reply may change what it offers.
    if (Pages::pages()->pageNumber() == Pages::FILTERS)
        showFilter();
}

void LiveScoringFlow::refreshLiveScoringStatsPeriod()
{
    if (!acceptReply())
        return;

    // The views that are out of sight are kept current too, for the member may return to them at any time.
    if (_detail) {
        _request->updateLiveDetail(_detail->teamId, _liveDetailLeft);
        // A team without an opponent has no right-hand detail, and there is nothing to update for
        // it.
        if (!_liveDetailRight.isNone())
            _request->updateLiveDetail(_detail->matchId, _liveDetailRight);
        showLiveData(false);
    }
    if (PlayerProfile::isPlayerProfile())
        keepSummaryForReturn();
    else if (const Value rows = summary(false); !rows.isNone())
        LiveScoring::refreshSummaryData(rows);
}

void LiveScoringFlow::keepSummaryForReturn() const
{
    // The rows are asked for as a new view even during a refresh, because the summary is to be
    // filled afresh on the return.
    if (const Value rows = summary(true); !rows.isNone())
        LiveScoring::keepSummaryData(rows);
}

LiveScoringFlow::Detail LiveScoringFlow::tappedMatchup()
{
    return {LiveScoring::teamId(), LiveScoring::matchId(), LiveScoring::code()};
}

void LiveScoringFlow::liveScoringTeamChosen()
{
    openDetail(tappedMatchup());
}

void LiveScoringFlow::openDetail(const Detail& detail)
{
    // A row that names no team opens nothing, and the matchup held before stays as it is.
    if (detail.teamId.empty())
        return;

    _detail = detail;
    LiveScoring::goToDetail();
    _liveDetailLeft = _request->liveDetail(detail.teamId, detail.code);
    // An empty matchId leaves the right side none, and showLiveData() takes that as the sign for
    // one column.
    _liveDetailRight = detail.matchId.empty() ? Value() : _request->liveDetail(detail.matchId, detail.code);
    showLiveData(true);
    // The request is told which detail is open by the matchup's code, although the method speaks
    // of a team id; backToLiveSummary() clears it with "".
    _request->detailTeamId(detail.code);
}

void LiveScoringFlow::backToLiveSummary()
{
    _detail.reset();
    _request->detailTeamId("");
}

// Needs an open matchup, since the heading is read through _detail without a check. The flag is
// true when a detail is opened and false when a poll updates it.
void LiveScoringFlow::showLiveData(bool isNew) const
{
    const auto rows = [this](int part) {
        return _request->toTwoColumns(_liveDetailLeft[part], _liveDetailRight[part]);
    };
    // The list runs in pairs of a title and its content: the heading under an empty title, then
    // the active rows, then the bench. A legend adds a fourth pair, which makes eight entries
    // instead of six.
    const Value groups = Value::list({"", _request->detailHeading(_detail->code), LiveStatistics::ACTIVE,
                                      rows(ACTIVE_ROWS), LiveStatistics::BENCH, rows(BENCH_ROWS)});

    const bool columns = !_liveDetailRight.isNone();
    const Value legend = columns ? _request->twoColumnColourLegend() : _request->oneColumnColourLegend();
    if (!legend.empty())
        groups.append("COLOR LEGEND").append(legend);
    LiveScoring::setDetailData(groups, columns, isNew);
}

void LiveScoringFlow::showFilter()
{
    // The filters are brought up to date from the latest reply before the page draws them.
    _filters->updateLiveScoringFilters(*_request);
    FilterPages::display(FilterCollections::LIVE_SCORING);
}

}  // namespace controller

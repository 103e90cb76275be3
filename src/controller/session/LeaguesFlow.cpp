#include "controller/session/LeaguesFlow.h"

#include "base/PlainText.h"
#include "controller/league/LeagueHomeFlow.h"
#include "model/Replies.h"
#include "model/league/CookieRequest.h"
#include "model/league/LeagueHistoryRequest.h"
#include "views/data/DataGrids.h"
#include "views/entry/LeagueMenu.h"
#include "views/entry/Login.h"
#include "views/messages/LeagueHistory.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "views/shell/SubMenu.h"
#include "zorcomponents/lists/UIDividedList.h"
#include "zorcomponents/pages/UIPages.h"

#include <utility>

namespace controller {

namespace {

constexpr int TRANSACTIONS_MENU_ID = 1035;

std::string memberOr(const Value& row, std::string_view member, const std::string& fallback)
{
    return row[member].isNone() ? fallback : row[member].text();
}

/// The label of a past league ends with its name in a font element of its own.
std::string pastLeagueName(const std::string& label)
{
    constexpr std::string_view TAG_END = "\">";
    const std::size_t at = label.rfind(TAG_END);
    if (at == std::string::npos || !label.ends_with("</font>"))
        return plainText(label);
    return withoutMarkup("<font>" + label.substr(at + TAG_END.size()));
}

}  // namespace

void LeaguesFlow::construct(Context* context, LeagueHomeFlow* home)
{
    Flow::construct(context);
    _home = home;
    _leagueHistoryRequest = make<LeagueHistoryRequest>(context->queue);
    _leagueHistoryRequest->addEventListener(ServerRequest::DATA_UPDATED, this, &LeaguesFlow::leagueHistoryUpdate);
    context->queue->addEventListener(ServerRequest::REQUEST_ERROR, this, &LeaguesFlow::requestFailed);
}

void LeaguesFlow::showLeagues(const LoginRequest& reply)
{
    _sports = reply.response0Data()["leagues"];
    _leagueRows = reply.leagues();
    LeagueMenu::data(_leagueRows);
}

void LeaguesFlow::forgetLeagues()
{
    _sports = {};
    _leagueRows = Value::list();
    _leagueListRequest = nullptr;
    LeagueMenu::data(Value::list());
}

void LeaguesFlow::forgetLeague()
{
    _leagueHistoryRequest->forgetReply();
    _awaitingHistory = false;
    _leagueListRequest = nullptr;
}

void LeaguesFlow::refreshLeagues()
{
    LeagueMenu::setHeading();
    LiveScoring::buttonsVisible(false);
    DataGrids::pageinatedResultSet(Value::record({{"pageNumber", 1}}));

    const auto request =
        make<CookieRequest>(_context->queue, Login::cookie().value_or(""), Login::cookieHost().value_or(""));
    request->addEventListener(ServerRequest::DATA_UPDATED, this, &LeaguesFlow::leaguesLoaded);
    _leagueListRequest = request;
    _context->sendAndWait(request);
}

void LeaguesFlow::leaguesLoaded(const Event& event)
{
    _leagueListRequest = nullptr;
    showLeagues(*event.target<LoginRequest>());
}

void LeaguesFlow::leagueSelected()
{
    if (SlideOutNavigation::mode() == SlideOutNavigation::LEAGUE_HISTORY_MODE)
        return pastLeagueSelected();

    const Value row = LeagueMenu::leaguesList()->row();
    if (row["logout"].flag())
        return Login::logout();
    if (row["notYet"].flag())
        return leagueHistory();

    doLeagueSelected({
        .leagueId = memberOr(row, "leagueId", _context->league.id),
        .sportId = row["sportId"].text(),
        .name = plainText(row["label"].text()),
        .teamName = plainText(row["subtitle"].text()),
        .sport = row["sport"].text(),
    });
}

void LeaguesFlow::pastLeagueSelected()
{
    const Value row = LeagueHistory::row();
    if (row.isNone())
        return;

    const std::string sportId = memberOr(row, "sportId", _context->league.sportId);
    doLeagueSelected({
        .leagueId = memberOr(row, "leagueId", _context->league.id),
        .sportId = sportId,
        .name = pastLeagueName(row["label"].text()),
        .teamName = "",
        .sport = findBy(_sports, "sportId", sportId)["sport"].text(),
    });
}

void LeaguesFlow::selectFirstLeague(const LoginRequest& reply)
{
    const Value sport = reply.response0Data()["leagues"][0];
    const Value league = sport["leaguesTeams"][0];
    doLeagueSelected({
        .leagueId = league["leagueId"].text(),
        .sportId = sport["sportId"].text(),
        .name = league["league"].text(),
        .teamName = league["team"].text(),
        .sport = sport["sport"].text(),
    });
}

void LeaguesFlow::doLeagueSelected(const Choice& choice)
{
    if (choice.leagueId.empty() || choice.sportId.empty())
        return;

    _context->leaveLeague();
    League& league = _context->league;
    league.id = choice.leagueId;
    league.sportId = choice.sportId;
    league.defaultTeam.name = choice.teamName;

    Pages::goToNotLeagueMenu();
    Pages::goToTabPage(Pages::DATA_SCREEN, UIPages::SLIDE_LEFT);
    SlideOutNavigation::enableTabs(true);
    _context->showTeam(league.defaultTeam);
    SlideOutNavigation::standingsMode();
    SlideOutNavigation::sportsImage(choice.sport);
    SlideOutNavigation::headingText(choice.name);
    LiveScoring::sportsImage(choice.sport);
    LiveScoring::headingText(choice.name);
    DataGrids::period("");
    requestMapsForSportId();
}

void LeaguesFlow::requestMapsForSportId()
{
    const auto fetch = [this](std::string_view type) {
        return make<MapRequest>(_context->queue, type, _context->league.sportId);
    };

    ReferenceMaps& maps = _context->maps;
    maps.statisticsType = fetch(MapRequest::STATISTICS_TYPE);
    maps.fantasyItemStatus = fetch(MapRequest::FANTASY_ITEM_STATUS_TYPE);
    maps.scorerEventStatus = fetch(MapRequest::SCORER_EVENT_STATUS);
    _subMenuRequest = _context->request("getMenus");

    const auto batch = _context->batch({maps.statisticsType, maps.fantasyItemStatus, _home->readyRequest(),
                                        fetch(MapRequest::TEAM_TYPE), _subMenuRequest, maps.scorerEventStatus});
    batch->keepAs("league");
    batch->addEventListener(ServerRequest::DATA_UPDATED, this, &LeaguesFlow::allRequestsComplete);
    DataGrids::visible(false);
    _context->sendAndWait(batch);
}

void LeaguesFlow::allRequestsComplete()
{
    Value entries;
    for (const Value& menu : _subMenuRequest->response0Data()["mainMenu"].items()) {
        if (menu["id"].integer() == TRANSACTIONS_MENU_ID)
            entries = menu["children"];
    }
    SubMenu::setMaps(_context->maps.menuItem->map(), entries);
}

void LeaguesFlow::leagueHistory()
{
    LeagueMenu::leaguesListClear();
    _awaitingHistory = true;
    _leagueHistoryRequest->newLeagueId(_context->league.id);
    _context->sendAndWait(_leagueHistoryRequest);
    _historyAskedAt = Pages::moves();
}

/// The picker shows, and the member has neither opened a league from it nor been elsewhere since the history was asked.
bool LeaguesFlow::pickerShowing() const
{
    return SlideOutNavigation::mode().empty() && Pages::showing(Pages::TABS, Pages::LEAGUE_LIST) &&
           Pages::moves() == _historyAskedAt;
}

void LeaguesFlow::leagueHistoryUpdate()
{
    // The history opens over the picker that asked for it. Once the member has gone elsewhere its reply is not wanted,
    // and the picker gets back the list that it lent the history while it waited.
    if (!std::exchange(_awaitingHistory, false) || !pickerShowing()) {
        if (SlideOutNavigation::mode().empty())
            LeagueMenu::leaguesList()->visible(true);
        return;
    }

    SlideOutNavigation::leagueHistoryMode();
    if (const std::string error = _leagueHistoryRequest->errorMessage(); !error.empty()) {
        _context->messages->popUpError(error);
        LeagueHistory::data(Value::list());
        return;
    }
    LeagueMenu::leaguesList()->visible(true);
    LeagueHistory::data(_leagueHistoryRequest->listData());
}

void LeaguesFlow::requestFailed()
{
    // Until a league is opened the tabs that borrow the picker's list are off, so the picker may have it back, also
    // where a failure without a reason has emptied it.
    if (_leagueListRequest && !_context->queue->holds(_leagueListRequest)) {
        _leagueListRequest = nullptr;
        LeagueMenu::data(_leagueRows);
    }

    if (!_awaitingHistory || _context->queue->holds(_leagueHistoryRequest))
        return;

    _awaitingHistory = false;
    LeagueMenu::leaguesList()->visible(true);
}

}  // namespace controller

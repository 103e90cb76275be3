#include "controller/routing/ModeRouter.h"

#include "base/PlainText.h"
#include "controller/league/LeagueHomeFlow.h"
#include "controller/league/LiveScoringFlow.h"
#include "controller/league/PlayersFlow.h"
#include "controller/league/ProfileFlow.h"
#include "controller/league/RosterFlow.h"
#include "controller/messages/ChatFlow.h"
#include "controller/messages/ForumFlow.h"
#include "controller/shared/FilterCollections.h"
#include "controller/transactions/ClaimFlow.h"
#include "controller/transactions/TransactionsFlow.h"
#include "views/data/DataGrids.h"
#include "views/entry/LeagueMenu.h"
#include "views/entry/Login.h"
#include "views/filters/FilterPages.h"
#include "views/messages/ForumInput.h"
#include "views/roster/GridPopUp.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/pages/UIPages.h"

#include <utility>

namespace controller {

namespace {

using Content = Grids::Content;

bool inMode(std::string_view mode)
{
    return SlideOutNavigation::mode() == mode;
}

bool onTeamTab()
{
    return inMode(SlideOutNavigation::TEAM_ROSTER_MODE) || inMode(SlideOutNavigation::DROP_PLAYER_MODE);
}

}  // namespace

void ModeRouter::construct(Context* context, const Flows& flows)
{
    _context = Ref(context);
    _flows = &flows;
    context->addEventListener(Context::ROWS_OUTDATED, this, &ModeRouter::rowsOutdated);
}

void ModeRouter::refreshGrid()
{
    switch (Grids::wanted()) {
    case Content::LEAGUE_HOME:
        return _flows->home->refreshStandings();
    case Content::PLAYERS:
        return _flows->players->refreshPlayers();
    case Content::PENDING_CLAIMS:
        return _flows->transactions->pendingTransactions();
    case Content::PENDING_TRADES:
        return _flows->transactions->pendingTrades();
    case Content::HISTORY:
        return _flows->transactions->transactionHistory();
    default:
        return _flows->roster->anotherTeamRoster();
    }
}

/// Fills the grids for the current mode from the reply that is held for it.
void ModeRouter::cancelAndRefreshGrid()
{
    // The grids may hold moves that are now given up.
    if (inMode(SlideOutNavigation::MOVE_PLAYER_MODE))
        _context->grids.invalidate();

    _flows->claims->clear();
    refreshGrid();
    if (inMode(SlideOutNavigation::PLAYERS_MODE))
        SlideOutNavigation::playersMode();
    else
        SlideOutNavigation::teamRosterMode();
}

void ModeRouter::clearEverything()
{
    League& league = _context->league;
    if (league.team.name != league.defaultTeam.name)
        _context->showTeam(league.defaultTeam);
    league.viewType = {};

    _flows->filters->resetFilters();
    _flows->claims->clear();
    FilterPages::clear();
    DataGrids::clear();
}

void ModeRouter::showPopUp()
{
    switch (_context->grids.shown()) {
    case Content::LEAGUE_HOME:
        return leagueHomeRowTapped();
    case Content::PLAYERS:
        return playerRowTapped();
    case Content::ROSTER:
        return rosterRowTapped();
    case Content::PENDING_CLAIMS:
        return _flows->transactions->showClaimPopUp();
    case Content::PENDING_TRADES:
        return _flows->transactions->showTradePopUp();
    default:
        return;
    }
}

void ModeRouter::leagueHomeRowTapped()
{
    const int grid = Grids::selectedGrid();
    const int row = Grids::selectedRow();
    if (const Value team = _flows->home->teamAt(grid, row); !team.isNone())
        _flows->roster->openTeam(team);
    else if (!_flows->home->isForum(grid))
        notYet();
    else if (row == 0)
        ForumInput::startNewThread();
    else
        _flows->forum->loadForum(_flows->home->threadAt(row));
}

void ModeRouter::playerRowTapped()
{
    if (_flows->claims->choosingClaim())
        return _flows->claims->dropClaimComplete();

    GridPopUp::claimsDropsAllowed(_flows->players->reply().claimsDropsAllowed());
    GridPopUp::showPopUpClaims(DataGrids::pName(),
                               ProfileFlow::hasProfile(_flows->players->selectedPlayer()["id"].text()));
}

void ModeRouter::rosterRowTapped()
{
    if (inMode(SlideOutNavigation::DROP_PLAYER_MODE))
        return _flows->claims->claimDropComplete();

    const RosterFlow& roster = *_flows->roster;
    GridPopUp::lineupChangesAllowed(roster.reply().lineupChangesAllowed());
    GridPopUp::claimsDropsAllowed(roster.reply().claimsDropsAllowed());
    if (const std::string playerId = roster.selectedPlayerId(); !playerId.empty())
        GridPopUp::showPopUp(roster.selectedPlayerName(), ProfileFlow::hasProfile(playerId));
}

void ModeRouter::showProfile()
{
    switch (_context->grids.shown()) {
    case Content::HISTORY:
        return _flows->profile->showProfileFromGrid(_flows->transactions->selectedPlayerId());
    case Content::PLAYERS:
        return _flows->profile->showProfileFromGrid(_flows->players->selectedPlayer()["id"].text());
    default:
        return _flows->profile->showProfileFromGrid(_flows->roster->selectedPlayerId());
    }
}

void ModeRouter::showMoreInfo()
{
    const Content shown = _context->grids.shown();
    std::string details;
    if (shown == Content::PLAYERS)
        details = _flows->players->reply().playerAndPositions(Grids::selectedRow());
    else if (shown == Content::ROSTER && onTeamTab())
        details = _flows->roster->reply().playerAndPositions(Grids::selectedGrid(), Grids::selectedRow());

    _showingMoreInfo = !details.empty();
    if (_showingMoreInfo)
        _context->messages->popUpMessage(details, MessageWindow::Buttons::NONE);
}

void ModeRouter::hideMoreInfo()
{
    if (std::exchange(_showingMoreInfo, false))
        _context->messages->hide();
}

void ModeRouter::showFilter()
{
    if (LiveScoring::isLiveScoring()) {
        _flows->liveScoring->showFilter();
    } else if (inMode(SlideOutNavigation::PLAYERS_MODE)) {
        _flows->filters->updatePlayersFilters(_flows->players->reply());
        FilterPages::display(FilterCollections::PLAYERS);
    } else if (inMode(SlideOutNavigation::PROPOSE_TRADE_MODE)) {
        _flows->filters->updateProposeTradeFilters(_flows->roster->reply());
        FilterPages::display(FilterCollections::PROPOSE_TRADE);
    } else {
        _flows->filters->updateTeamRosterFilters(_flows->roster->reply());
        FilterPages::display(FilterCollections::TEAM_ROSTER);
    }
}

/// A live view goes by date or by period. When the member switches, the other filter has to be fetched first.
void ModeRouter::tidyFilters()
{
    if (FilterPages::name() != FilterCollections::LIVE_SCORING)
        return;

    const auto filter = [](std::string_view parameter) {
        return FilterPages::filter(parameter, FilterCollections::LIVE_SCORING);
    };
    const std::string viewType = filter("viewType")["key"].text();
    if ((viewType == FilterCollections::BY_PERIOD && !filter("date").isNone()) ||
        (viewType == FilterCollections::BY_DATE && !filter("period").isNone())) {
        FilterPages::applyButtonVisible(false);
        _flows->liveScoring->requestLiveScoringStatsPeriod();
    }
}

void ModeRouter::filtersChanged()
{
    const std::string name = FilterPages::name();
    if (name == FilterCollections::LIVE_SCORING)
        return _flows->liveScoring->requestLiveScoringStatsPeriod();

    if (name == FilterCollections::TEAM_ROSTER && _flows->filters->defined(name))
        takeRosterChoices();
    refreshGrid();
}

void ModeRouter::takeRosterChoices()
{
    if (const Value team = FilterPages::filter("teamId", FilterCollections::TEAM_ROSTER); team["key"].flag())
        _context->showTeam({team["key"].text(), plainText(team["value"].text())});
    if (const Value view = FilterPages::filter("viewType", FilterCollections::TEAM_ROSTER); view["key"].flag())
        _context->league.viewType = {view["key"].text(), view["value"].text()};
}

void ModeRouter::notYet()
{
    _context->messages->popUpMessage("This feature not yet available.<br/><br/>Coming Soon...");
}

void ModeRouter::serverRequestError()
{
    // Of a run of failed polls the member hears once.
    if (_flows->chat->pollFailedAgain() || _flows->liveScoring->pollFailedAgain())
        return;

    _showingMoreInfo = false;
    DataGrids::pageNotShown();
    const std::string error = _context->queue->error();
    // Rows that a change may or may not have altered tell the service's state no longer, nor offer that change again:
    // they are read afresh, and until they come nothing is on show to tap. Moves that the member has begun since stay
    // for their own Apply, which reads the roster again.
    const bool readAgain = _context->unconfirmedIn(Grids::wanted()) && !inMode(SlideOutNavigation::MOVE_PLAYER_MODE);
    if (readAgain)
        withdrawRows();
    if (error == ServerRequest::CONNECTION_ERROR) {
        _context->messages->popUpMessage(
            "Your device cannot connect to Korbalt.<br/><br/>Are you connected to the internet?");
    } else if (error == ServerRequest::NOT_CONFIRMED) {
        // What became of a change is known to no one: that stands in front of the member until closed, and the
        // failure of a read that follows goes beside it instead of in its place.
        _context->messages->tellOutcome(error, MessageWindow::Telling::MESSAGE);
        if (!readAgain)
            _flows->transactions->reloadGrid();
    } else {
        _context->messages->popUpError(error);
        if (error.empty())
            LeagueMenu::data(Value::list());
        _flows->transactions->reloadGrid();
    }
    _context->grids.reveal();
    if (readAgain)
        refreshGrid();
}

/// The rows on show offer a change that the service has made since, as the read sent with it did not come: they go, and
/// are read afresh, as after a change that the service did not confirm.
void ModeRouter::rowsOutdated()
{
    if (inMode(SlideOutNavigation::MOVE_PLAYER_MODE))
        return;
    withdrawRows();
    refreshGrid();
}

void ModeRouter::withdrawRows()
{
    _context->grids.invalidate();
    // A row pop-up opened over them meanwhile would act for a row that is no longer there.
    GridPopUp::rowsReplaced();
}

void ModeRouter::okButtonPressed()
{
    // Closing a message asks for no screen: the one that the member went to stays, also when its read failed, with
    // whatever the member opened over it since. Its refresh, or another tab, is the member's to choose.
    if (Pages::pages()->pageNumber() <= Pages::SIGN_IN)
        Login::clearFields();
    _flows->claims->messageClosed();
}

}  // namespace controller

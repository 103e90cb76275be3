#include "controller/transactions/ClaimFlow.h"

#include "controller/league/PlayersFlow.h"
#include "controller/league/RosterFlow.h"
#include "controller/shared/FilterCollections.h"
#include "model/RichText.h"
#include "model/transactions/ClaimDropRequest.h"
#include "views/data/DataGrids.h"
#include "views/filters/FilterPages.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"

#include <utility>

namespace controller {

namespace {

constexpr std::string_view CONFIRMATION = "claimDropConfirm";
constexpr int HEADING_ROWS = 1;

/// Told of a submission that the service accepted without a word of its own.
constexpr std::string_view ACCEPTED = "The service accepted the transaction.";

/// Told of an Apply that finds the transaction given up already.
constexpr std::string_view GIVEN_UP = "That transaction was given up. Start it again from the player's row.";

/// Told when the player to drop is not one of the team that the transaction is for.
constexpr std::string_view NOT_YOUR_PLAYER = "Only a player of your own team can be dropped.";

bool inPlayersMode()
{
    return SlideOutNavigation::mode() == SlideOutNavigation::PLAYERS_MODE;
}

bool inDropMode()
{
    return SlideOutNavigation::mode() == SlideOutNavigation::DROP_PLAYER_MODE;
}

}  // namespace

void ClaimFlow::construct(Context* context, FilterCollections* filters, PlayersFlow* players, RosterFlow* roster)
{
    Flow::construct(context);
    _filters = filters;
    _players = players;
    _roster = roster;
}

void ClaimFlow::begin()
{
    // The transaction before is given up with its choices and its page, which a start from the row pop-up over that
    // page would otherwise leave on show, to apply what the member has just turned away from.
    FilterPages::close(CONFIRMATION);
    FilterPages::clearFilter(CONFIRMATION);
    _transaction = make<ClaimDropRequest>(_context->queue);
    _transaction->addEventListener(ServerRequest::DATA_UPDATED, this, &ClaimFlow::claimDropRequestUpdate);
    _asking = nullptr;
    _dropFrom.clear();
}

void ClaimFlow::ask(JSONRequest* carrier)
{
    note(carrier);
    _context->send(carrier);
}

void ClaimFlow::note(JSONRequest* carrier)
{
    _asking = Ref(carrier);
    _askedAt = Pages::moves();
}

bool ClaimFlow::startDrop()
{
    const std::string playerId = _roster->selectedPlayerId();
    if (playerId.empty())
        return false;

    begin();
    _dropFrom = _roster->shownTeamId();
    _transaction->startTeamRosterDropClaim(playerId, DataGrids::trName(), _dropFrom, _context->league.id);
    return true;
}

bool ClaimFlow::startClaim()
{
    const League& league = _context->league;
    const Value player = _players->selectedPlayer();
    if (league.team.id.empty() || player["id"].text().empty())
        return false;

    begin();
    _transaction->startPlayersClaimDropMove(player["id"].text(), player["name"].text(), league.team.id, league.id);
    return true;
}

void ClaimFlow::dropPlayer()
{
    if (!startDrop())
        return;

    _transaction->confirmRequest();
    ask(_transaction);
}

void ClaimFlow::claimPlayer()
{
    if (!startClaim())
        return;

    _transaction->confirmRequest();
    ask(_transaction);
}

void ClaimFlow::dropClaim()
{
    if (!startDrop())
        return;

    SlideOutNavigation::playersMode(_roster->selectedPlayerName());
    _players->refreshPlayers();
}

void ClaimFlow::claimMove()
{
    if (!startClaim())
        return;

    SlideOutNavigation::dropMode(DataGrids::pName());
    _roster->anotherTeamRoster();
}

void ClaimFlow::dropClaimComplete()
{
    const Value player = _players->selectedPlayer();
    if (!_transaction || player["id"].text().empty())
        return;

    _transaction->requestConfirmFromPlayers(player["id"].text(), player["name"].text());
    ask(_transaction);
}

void ClaimFlow::claimDropComplete()
{
    const std::string playerId = _roster->selectedPlayerId();
    if (!_transaction || playerId.empty() || !dropsFromItsTeam(_roster->shownTeamId()))
        return;

    _dropFrom = _roster->shownTeamId();
    _transaction->requestConfirmFromTeamRoster(playerId, _roster->selectedPlayerName());
    ask(_transaction);
}

bool ClaimFlow::choosingClaim() const
{
    return inPlayersMode() && exchangeOpen();
}

std::string ClaimFlow::dropParameters() const
{
    return choosingClaim() ? _transaction->dropParameters() : "";
}

/// The screen asks for the second player of an exchange, and so stands for the first one.
bool ClaimFlow::exchangeOpen() const
{
    if (!_transaction || !SlideOutNavigation::layerVisible())
        return false;
    return inDropMode() ? _transaction->isClaim() : inPlayersMode() && _transaction->hasDropPlayer();
}

/// The transaction's question has been answered or refused: an exchange goes back to its screen, anything else is done.
void ClaimFlow::end()
{
    if (exchangeOpen())
        _asking = nullptr;
    else
        clear();
}

void ClaimFlow::claimDropRequestUpdate(const Event& event)
{
    const auto answered = event.target<ClaimDropRequest>();
    const bool current = answered == _transaction;
    if (current)
        _asking = nullptr;
    // A question of a transaction that was given up has no one to answer; the outcome of a submission has.
    else if (!answered->changesService())
        return;

    if (const auto message = answered->detailMessage()) {
        const bool asksToOverride = answered->overrideCode();
        if (answered->changesService())
            _context->messages->tellOutcome(
                serviceMarkup(*message),
                asksToOverride ? MessageWindow::Telling::QUESTION : MessageWindow::Telling::MESSAGE, _submitted);
        else
            _context->messages->popUpMessage(serviceMarkup(*message), asksToOverride
                                                                          ? MessageWindow::Buttons::OK_AND_CANCEL
                                                                          : MessageWindow::Buttons::OK);
        _prompted = asksToOverride ? answered : nullptr;
        if (!asksToOverride && current)
            end();
    } else if (const std::string error = answered->errorMessage(); !error.empty()) {
        _context->messages->popUpError(error);
        if (current)
            end();
    } else if (answered->changesService()) {
        // Only a question is answered by a confirmation page; a submission is done, and the member hears so.
        _context->messages->tellOutcome(ACCEPTED, MessageWindow::Telling::MESSAGE, _submitted);
        _prompted = nullptr;
        if (current)
            end();
    } else if (current && Pages::moves() == _askedAt) {
        showConfirmation();
    } else if (current) {
        end();
    }
}

void ClaimFlow::showConfirmation()
{
    const ReferenceMaps& maps = _context->maps;
    _transaction->setMaps(maps.position->map(), maps.fantasyItemStatus->map(), maps.claimRosterAction->map());

    const bool canBid = _players->reply().faBidding() && _transaction->isClaim();
    FilterPages::define(CONFIRMATION, FilterPages::CONFIRM_MODE, _transaction->asFilterGrouped(canBid), true,
                        HEADING_ROWS, false, canBid);
    FilterPages::display(CONFIRMATION);
}

/// A transaction drops a player that its own team holds: a roster of another team offers none for it, whatever put that
/// roster on show.
bool ClaimFlow::dropsFromItsTeam(const std::string& rosterTeamId)
{
    if (rosterTeamId == _transaction->teamId())
        return true;
    _context->messages->popUpMessage(NOT_YOUR_PLAYER);
    return false;
}

void ClaimFlow::performDropClaimMove()
{
    if (!_transaction) {
        FilterPages::close(CONFIRMATION);
        if (!inPlayersMode())
            SlideOutNavigation::cancelMode();
        return _context->messages->popUpMessage(GIVEN_UP);
    }
    if (_transaction->hasDropPlayer() && !dropsFromItsTeam(_dropFrom))
        return;
    if (_transaction->actionRequest(FilterPages::parametersGrouped(CONFIRMATION)))
        submit(_transaction.get());
    else if (!inPlayersMode())
        SlideOutNavigation::cancelMode();
}

void ClaimFlow::performOverride()
{
    const auto prompted = std::exchange(_prompted, nullptr);
    if (!prompted)
        return;

    // The member chose to press this one on; one started since stays whole on its own screen.
    prompted->cancelRequest();
    submit(prompted);
}

/// The transaction travels with a request for the grid that is to show its outcome.
void ClaimFlow::submit(ClaimDropRequest* transaction)
{
    // A transaction pressed on while another is under way leaves that one's screen, its choices and its mode alone.
    const bool current = transaction == _transaction;
    const bool fromPool = inPlayersMode();
    // The pool's choices hold on for the pool that shows the outcome.
    if (current)
        _filters->resetFilters(fromPool ? FilterCollections::PLAYERS : "");
    const auto reload = fromPool ? _players->readyPlayersRequest() : _roster->readyTeamRosterRequest();
    if (current && fromPool)
        SlideOutNavigation::playersMode();
    else if (current)
        SlideOutNavigation::cancelMode();
    // The screen waits for the outcome and the grid that shows it. The pool stays to pick the next claim from; the
    // rows of a roster are those the transaction changes, and are not there to be moved meanwhile, as a line-up made
    // of them would name a player dropped on the way.
    _submitted = _context->batch({Ref(transaction), reload});
    if (current)
        note(_submitted);
    _context->showsOutcomeInRows(_submitted, reload);
    if (fromPool)
        _context->sendAndWait(_submitted);
    else
        _context->sendForGrids(_submitted);
}

void ClaimFlow::messageClosed()
{
    // A question whether to override is about its own transaction, which the button gives up.
    if (const auto prompted = std::exchange(_prompted, nullptr)) {
        if (prompted == _transaction)
            end();
        return;
    }
    // A request of the transaction that has gone without an answer was refused, and the message said so.
    if (_asking && !_context->queue->holds(_asking))
        end();
}

void ClaimFlow::clear()
{
    // Its page goes with it, so that no Apply is left on show for a transaction that is no more.
    if (_transaction)
        FilterPages::close(CONFIRMATION);
    _transaction = nullptr;
    _asking = nullptr;
}

void ClaimFlow::resetClaimDrop()
{
    end();
}

}  // namespace controller

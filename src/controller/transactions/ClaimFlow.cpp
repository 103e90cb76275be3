#include "controller/transactions/ClaimFlow.h"

#include "controller/league/PlayersFlow.h"
#include "controller/league/RosterFlow.h"
#include "controller/shared/FilterCollections.h"
#include "model/RichText.h"
#include "model/transactions/ClaimDropRequest.h"
#include "views/data/DataGrids.h"
#include "views/filters/FilterPages.h"
#include "views/shell/SlideOutNavigation.h"

namespace controller {

namespace {

constexpr std::string_view CONFIRMATION = "claimDropConfirm";
constexpr int HEADING_ROWS = 1;

bool inPlayersMode()
{
    return SlideOutNavigation::mode() == SlideOutNavigation::PLAYERS_MODE;
}

}  // namespace

void ClaimFlow::construct(Context* context, ClaimDropRequest* request, FilterCollections* filters, PlayersFlow* players,
                          RosterFlow* roster)
{
    Flow::construct(context);
    _claimDropRequest = Ref(request);
    _filters = filters;
    _players = players;
    _roster = roster;
    request->addEventListener(ServerRequest::DATA_UPDATED, this, &ClaimFlow::claimDropRequestUpdate);
}

// An override sends the confirmation page's choices, so each start deletes those of the transaction before.
bool ClaimFlow::startDrop()
{
    const std::string playerId = _roster->selectedPlayerId();
    if (playerId.empty())
        return false;

    FilterPages::clearFilter(CONFIRMATION);
    _claimDropRequest->startTeamRosterDropClaim(playerId, DataGrids::trName(), _roster->shownTeamId(),
                                                _context->league.id);
    return true;
}

bool ClaimFlow::startClaim()
{
    const League& league = _context->league;
    const Value player = _players->selectedPlayer();
    if (league.team.id.empty() || player["id"].text().empty())
        return false;

    FilterPages::clearFilter(CONFIRMATION);
    _claimDropRequest->startPlayersClaimDropMove(player["id"].text(), player["name"].text(), league.team.id, league.id);
    return true;
}

void ClaimFlow::dropPlayer()
{
    if (!startDrop())
        return;

    _claimDropRequest->confirmRequest();
    _context->send(_claimDropRequest);
}

void ClaimFlow::claimPlayer()
{
    if (!startClaim())
        return;

    _claimDropRequest->confirmRequest();
    _context->send(_claimDropRequest);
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
    if (player["id"].text().empty())
        return;

    _claimDropRequest->requestConfirmFromPlayers(player["id"].text(), player["name"].text());
    _context->send(_claimDropRequest);
}

void ClaimFlow::claimDropComplete()
{
    const std::string playerId = _roster->selectedPlayerId();
    if (playerId.empty())
        return;

    _claimDropRequest->requestConfirmFromTeamRoster(playerId, _roster->selectedPlayerName());
    _context->send(_claimDropRequest);
}

bool ClaimFlow::hasDropPlayer() const
{
    return _claimDropRequest->hasDropPlayer();
}

void ClaimFlow::claimDropRequestUpdate()
{
    if (const auto message = _claimDropRequest->detailMessage()) {
        const bool asksToOverride = _claimDropRequest->overrideCode();
        _context->messages->popUpMessage(serviceMarkup(*message), asksToOverride ? MessageWindow::Buttons::OK_AND_CANCEL
                                                                                 : MessageWindow::Buttons::OK);
        if (!asksToOverride)
            clear();
    } else if (const std::string error = _claimDropRequest->errorMessage(); !error.empty()) {
        _context->messages->popUpError(error);
    } else {
        showConfirmation();
    }
}

void ClaimFlow::showConfirmation()
{
    const ReferenceMaps& maps = _context->maps;
    _claimDropRequest->setMaps(maps.position->map(), maps.fantasyItemStatus->map(), maps.claimRosterAction->map());

    const bool canBid = _players->reply().faBidding() && _claimDropRequest->isClaim();
    FilterPages::define(CONFIRMATION, FilterPages::CONFIRM_MODE, _claimDropRequest->asFilterGrouped(canBid), true,
                        HEADING_ROWS, false, canBid);
    FilterPages::display(CONFIRMATION);
}

void ClaimFlow::performDropClaimMove()
{
    if (_claimDropRequest->actionRequest(FilterPages::parametersGrouped(CONFIRMATION)))
        submit();
    else if (!inPlayersMode())
        SlideOutNavigation::cancelMode();
}

void ClaimFlow::performOverride()
{
    _claimDropRequest->cancelRequest(FilterPages::parametersGrouped(CONFIRMATION));
    submit();
}

/// The transaction travels with a request for the grid that is to show its outcome.
void ClaimFlow::submit()
{
    // The pool's choices hold on for the pool that shows the outcome.
    _filters->resetFilters(inPlayersMode() ? FilterCollections::PLAYERS : "");
    const auto reload = inPlayersMode() ? _players->readyPlayersRequest() : _roster->readyTeamRosterRequest();
    if (inPlayersMode())
        SlideOutNavigation::playersMode();
    else
        SlideOutNavigation::cancelMode();
    _context->sendAndWait(_context->batch({_claimDropRequest, reload}));
}

void ClaimFlow::clear()
{
    _claimDropRequest->clear();
}

void ClaimFlow::resetClaimDrop()
{
    if (!SlideOutNavigation::layerVisible())
        clear();
}

}  // namespace controller

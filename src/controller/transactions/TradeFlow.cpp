#include "controller/transactions/TradeFlow.h"

#include "controller/league/RosterFlow.h"
#include "model/RichText.h"
#include "model/transactions/ProposeTradeRequest.h"
#include "views/roster/ProposeTrade.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "views/shell/SubMenu.h"

#include <algorithm>

namespace controller {

namespace {

constexpr std::string_view UNNAMED_PICK = "The offer was not sent: a player or pick that you chose could not be "
                                          "named to the service. Please cancel the trade and choose again.";

}  // namespace

void TradeFlow::construct(Context* context, RosterFlow* roster)
{
    Flow::construct(context);
    _roster = roster;
    _proposeTradeRequest = make<ProposeTradeRequest>(context->queue);
    _proposeTradeRequest->addEventListener(ServerRequest::DATA_UPDATED, this, &TradeFlow::proposeTradeComplete);
    context->queue->addEventListener(ServerRequest::REQUEST_ERROR, this, &TradeFlow::requestFailed);
}

void TradeFlow::proposeTradeRequest()
{
    // The summary shows its Finish again when the member comes back from the comment while the offer is on its way;
    // a second one would go out as well, and the outcome told would be that of whichever was answered last.
    if (_proposing && _context->queue->holds(_proposeTradeRequest))
        return;
    const RosterFlow::Picks& offered = _roster->offeredPicks();
    const RosterFlow::Picks wanted = _roster->picks();
    // An offer names each player and pick that the member chose; one whose row named none to the client is not sent.
    for (const auto* names : {&offered.playerIds, &wanted.playerIds, &offered.draftInfo, &wanted.draftInfo}) {
        if (std::ranges::find(*names, "") != names->end()) {
            _context->messages->popUpMessage(UNNAMED_PICK);
            return;
        }
    }
    _proposeTradeRequest->newProposeTrade(_context->league.id, ProposeTrade::myTeamId(), ProposeTrade::teamId(),
                                          offered.playerIds, wanted.playerIds, offered.draftInfo, wanted.draftInfo,
                                          ProposeTrade::comment());
    _proposing = true;
    ProposeTrade::sent(true);
    _context->sendAndWait(_proposeTradeRequest);
}

void TradeFlow::proposeTradeComplete()
{
    _proposing = false;
    const std::string message = _proposeTradeRequest->response0Data()["responseMsg"].text();
    // Told as the outcome, so that a failure of the pending trades' read goes beside it.
    _context->messages->tellOutcome(message.empty() ? "Unknown Propose Trade error." : serviceMarkup(message),
                                    MessageWindow::Telling::MESSAGE);
    showPendingTrades();
}

void TradeFlow::showPendingTrades()
{
    // The wizard showed the partner's roster last; the pending trades are the member's own.
    _context->showTeam(_context->league.defaultTeam);
    // The pending trades follow the summary that sent the offer, not a screen that the member went on to meanwhile.
    if (onSummary())
        SubMenu::pendingTrades();
}

bool TradeFlow::onSummary()
{
    return SlideOutNavigation::mode() == SlideOutNavigation::PROPOSE_TRADE_MODE &&
           ProposeTrade::step() == ProposeTrade::SUMMARY && Pages::pages()->pageNumber() == Pages::TABS;
}

void TradeFlow::requestFailed()
{
    if (!_proposing || _context->queue->holds(_proposeTradeRequest))
        return;

    _proposing = false;
    // An offer that may have been made is looked for among the pending trades, read afresh, and not sent again from a
    // summary that would offer it once more.
    if (_context->queue->error() == ServerRequest::NOT_CONFIRMED)
        return showPendingTrades();

    ProposeTrade::sent(false);
    if (onSummary())
        ProposeTrade::showSummaryList();
}

}  // namespace controller

#include "controller/transactions/TransactionsFlow.h"

#include "base/Json.h"
#include "base/Number.h"
#include "extendedZorness/grids/UISimpleDataGrid.h"
#include "extendedZorness/scrollers/UIScrollTouchGrids.h"
#include "model/Replies.h"
#include "model/RichText.h"
#include "model/transactions/PendingTradesRequest.h"
#include "model/transactions/PendingTransactionsRequest.h"
#include "model/transactions/TransactionHistoryRequest.h"
#include "model/transactions/UndoTransactionsRequest.h"
#include "views/data/DataGrids.h"
#include "views/roster/GridPopUp.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"

#include <algorithm>
#include <utility>

namespace controller {

namespace {

using Content = Grids::Content;

/// Said only when the pending claims cannot be shown after the cancellation, which would show it.
constexpr std::string_view CLAIMS_CANCELLED = "The claims marked were cancelled.";
/// Told of a trade action that the service carried out without a word of its own.
constexpr std::string_view TRADE_ACTED = "The service carried out the action on the trade.";

/// Shows the reply's error in place of the grids, or else the notice that the list is empty. False when there is
/// neither.
bool showInsteadOfGrids(const JSONRequest& reply, bool isEmpty, std::string_view emptyNotice)
{
    const std::string error = reply.errorMessage();
    if (error.empty() && !isEmpty)
        return false;

    Grids::showErrorInGrid(error.empty() ? std::string(emptyNotice) : serviceLabel(error));
    return true;
}

/// A reply without its part answers nothing, and is not to be shown as an empty list; one refused tells why.
bool answers(const JSONRequest& reply)
{
    return reply.jsonData()["responses"][0].isRecord() || !reply.errorMessage().empty();
}

}  // namespace

void TransactionsFlow::construct(Context* context)
{
    Flow::construct(context);
    _pendingTransactionsRequest = make<PendingTransactionsRequest>(context->queue);
    _pendingTransactionsRequest->addEventListener(ServerRequest::DATA_UPDATED, this,
                                                  &TransactionsFlow::pendingTransactionsUpdate);
    _pendingTradesRequest = make<PendingTradesRequest>(context->queue);
    _pendingTradesRequest->addEventListener(ServerRequest::DATA_UPDATED, this, &TransactionsFlow::pendingTradesUpdate);
    _transactionHistoryRequest = make<TransactionHistoryRequest>(context->queue);
    _transactionHistoryRequest->addEventListener(ServerRequest::DATA_UPDATED, this,
                                                 &TransactionsFlow::transactionHistoryUpdate);
}

void TransactionsFlow::forgetLeague()
{
    _pendingTransactionsRequest->forgetReply();
    _pendingTradesRequest->forgetReply();
    _transactionHistoryRequest->forgetReply();
    _poppedTrade = {};
}

void TransactionsFlow::pendingTransactions()
{
    _pendingTransactionsRequest->newLeagueId(_context->league.id);
    _context->sendForGrids(_pendingTransactionsRequest);
}

void TransactionsFlow::pendingTrades()
{
    _pendingTradesRequest->newLeagueId(_context->league.id);
    _context->sendForGrids(_pendingTradesRequest);
}

void TransactionsFlow::transactionHistory()
{
    _transactionHistoryRequest->newLeagueId(_context->league.id, wholeNumber(DataGrids::pageNumberPlusOne()));
    _context->sendForGrids(_transactionHistoryRequest);
    Pages::goToDataGrid();
}

void TransactionsFlow::reloadGrid()
{
    const Content wanted = Grids::wanted();
    if (wanted == Content::PENDING_CLAIMS && answers(*_pendingTransactionsRequest))
        pendingTransactionsUpdate();
    else if (wanted == Content::PENDING_TRADES && answers(*_pendingTradesRequest))
        pendingTradesUpdate();
    else if (wanted == Content::HISTORY && answers(*_transactionHistoryRequest) && !pageStillShown())
        transactionHistoryUpdate();
}

/// A page of the history that was refused leaves the page before it on show, whose reply was replaced by the refusal.
bool TransactionsFlow::pageStillShown() const
{
    return _context->grids.shown() == Content::HISTORY && !_transactionHistoryRequest->isOk();
}

void TransactionsFlow::pendingTransactionsUpdate()
{
    if (Grids::wanted() != Content::PENDING_CLAIMS)
        return;

    const PendingTransactionsRequest& reply = *_pendingTransactionsRequest;
    const Value tables = reply.tables();
    Grids& screen = _context->grids;
    screen.begin({.grids = std::max(1, tables.size())});
    DataGrids::dataGrids()->editButton(false);

    const bool listed = !showInsteadOfGrids(reply, tables[0]["rows"].empty(), "No Pending Claims");
    for (int index = 0; listed && index < tables.size() && screen.nextGrid(tables[index]["caption"].text()); ++index) {
        DataGrids::headerAndData(reply.headerAndData(index));
        DataGrids::dataGrids()->colours(white());
    }
    screen.finish(listed);
    Grids::showStatus("");
}

void TransactionsFlow::pendingTradesUpdate()
{
    if (Grids::wanted() != Content::PENDING_TRADES)
        return;

    PendingTradesRequest& reply = *_pendingTradesRequest;
    Grids& screen = _context->grids;
    screen.begin({});
    DataGrids::dataGrids()->showPressed(false);
    if (!showInsteadOfGrids(reply, reply.isEmpty(), "No Pending Trades")) {
        const auto grid = screen.nextGrid("Pending Trades");
        grid->hasHeader(true);
        grid->newData(reply.allHeaderAndData());
        DataGrids::dataGrids()->colours(colourList(reply.rowColours()));
    }
    screen.finish();
    Grids::showStatus("Times in EDT");
}

void TransactionsFlow::transactionHistoryUpdate()
{
    if (Grids::wanted() != Content::HISTORY)
        return;

    TransactionHistoryRequest& reply = *_transactionHistoryRequest;
    Grids& screen = _context->grids;
    screen.begin({.alignWidths = false});
    DataGrids::pageButtonsEnabled(false);
    if (!showInsteadOfGrids(reply, reply.isEmpty(), "No Transactions")) {
        const auto grid = screen.nextGrid("Transaction History");
        grid->headerAndData(reply.headerAndData());
        grid->colours(colourList(reply.rowColours()));
        Grids::showPage(reply.paginatedResultSet());
    }
    screen.finish();
    SlideOutNavigation::filterButtonVisible(false);
}

void TransactionsFlow::showClaimPopUp() const
{
    const std::string name = _pendingTransactionsRequest->name(Grids::selectedRow(), Grids::selectedGrid());
    if (!name.empty())
        GridPopUp::showPopUpMoves(name, DataGrids::getCancel());
}

void TransactionsFlow::flipCancel()
{
    // A pop-up opened over rows that have since stopped standing for the claims marks none of them.
    if (_context->grids.shown() != Content::PENDING_CLAIMS)
        return;
    DataGrids::flipCancel();
    SlideOutNavigation::buttonsLayerVisible(true);
}

void TransactionsFlow::applyTransactionUndos()
{
    const auto marks = DataGrids::undoTransactionIndexes();
    const std::string ids = marks ? _pendingTransactionsRequest->toTxSetIds(*marks) : "";
    const auto undo = make<UndoTransactionsRequest>(_context->queue, ids, _context->league.id);
    const auto batch = _context->batch({undo, _pendingTransactionsRequest});
    if (!ids.empty())
        undo->addEventListener(ServerRequest::DATA_UPDATED, Handler(this, [this, batch = Weak<JSONRequest>(batch)] {
                                   _context->messages->tellOutcome(
                                       CLAIMS_CANCELLED, MessageWindow::Telling::BESIDE_A_FAILURE, batch.lock().get());
                               }));
    _context->showsOutcomeInRows(batch, _pendingTransactionsRequest);
    _context->sendAndWait(batch);
}

Value TransactionsFlow::selectedTrade() const
{
    if (_context->grids.shown() != Content::PENDING_TRADES)
        return {};
    return _pendingTradesRequest->response0Data()["tradeInfoList"][DataGrids::whichActionGrid()];
}

void TransactionsFlow::showTradePopUp()
{
    _poppedTrade = selectedTrade();
    if (!_poppedTrade.isNone() && !answering(_poppedTrade))
        GridPopUp::actionPopUp(_poppedTrade["availableActions"]);
}

void TransactionsFlow::tradeAction()
{
    // The action is for the trade whose actions were offered, wherever a reload since has moved it or the selection.
    const Value trade = _context->grids.shown() == Content::PENDING_TRADES ? std::exchange(_poppedTrade, {}) : Value();
    if (trade.isNone() || answering(trade))
        return;

    const std::string id = trade["txSetId"].text();
    const auto action = _context->change(GridPopUp::action(), JsonMembers().add("txSetId", id).str());
    action->addEventListener(ServerRequest::DATA_UPDATED, this, &TransactionsFlow::actionResponse);
    const auto batch = _context->batch({action, _pendingTradesRequest});
    std::erase_if(_answers, [&](const Answer& answer) { return !_context->queue->holds(answer.batch); });
    _answers.push_back({id, action, batch});
    _context->showsOutcomeInRows(batch, _pendingTradesRequest);
    _context->append(batch);
}

/// Whether an action on the trade is on its way. Until it has ended, the trade takes no other.
bool TransactionsFlow::answering(const Value& trade) const
{
    return std::ranges::any_of(_answers, [&](const Answer& answer) {
        return answer.tradeId == trade["txSetId"].text() && _context->queue->holds(answer.batch);
    });
}

void TransactionsFlow::actionResponse(const Event& event)
{
    const auto action = event.target<JSONRequest>();
    const std::string message = action->response0Data()["responseMsg"].text();
    const auto answer = std::ranges::find(_answers, action, &Answer::action);
    // The trades read with the action may fail or be left out of the reply, and so cannot be left to show it.
    _context->messages->tellOutcome(message.empty() ? std::string(TRADE_ACTED) : serviceMarkup(message),
                                    MessageWindow::Telling::MESSAGE,
                                    answer != _answers.end() ? answer->batch.get() : nullptr);
}

std::string TransactionsFlow::selectedPlayerId() const
{
    return elementOr(_transactionHistoryRequest->playerIds(), DataGrids::dataGrids()->selectIndex() - 1);
}

}  // namespace controller

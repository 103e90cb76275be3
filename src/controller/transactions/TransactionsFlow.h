#pragma once

#include "controller/shared/Flow.h"

#include <string>
#include <utility>
#include <vector>

namespace model {
class PendingTradesRequest;
class PendingTransactionsRequest;
class TransactionHistoryRequest;
}  // namespace model

namespace controller {

/// The three lists of transactions: pending claims, which can be cancelled, pending trades, which can be acted on, and
/// the history.
class TransactionsFlow : public Flow {
public:
    void construct(Context* context);

    void pendingTransactions();
    void pendingTrades();
    void transactionHistory();

    /// Fills the list of the current mode again from the reply that is held for it, if there is one that answers.
    void reloadGrid();

    // The selected pending claim.
    void showClaimPopUp() const;
    void flipCancel();
    void applyTransactionUndos();

    // The selected pending trade.
    void showTradePopUp();
    void tradeAction();

    /// The player in the selected row of the history, or "".
    std::string selectedPlayerId() const;

protected:
    void forgetLeague() override;

private:
    void pendingTransactionsUpdate();
    void pendingTradesUpdate();
    void transactionHistoryUpdate();
    bool pageStillShown() const;
    Value selectedTrade() const;
    bool answering(const Value& trade) const;
    void actionResponse(const Event& event);

    Ref<PendingTransactionsRequest> _pendingTransactionsRequest;
    Ref<PendingTradesRequest> _pendingTradesRequest;
    Ref<TransactionHistoryRequest> _transactionHistoryRequest;

    /// The trades acted on, each with the action and the batch that carries it with the read of the trades.
    struct Answer {
        std::string tradeId;
        Ref<JSONRequest> action;
        Ref<JSONRequest> batch;
    };
    std::vector<Answer> _answers;
    /// The trade whose actions the pop-up offers.
    Value _poppedTrade;
};

}  // namespace controller

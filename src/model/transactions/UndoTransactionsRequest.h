#pragma once

#include "model/transport/JSONRequest.h"

namespace model {

/// Cancels pending claims.
class UndoTransactionsRequest : public JSONRequest {
public:
    /// The ids are a result of `PendingTransactionsRequest::toTxSetIds`.
    void construct(ServerRequestQueue* serverRequestQueue, std::string_view txSetIdsToCancel,
                   std::string_view leagueId = "");

    bool changesService() const override { return true; }
};

}  // namespace model

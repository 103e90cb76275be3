#pragma once

#include "model/transactions/BlockGridRequest.h"

namespace model {

/// The league's pending trades.
class PendingTradesRequest : public BlockGridRequest {
public:
    static constexpr Rgb INFORMATION_COLOUR = 0xCCCCCC;

    void construct(ServerRequestQueue* serverRequestQueue, std::string_view leagueId = "");
    void newLeagueId(std::string_view leagueId);

    /// The reply has no list of trades at all.
    bool isEmpty() const;

    /// For each trade a title row, an information row and its moves.
    Value allHeaderAndData();
};

}  // namespace model

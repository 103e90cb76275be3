#pragma once

#include "model/transport/JSONRequest.h"

#include <string>
#include <vector>

namespace model {

/// The member's pending claims, as one grid for each table.
class PendingTransactionsRequest : public JSONRequest {
public:
    bool changesService() const override { return false; }

    void construct(ServerRequestQueue* serverRequestQueue, std::string_view leagueId = "");
    void newLeagueId(std::string_view leagueId);

    Value tables() const;
    Value headerAndData(int index) const;

    /// The name of the first player in a row, or "".
    std::string name(int index, int tableIndex = 0) const;

    /// The ids of the marked rows, given for each table, as JSON strings joined by commas.
    std::string toTxSetIds(const std::vector<std::vector<int>>& indexes) const;
};

}  // namespace model

#pragma once

#include "model/transactions/BlockGridRequest.h"

#include <string>
#include <vector>

namespace model {

/// One page of the league's transaction history.
class TransactionHistoryRequest : public BlockGridRequest {
public:
    void construct(ServerRequestQueue* serverRequestQueue, std::string_view leagueId = "");

    /// Pages count from 1.
    void newLeagueId(std::string_view leagueId, int pageNumber);

    /// The reply has no list of transactions at all.
    bool isEmpty() const;

    Value headerAndData();

    /// One for each data row of the grid built last; "" for a title row.
    const std::vector<std::string>& playerIds() const { return _playerIds; }

    Value paginatedResultSet() const;

private:
    std::vector<std::string> _playerIds;
};

}  // namespace model

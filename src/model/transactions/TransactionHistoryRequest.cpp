/*
 * Requests a page of transaction history and lays it out as blocks, one title row for each set
 * with its transactions below.
 */
#include "model/transactions/TransactionHistoryRequest.h"

#include "base/Json.h"
#include "model/RichText.h"

namespace model {

void TransactionHistoryRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view leagueId)
{
    JSONRequest::construct(serverRequestQueue, "getTransactionHistory", "", leagueQuery(leagueId));
}

void TransactionHistoryRequest::newLeagueId(std::string_view leagueId, int pageNumber)
{
    // The page number is sent only from here; construct sets no parameters.
    aim(JsonMembers().add("pageNumber", pageNumber).str(), leagueId);
}

bool TransactionHistoryRequest::isEmpty() const
{
    // A list with no entries still counts as a reply with a list, so this is false for it.
    return !data("txSetInfoList").isList();
}

Value TransactionHistoryRequest::headerAndData()
{
    _playerIds.clear();
    Value grid = startGrid(Value::list().append(""));
    for (const Value& set : data("txSetInfoList")) {
        addTitle(grid, serviceMarkup(set["title"].text()));
        // Holds the title's place, keeping the ids in step with the row colours: a set of two
        // transactions adds "", then their two ids.
        _playerIds.emplace_back();
        for (const Value& transaction : set["txInfoList"]) {
            addRow(grid, Value::list().append(serviceLabel(transaction["text"].text())));
            _playerIds.push_back(transaction["scorerId"].text());
        }
    }
    return grid;
}

Value TransactionHistoryRequest::paginatedResultSet() const
{
    return data("paginatedResultSet");
}

}  // namespace model

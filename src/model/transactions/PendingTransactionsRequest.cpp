/*
 * Asks for a league's pending claims and turns each table of the reply into a grid of texts. Rows
 * that the member marks are turned back into transaction ids by toTxSetIds. Row indexes there and
 * in name count the reply's rows, so claim 0 is row 1 of the grid, below the header.
 */
#include "model/transactions/PendingTransactionsRequest.h"

#include "base/Json.h"
#include "base/Number.h"
#include "base/Text.h"
#include "model/Replies.h"

#include <cmath>

namespace model {

namespace {

constexpr std::string_view BID_MARK = "BID|";

std::string cellText(const Value& cell)
{
    // A whole number other than zero is shown as itself, 7 for instance; 0 and 2.5 go on to the
    // name lookup, like a record.
    const bool whole = cell.isNumber() && cell.number() != 0 && cell.number() == std::trunc(cell.number());
    return (cell.isText() || whole ? cell : cell["name"]).text();
}

}  // namespace

void PendingTransactionsRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view leagueId)
{
    JSONRequest::construct(serverRequestQueue, "getPendingTransactions", JsonMembers().add("txType", "CLAIM").str(),
                           leagueQuery(leagueId));
}

void PendingTransactionsRequest::newLeagueId(std::string_view leagueId)
{
    aim(_parameters, leagueId);
}

Value PendingTransactionsRequest::tables() const
{
    return listCopy(data("tables"));
}

Value PendingTransactionsRequest::headerAndData(int index) const
{
    const Value table = data("tables")[index];
    const Value header = Value::list();
    // The mark is dropped from the shown heading: "BID|Amount" becomes "Amount".
    for (const std::string& text : textsOf(table["header"]))
        header.append(text.substr(text.starts_with(BID_MARK) ? BID_MARK.size() : 0));

    Value grid = Value::list().append(header);
    for (const Value& claim : table["rows"]) {
        const Value row = Value::list();
        // The header sets the width, so cells beyond its last column are not shown.
        for (int column = 0; column < header.size(); ++column)
            row.append(cellText(claim["cols"][column]));
        grid.append(row);
    }
    return grid;
}

std::string PendingTransactionsRequest::name(int index, int tableIndex) const
{
    for (const Value& cell : data("tables")[tableIndex]["rows"][index]["cols"]) {
        if (std::string text = cell["name"].text(); !text.empty())
            return text;
    }
    return "";
}

std::string PendingTransactionsRequest::toTxSetIds(const std::vector<std::vector<int>>& indexes) const
{
    std::vector<std::string> ids;
    for (int table = 0; table < countOf(indexes); ++table) {
        // The outer position is the table: {{0, 2}, {1}} takes rows 0 and 2 of table 0 and row 1
        // of table 1. Rows without an id are passed over.
        for (const int row : indexes[table]) {
            if (const std::string id = data("tables")[table]["rows"][row]["txSetId"].text(); !id.empty())
                ids.push_back(toJson(id));
        }
    }
    return join(ids, ",");
}

}  // namespace model

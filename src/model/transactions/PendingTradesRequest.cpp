#include "model/transactions/PendingTradesRequest.h"

#include "base/Json.h"
#include "base/Number.h"
#include "model/Replies.h"
#include "model/RichText.h"

namespace model {

namespace {

// The lines of a trade and its moves name teams, whose names their owners choose: all shows as it is.

/// The service's lines after the title, then an empty line and the proposer's comment.
std::string information(const Value& trade)
{
    const std::vector<std::string> lines = textsOf(trade["usefulInfo"]);
    Markup markup;
    for (int index = 1; index < countOf(lines); ++index)
        markup.text(index > 1 ? "\n" : "").text(lines[index]);
    if (const std::string comment = trade["comment"].text(); !comment.empty())
        markup.text(lines.size() > 1 ? "\n\n" : "\n").text(comment);
    return markup.richText();
}

Value moveRow(const Value& cells)
{
    Value row = Value::list();
    for (const Value& cell : cells)
        row.append(literalLabel((cell.isRecord() ? cell["name"] : cell).text()));
    return row;
}

}  // namespace

void PendingTradesRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view leagueId)
{
    JSONRequest::construct(serverRequestQueue, "getPendingTransactions", JsonMembers().add("txType", "TRADE").str(),
                           leagueQuery(leagueId));
}

void PendingTradesRequest::newLeagueId(std::string_view leagueId)
{
    aim(_parameters, leagueId);
}

bool PendingTradesRequest::isEmpty() const
{
    return !data("tradeInfoList").isList();
}

Value PendingTradesRequest::allHeaderAndData()
{
    Value grid = startGrid(data("tableHeader"));
    for (const Value& trade : data("tradeInfoList")) {
        addTitle(grid, escapeMarkup(trade["usefulInfo"][0].text()));
        addRow(grid, Value::list().append(information(trade)), INFORMATION_COLOUR);
        for (const Value& move : trade["moves"]["tableValues"])
            addRow(grid, moveRow(move));
    }
    return grid;
}

}  // namespace model

/*
 * Asks the service for the member's leagues and turns the reply into grouped list data, in which
 * each group's title is followed by the list of its rows.
 */
#include "model/league/LeagueHistoryRequest.h"

#include "model/RichText.h"

namespace model {

void LeagueHistoryRequest::construct(ServerRequestQueue* serverRequestQueue)
{
    JSONRequest::construct(serverRequestQueue, "getAllMyLeagues");
}

void LeagueHistoryRequest::newLeagueId(std::string_view leagueId)
{
    // The parameters stay empty, since the league is all that changes between requests.
    aim("", leagueId);
}

Value LeagueHistoryRequest::listData() const
{
    Value groups = Value::list();
    for (const Value& group : data("leagueList")) {
        const Value rows = Value::list();
        for (const Value& league : group["leagues"]) {
            rows.append(Value::record({
                {"label", serviceLabel(league["text"].text())},
                {"leagueId", league["leagueId"].text()},
                {"sportId", league["sportId"].text()},
            }));
        }
        groups.append(group["title"].text()).append(rows);
    }
    return groups;
}

}  // namespace model

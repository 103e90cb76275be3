/*
 * Builds the whole cancellation in construct, with no separate aiming step.
 */
#include "model/transactions/UndoTransactionsRequest.h"

#include "base/Json.h"
#include "model/transport/Changes.h"

namespace model {

void UndoTransactionsRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view txSetIdsToCancel,
                                        std::string_view leagueId)
{
    JsonMembers members;
    // The ids are already quoted and joined by commas, so brackets alone make them a JSON array.
    members.addJson("txSetIdsToCancel", "[" + std::string(txSetIdsToCancel) + "]");
    JSONRequest::construct(serverRequestQueue, changes::CLAIMS_CANCELLED, members.str(), leagueQuery(leagueId));
}

}  // namespace model

/*
 * Turns the two sides of a trade into one list of moves and aims the request at the proposal. Each
 * move names its own giving and receiving team, so both directions fit in the same list. The
 * object is constructed once with the method, and newProposeTrade then supplies the parameters and
 * the league.
 */
#include "model/transactions/ProposeTradeRequest.h"

#include "base/Json.h"
#include "base/Text.h"
#include "model/transport/Changes.h"

namespace model {

namespace {

constexpr std::string_view PLAYER = "SC";
constexpr std::string_view DRAFT_PICK = "DP";

/// What moves is given as JSON: a player's id, or the values that name a pick.
std::string tradeMove(std::string_view kind, const std::string& what, std::string_view from, std::string_view to)
{
    // A player "7" going from "t1" to "t2" becomes ["SC", "7", "t1", "t2"].
    return "[" + join({toJson(kind), what, toJson(from), toJson(to)}, ", ") + "]";
}

}  // namespace

void ProposeTradeRequest::construct(ServerRequestQueue* serverRequestQueue)
{
    JSONRequest::construct(serverRequestQueue, changes::TRADE_PROPOSAL);
}

void ProposeTradeRequest::newProposeTrade(std::string_view leagueId, std::string_view fromTeamId,
                                          std::string_view toTeamId, const std::vector<std::string>& fromScorers,
                                          const std::vector<std::string>& toScorers,
                                          const std::vector<std::string>& fromYearDrafts,
                                          const std::vector<std::string>& toYearDrafts, std::string_view comment)
{
    std::vector<std::string> moves;
    moves.reserve(fromScorers.size() + toScorers.size() + fromYearDrafts.size() + toYearDrafts.size());
    for (const std::string& id : fromScorers)
        moves.push_back(tradeMove(PLAYER, toJson(id), fromTeamId, toTeamId));
    // What the other side gives travels the opposite way, so the teams change places.
    for (const std::string& id : toScorers)
        moves.push_back(tradeMove(PLAYER, toJson(id), toTeamId, fromTeamId));
    // Picks arrive as finished JSON and go in unchanged; toJson would turn them into quoted
    // strings.
    for (const std::string& pick : fromYearDrafts)
        moves.push_back(tradeMove(DRAFT_PICK, pick, fromTeamId, toTeamId));
    for (const std::string& pick : toYearDrafts)
        moves.push_back(tradeMove(DRAFT_PICK, pick, toTeamId, fromTeamId));

    // The moves are already JSON, hence addJson, while the comment is plain text and goes through
    // add.
    aim(JsonMembers().addJson("moves", "[" + join(moves, ", ") + "]").add("comment", comment).str(), leagueId);
}

}  // namespace model

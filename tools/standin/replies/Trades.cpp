/*
 * Answers the calls by which fantasy teams propose, list, accept, reject and withdraw trades, and
 * pages through the history of completed transactions. A proposal becomes a pending entry in the
 * league's trades and moves nothing. Accepting it reassigns the players and picks, writes a
 * history entry and then removes the pending one, while rejecting or withdrawing only removes it.
 * Teams, players and picks are linked by pointers into the shared league, so teams are compared by
 * address.
 */
#include "standin/replies/Call.h"

#include "standin/Service.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int TRANSACTIONS_PER_PAGE = 15;

// Exactly one of the two pointers is set, as readMove builds them, so a move without a player must
// have a pick. Year 2025 and round 3 give "2025 round 3 pick".
std::string nameOf(const TradeMove& move)
{
    if (move.player)
        return move.player->name;
    return std::to_string(move.pick->year) + " round " + std::to_string(move.pick->round) + " pick";
}

void requireHeld(const TradeMove& move)
{
    if ((move.player ? move.player->team : move.pick->owner) != move.from)
        throw Refusal(nameOf(move) + " does not belong to the team that would give it up.");
}

/// ["SC", player, from, to] or ["DP", year, round, first owner or null, pick number, from, to]
TradeMove readMove(League& league, const Json& source)
{
    // Any tag other than "SC" is read with the draft pick layout, which puts the two teams at
    // positions 5 and 6.
    const bool isPlayer = source.at(0) == "SC";
    const Team& from = league.team(source.at(isPlayer ? 2 : 5));
    const Team& to = league.team(source.at(isPlayer ? 3 : 6));
    if (isPlayer)
        return {&league.player(source.at(1)), nullptr, &from, &to};

    // A null first owner means the pick started with the team now giving it up.
    const Team& origin = source.at(3).is_null() ? from : league.team(source.at(3));
    // Iterate by reference, because the returned move keeps the pick's address and acceptTrade
    // later changes its owner through it.
    for (auto& pick : league.picks) {
        // Year and round are compared as text. The pick number at position 4 plays no part in the
        // match.
        if (source.at(1) == std::to_string(pick.year) && source.at(2) == std::to_string(pick.round) &&
            pick.origin == &origin)
            return {nullptr, &pick, &from, &to};
    }
    throw Refusal("That draft pick does not exist.");
}

Json actionsFor(const Team& team, const Trade& trade)
{
    const auto action = [](const char* label, std::string_view method) {
        return Json{{"actionLabel", label}, {"actionMethod", method}};
    };
    // The names are bound by position, so the order within TRADE_ACTIONS matters.
    const auto [accept, reject, withdraw] = TRADE_ACTIONS;
    // The proposer can only withdraw. Any other reader is offered the partner's choices, which
    // relies on pendingTrades passing only the two teams involved.
    if (trade.proposer == &team)
        return Json::array({action("Withdraw", withdraw)});
    return {action("Accept", accept), action("Reject", reject)};
}

Json describe(const Team& reader, const Trade& trade)
{
    Json moves = Json::array();
    // The cells of a row follow the order of the table header in pendingTrades.
    for (const auto& move : trade.moves)
        moves.push_back({{{"name", nameOf(move)}}, move.from->name, move.to->name});

    Json info{{"txSetId", trade.id},
              {"usefulInfo",
               {trade.proposer == &reader ? "Offer to " + trade.partner->name : "Offer from " + trade.proposer->name,
                "Proposed " + formatted(trade.made, DATE_AND_TIME), "Waiting for an answer"}},
              {"moves", {{"tableValues", moves}}},
              {"availableActions", actionsFor(reader, trade)}};
    if (!trade.comment.empty())
        info["comment"] = trade.comment;
    return info;
}

/// The trade that the message names, on which the member must be on the given side.
Trade tradeOf(const Call& call, const Team* Trade::*side)
{
    const Trade& trade = withId(call.league.trades, call.text("txSetId"), "trade");
    call.requireControlOf((trade.*side)->id);
    // Returned by value, because conclude erases the pending entry while still reading the trade
    // it was given.
    return trade;
}

Json conclude(const Call& call, const Trade& trade, const std::string& outcome)
{
    std::erase_if(call.league.trades, [&](const Trade& pending) { return pending.id == trade.id; });
    return {{"responseMsg", "The trade has been " + outcome + "."}};
}

}  // namespace

Json proposeTrade(const Call& call)
{
    League& league = call.league;
    call.requireControlOf(call.team.id);

    std::vector<TradeMove> moves;
    const Team* partner = nullptr;
    for (const auto& source : call.data.at("moves")) {
        const TradeMove& move = moves.emplace_back(readMove(league, source));
        const Team* other = move.from == &call.team ? move.to : move.from;
        // Exactly one end of a move must be the caller's team: the two tests are equal when both
        // ends are, or neither is. Later moves must also name the same other team as the first.
        if ((move.from == &call.team) == (move.to == &call.team) || (partner && partner != other))
            throw Refusal("A trade is between your team and one other.");
        requireHeld(move);
        partner = other;
    }
    // The partner is still null only when the list of moves was empty.
    if (!partner)
        throw Refusal("A trade needs at least one player or draft pick.");

    league.trades.push_back({league.newId("trade"), &call.team, partner, moves, call.text("comment"), league.tick()});
    return {{"responseMsg", "Your trade has been proposed."}};
}

Json pendingTrades(const Call& call)
{
    Json reply{{"tableHeader", {"Player or Pick", "From", "To"}}};
    for (const auto& trade : call.league.trades) {
        // The list is created by the first matching trade, so a team with none gets a reply
        // without that key.
        if (trade.proposer == &call.team || trade.partner == &call.team)
            reply["tradeInfoList"].push_back(describe(call.team, trade));
    }
    return reply;
}

Json acceptTrade(const Call& call)
{
    const Trade trade = tradeOf(call, &Trade::partner);
    // Ownership may have changed since the proposal, so every move is checked again, and before
    // the first assignment, so that a refusal leaves no half-finished trade.
    std::ranges::for_each(trade.moves, requireHeld);

    Transaction transaction{"Trade", call.league.tick(), {}};
    for (const auto& move : trade.moves) {
        const std::string deed = "traded to " + move.to->name;
        if (move.player) {
            move.player->assign(move.to);
            transaction.lines.push_back(historyLine(*move.player, deed));
        } else {
            move.pick->owner = move.to;
            // A pick has no player id, so a fixed marker fills the place that transactionHistory
            // sends as scorerId.
            transaction.lines.emplace_back(escapedForMarkup(nameOf(move) + " " + deed), "#pick");
        }
    }
    call.league.history.push_back(transaction);
    return conclude(call, trade, "accepted");
}

Json rejectTrade(const Call& call)
{
    return conclude(call, tradeOf(call, &Trade::partner), "rejected");
}

Json cancelTrade(const Call& call)
{
    return conclude(call, tradeOf(call, &Trade::proposer), "withdrawn");
}

Json transactionHistory(const Call& call)
{
    const auto& history = call.league.history;
    const Page page(history.size(), integerOf(call.data, "pageNumber", 1), TRANSACTIONS_PER_PAGE);

    Json reply{{"paginatedResultSet", page.resultSet()}};
    for (size_t age = page.begin; age < page.end; ++age) {
        // New entries are appended, so counting back from the end lists the newest first: of 40
        // entries, age 0 reads index 39 and age 39 reads index 0.
        const Transaction& transaction = history.at(history.size() - 1 - age);
        Json lines = Json::array();
        for (const auto& [text, playerId] : transaction.lines)
            lines.push_back({{"text", text}, {"scorerId", playerId}});
        const std::string title =
            escapedForMarkup(transaction.title) + " - " + formatted(transaction.made, DATE_AND_TIME);
        reply["txSetInfoList"].push_back({{"title", title}, {"txInfoList", lines}});
    }
    return reply;
}

}  // namespace standin

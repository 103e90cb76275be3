/*
 * Carries out claims and drops of players. Each request that names players is first read into an
 * Exchange, which either throws a Refusal or notes an objection that is returned as an ordinary
 * notice. In a bidding league a claim only joins the list of pending claims; otherwise players
 * move at once, and the move is undone if it breaks a roster limit that the member has not set
 * aside. Pending claims can be listed and cancelled by the team that made them.
 */
#include "standin/replies/Call.h"

#include <algorithm>

namespace standin {
namespace {

constexpr auto DROP = "1";
constexpr auto MOVE_TO_RESERVE = "2";

/// The two sides of a claim or drop; either may be missing.
struct Exchange {
    // Both names are looked up before the body runs, so an unknown id is refused ahead of the
    // check on the team.
    explicit Exchange(const Call& call) : claimed(named(call, "claimScorerId")), dropped(named(call, "dropScorerId"))
    {
        call.requireControlOf(call.text("fantasyTeamId"));
        if (!claimed && !dropped)
            throw Refusal("Choose a player to claim or to drop.");
        // Only one objection is kept, and the claimed player's comes first.
        if (claimed && claimed->team)
            objection = claimed->name + " is not available.";
        else if (dropped && dropped->team != &call.team)
            objection = dropped->name + " is not on your team.";
    }

    static Player* named(const Call& call, const std::string& key)
    {
        // A missing key reads as empty text, so leaving out a side and sending it empty mean the
        // same.
        return call.text(key).empty() ? nullptr : &call.league.player(call.text(key));
    }

    Player* claimed;
    Player* dropped;
    std::string objection;
};

Json notice(const std::string& text)
{
    return {{"detailMessages", Json::array({percentEncoded(text)})}};
}

Json placeBid(const Call& call, const Exchange& exchange)
{
    League& league = call.league;
    const double bid = call.data.value("freeAgentBidAmount", 0.0);
    // A team has one bid for each player: a new one replaces the old, even if it names another
    // player to drop. The players stay where they are. This needs a claimed player, which
    // claimOrDrop checks before the call.
    std::erase_if(league.claims,
                  [&](const Claim& old) { return old.team == &call.team && old.claimed == exchange.claimed; });
    league.claims.push_back(
        {league.newId("claim"), &call.team, exchange.claimed, exchange.dropped, bid, league.tick()});
    return notice("Your bid of $" + decimal(bid, 2) + " for " + exchange.claimed->name + " is pending.");
}

/// What was done to whom.
std::vector<std::pair<const Player*, std::string>> movePlayers(const Call& call, const Exchange& exchange)
{
    std::vector<std::pair<const Player*, std::string>> deeds;
    if (Player* player = exchange.claimed) {
        // Without a slot in the message his first position is used, so the list of positions must
        // not be empty.
        const std::string slot = call.text("claimPosId", player->positions.front());
        // Tested before either player is moved, so a refusal leaves both rosters as they were. It
        // applies to a claim into reserve as well.
        if (!player->plays(slot))
            throw Refusal(player->name + " is not eligible for that slot.");
        // Each status other than ACTIVE ends as RESERVE, and assign then discards the slot.
        player->assign(&call.team, call.text("claimStatusId") == ACTIVE ? ACTIVE : RESERVE, slot);
        deeds.emplace_back(player, "claimed");
    }
    if (Player* player = exchange.dropped) {
        const bool stays = call.text("claimRosterActionId") == MOVE_TO_RESERVE;
        // The defaults of assign do the rest: with a team he goes to reserve without a slot, with
        // none he returns to the pool.
        player->assign(stays ? &call.team : nullptr);
        deeds.emplace_back(player, stays ? "moved to reserve" : "dropped");
    }
    return deeds;
}

}  // namespace

Json claimOptions(const Call& call)
{
    const Exchange exchange(call);
    if (!exchange.objection.empty())
        return notice(exchange.objection);

    // An explicit object, so that a reply for a drop alone is {} and not null.
    Json reply = Json::object();
    if (exchange.claimed) {
        reply["positions"] = exchange.claimed->positions;
        reply["statuses"] = Json::array({RESERVE, ACTIVE});
    }
    if (exchange.claimed && exchange.dropped)
        reply["claimRosterActionIds"] = Json::array({DROP, MOVE_TO_RESERVE});
    return reply;
}

Json claimOrDrop(const Call& call)
{
    League& league = call.league;
    const Exchange exchange(call);
    if (!exchange.objection.empty())
        return notice(exchange.objection);
    if (exchange.claimed && league.bidding)
        return placeBid(call, exchange);

    // A copy of all players lets the move be tried for real, judged by excesses, and taken back.
    const auto before = league.players;
    const auto deeds = movePlayers(call, exchange);
    const auto excesses = league.excesses(call.team);
    // A drop without a claim goes through even when the roster is still over a limit.
    if (exchange.claimed && !excesses.empty() && !call.data.value("override", false)) {
        // Copies into the existing elements. Claims, trades and deeds refer to players by address,
        // so the vector must keep its storage.
        std::ranges::copy(before, league.players.begin());
        Json question =
            notice(excesses.front() + " Press cancel to set this limit aside, or ok to leave things as they are.");
        question["extraCode"] = "PROMPT_FOR_OVERRIDE";
        return question;
    }

    // The clock ticks only here, once the move stands; a question to the member leaves no trace in
    // the history.
    Transaction transaction{call.team.name, league.tick(), {}};
    std::vector<std::string> sentences;
    for (const auto& [player, deed] : deeds) {
        transaction.lines.push_back(historyLine(*player, deed));
        sentences.push_back(player->name + " was " + deed + ".");
    }
    league.history.push_back(transaction);
    return notice(joined(sentences, " "));
}

Json pendingClaims(const Call& call)
{
    const bool bidding = call.league.bidding;
    const auto cell = [](const Player* player) {
        return player ? Json{{"id", player->id}, {"name", player->name}} : Json();
    };

    Json rows = Json::array();
    for (const auto& claim : call.league.claims) {
        if (claim.team != &call.team)
            continue;
        // The priority is the claim's place among this team's own claims, starting at 1, as other
        // teams' claims add no row.
        const Json rank = bidding ? Json("$" + decimal(claim.bid, 2)) : Json(rows.size() + 1);
        rows.push_back(
            {{"txSetId", claim.id},
             {"cols", {cell(claim.claimed), cell(claim.dropped), rank, formatted(claim.made, DATE_AND_TIME)}}});
    }
    const Json table{{"caption", bidding ? "Free Agent Bids" : "Waiver Claims"},
                     {"header", {"Claim", "Drop", bidding ? "BID|Bid" : "Priority", "Made"}},
                     {"rows", rows}};
    return {{"tables", Json::array({table})}};
}

Json cancelClaims(const Call& call)
{
    // Ids that are unknown or belong to another team's claim match nothing and are passed over in
    // silence.
    for (const auto& id : call.data.at("txSetIdsToCancel"))
        std::erase_if(call.league.claims,
                      [&](const Claim& claim) { return claim.team == &call.team && id == claim.id; });
    return Json::object();
}

}  // namespace standin

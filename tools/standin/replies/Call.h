#pragma once

#include "standin/Json.h"
#include "standin/league/League.h"

namespace standin {

/// A member's message to one of his leagues.
struct Call {
    std::string text(const std::string& key, const std::string& fallback = "") const
    {
        return textOf(data, key, fallback);
    }

    /// The period that a member of the message names, or else the current one.
    int period(const std::string& key) const;
    /// Refuses a change to another member's team or to a season that is over.
    void requireControlOf(const std::string& teamId) const;

    League& league;
    const Team& team;
    const Json& data;
    std::string origin;  ///< "https://localhost:PORT", for the addresses of pictures.
};

// Each of these carries out one service method and gives the data of its response, or throws a Refusal.

Json leagueHome(const Call& call);
Json teamRoster(const Call& call);
Json changeLineup(const Call& call);
Json playerPool(const Call& call);
Json playerProfile(const Call& call);
Json liveScoring(const Call& call);

Json claimOptions(const Call& call);
Json claimOrDrop(const Call& call);
Json pendingClaims(const Call& call);
Json cancelClaims(const Call& call);

Json proposeTrade(const Call& call);
Json pendingTrades(const Call& call);
Json acceptTrade(const Call& call);
Json rejectTrade(const Call& call);
Json cancelTrade(const Call& call);
Json transactionHistory(const Call& call);

Json forumThread(const Call& call);
Json postToForum(const Call& call);
Json chatLines(const Call& call);
Json postToChat(const Call& call);

constexpr auto DATE_AND_TIME = "%b %-d, %-I:%M %p";

}  // namespace standin

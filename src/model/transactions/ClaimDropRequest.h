#pragma once

#include "base/Json.h"
#include "model/transport/JSONRequest.h"

#include <optional>
#include <string>

namespace model {

/// One claim, drop or exchange from its start to its submission: it asks what the transaction needs, offers the
/// confirmation page's rows, and submits the member's choices.
class ClaimDropRequest : public JSONRequest {
public:
    void construct(ServerRequestQueue* serverRequestQueue);
    void setMaps(const Value& positionMap, const Value& statusMap, const Value& actionMap);

    /// Each starts a transaction with one player and forgets the other.
    void startTeamRosterDropClaim(std::string_view dropScorerId, std::string_view dropScorerName,
                                  std::string_view teamId, std::string_view leagueId);
    void startPlayersClaimDropMove(std::string_view claimScorerId, std::string_view claimScorerName,
                                   std::string_view teamId, std::string_view leagueId);

    /// Each adds the second player and calls `confirmRequest`.
    void requestConfirmFromTeamRoster(std::string_view dropScorerId, std::string_view dropScorerName);
    void requestConfirmFromPlayers(std::string_view claimScorerId, std::string_view claimScorerName);

    /// Aims at the question of what the transaction needs, in place of any such question still unanswered.
    void confirmRequest();

    /// Aims at the submission, with the page's choices; false, and nothing changes, when no player is set.
    bool actionRequest(std::string_view parameters);

    /// Aims at the submission that overrides the service's objection, with the choices submitted before, if any.
    void cancelRequest();

    /// Only the submission changes something; the question of what it needs does not.
    bool changesService() const override { return _submission; }

    /// Forgets both players.
    void clear();

    /// The member's fantasy team that the transaction is for.
    const std::string& teamId() const { return _teamId; }

    bool isClaim() const { return !_claim.name.empty(); }
    bool hasDropPlayer() const { return !_drop.name.empty(); }

    /// What lists the player pool against the drop: a comma and two members, or "".
    std::string dropParameters() const;

    /// The confirmation page's groups of rows.
    Value asFilterGrouped(bool canBid) const;

    /// The service asks whether to override.
    bool overrideCode() const;
    std::optional<std::string> detailMessage() const;

private:
    struct Player {
        std::string id;
        std::string name;
    };

    void startTransaction(Player claim, Player drop, std::string_view teamId, std::string_view leagueId);
    JsonMembers playersAndTeam() const;
    void submit(JsonMembers members, std::string_view options);

    Player _claim;
    Player _drop;
    std::string _teamId;
    std::string _options;
    Value _positionMap;
    Value _statusMap;
    Value _actionMap;
    bool _submission = false;
};

}  // namespace model

#pragma once

#include "controller/shared/Flow.h"

namespace model {
class ClaimDropRequest;
}

namespace controller {

class FilterCollections;
class PlayersFlow;
class RosterFlow;

/// Claims, drops and the two exchanges, from the row pop-up through the confirmation page to the service's answer.
///
/// Each transaction is a request of its own, made when the member starts it, so that a reply can only ever act for the
/// transaction that it answers: one given up meanwhile, or asked about from a screen that the member has left, opens no
/// page, and one that was sent tells its outcome without forgetting the transaction that the member started since. The
/// confirmation page only ever shows the transaction in progress: a start from the row pop-up over it takes it away. An
/// exchange stays whole while its screen asks for its second player, whatever befalls the question of the first one
/// chosen.
class ClaimFlow : public Flow {
public:
    void construct(Context* context, FilterCollections* filters, PlayersFlow* players, RosterFlow* roster);

    // Each acts for the player in the selected row.
    void dropPlayer();
    void claimPlayer();

    /// Each starts an exchange, and shows the other side's players to choose from.
    void dropClaim();
    void claimMove();

    /// Each completes that exchange.
    void dropClaimComplete();
    void claimDropComplete();

    /// The pool is showing the players to claim for a drop.
    bool choosingClaim() const;

    /// What lists the player pool against the drop while it shows the players to claim for it: a comma and two
    /// members, or "".
    std::string dropParameters() const;

    void performDropClaimMove();

    /// Sends the transaction whose question is on show again, against the service's objection.
    void performOverride();

    /// The message window was closed by its button: the transaction that it spoke of ends.
    void messageClosed();

    /// Forgets the transaction; the second not while an exchange waits for its second player.
    void clear();
    void resetClaimDrop();

protected:
    void forgetLeague() override { clear(); }

private:
    bool startDrop();
    bool startClaim();
    void begin();
    void ask(JSONRequest* carrier);
    void note(JSONRequest* carrier);
    void end();
    bool exchangeOpen() const;
    void claimDropRequestUpdate(const Event& event);
    void showConfirmation();
    void submit(ClaimDropRequest* transaction);
    bool dropsFromItsTeam(const std::string& rosterTeamId);

    Weak<FilterCollections> _filters;
    Weak<PlayersFlow> _players;
    Weak<RosterFlow> _roster;

    /// The transaction in progress, none when there is none.
    Ref<ClaimDropRequest> _transaction;
    /// What carries its request while that awaits an answer: itself or a batch; and the member's moves when it was
    /// sent.
    Ref<JSONRequest> _asking;
    int _askedAt = 0;
    /// The team whose roster the player to drop was chosen from.
    std::string _dropFrom;
    /// The transaction whose question whether to override is on show.
    Ref<ClaimDropRequest> _prompted;
    /// The batch that carries the transaction last submitted, with the read of the grid that shows its outcome.
    Ref<JSONRequest> _submitted;
};

}  // namespace controller

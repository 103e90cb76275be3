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
/// The request holds the players of the transaction in progress.
class ClaimFlow : public Flow {
public:
    void construct(Context* context, ClaimDropRequest* request, FilterCollections* filters, PlayersFlow* players,
                   RosterFlow* roster);

    // Each acts for the player in the selected row.
    void dropPlayer();
    void claimPlayer();

    /// Each starts an exchange, and shows the other side's players to choose from.
    void dropClaim();
    void claimMove();

    /// Each completes that exchange.
    void dropClaimComplete();
    void claimDropComplete();

    bool hasDropPlayer() const;

    void performDropClaimMove();

    /// Sends the transaction again, against the service's objection.
    void performOverride();

    /// Forgets the transaction; the second only when no exchange is left to return to.
    void clear();
    void resetClaimDrop();

protected:
    void forgetLeague() override { clear(); }

private:
    bool startDrop();
    bool startClaim();
    void claimDropRequestUpdate();
    void showConfirmation();
    void submit();

    Ref<ClaimDropRequest> _claimDropRequest;
    Weak<FilterCollections> _filters;
    Weak<PlayersFlow> _players;
    Weak<RosterFlow> _roster;
};

}  // namespace controller

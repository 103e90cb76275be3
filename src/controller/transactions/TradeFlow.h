#pragma once

#include "controller/shared/Flow.h"

namespace model {
class ProposeTradeRequest;
}

namespace controller {

class RosterFlow;

/// The trade wizard's last step, which sends the proposal. The steps before it show rosters, and are `RosterFlow`'s.
/// A proposal that fails leaves the summary as it was, and its Finish sends it again; one that cannot name each player
/// and pick chosen does not go out, and the member is told so.
class TradeFlow : public Flow {
public:
    void construct(Context* context, RosterFlow* roster);

    void proposeTradeRequest();

private:
    void proposeTradeComplete();
    void requestFailed();
    /// The wizard still shows the summary that sent the proposal.
    static bool onSummary();

    Weak<RosterFlow> _roster;
    Ref<ProposeTradeRequest> _proposeTradeRequest;
    /// The proposal has been sent and not yet answered.
    bool _proposing = false;
};

}  // namespace controller

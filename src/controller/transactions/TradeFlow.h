#pragma once

#include "controller/shared/Flow.h"

namespace model {
class ProposeTradeRequest;
}

namespace controller {

class RosterFlow;

/// The trade wizard's last step, which sends the proposal. The steps before it show rosters, and are `RosterFlow`'s.
/// A proposal that the service refuses leaves the summary as it was, and its Finish sends it again; while one is on its
/// way, the summary stands for it, and Finish sends nothing. One that the service may have made without confirming it
/// leads, as one that it answered, to the pending trades, where the member sees whether it stands. One that cannot name
/// each player and pick chosen does not go out, and the member is told so. What the service answers is told as the
/// outcome of the change, beside a failure of the read of the pending trades after it.
class TradeFlow : public Flow {
public:
    void construct(Context* context, RosterFlow* roster);

    void proposeTradeRequest();

private:
    void proposeTradeComplete();
    void requestFailed();
    void showPendingTrades();
    /// The wizard still shows the summary that sent the proposal.
    static bool onSummary();

    Weak<RosterFlow> _roster;
    Ref<ProposeTradeRequest> _proposeTradeRequest;
    /// The proposal has been sent and not yet answered.
    bool _proposing = false;
};

}  // namespace controller

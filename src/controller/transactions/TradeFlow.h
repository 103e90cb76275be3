#pragma once

#include "controller/shared/Flow.h"

namespace model {
class ProposeTradeRequest;
}

namespace controller {

class RosterFlow;

/// The trade wizard's last step, which sends the proposal. The steps before it show rosters, and are `RosterFlow`'s.
class TradeFlow : public Flow {
public:
    void construct(Context* context, RosterFlow* roster);

    void proposeTradeRequest();

private:
    void proposeTradeComplete();

    Weak<RosterFlow> _roster;
    Ref<ProposeTradeRequest> _proposeTradeRequest;
};

}  // namespace controller

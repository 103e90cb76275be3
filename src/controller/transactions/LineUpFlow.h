#pragma once

#include "controller/shared/Flow.h"

namespace controller {

class RosterFlow;

/// Line-up moves. They are made on the screen alone until the member applies them.
class LineUpFlow : public Flow {
public:
    void construct(Context* context, RosterFlow* roster);

    /// Lists the places that the selected player can go to.
    void movePlayer();

    /// Moves him to the one that was chosen.
    void doPlayerMove();
    void applyMoveAndUpdate();

private:
    void movePlayerComplete(const Event& event);
    void showOutcome(const JSONRequest& change) const;
    void requestFailed();
    /// Whether the roster was asked for.
    bool reloadRoster() const;

    Weak<RosterFlow> _roster;

    /// The latest change, until the service has answered it.
    Ref<JSONRequest> _change;
    /// The move list on show names its places by the rows as they stood when it was made: the first move changes them,
    /// and so ends the list, also before it has slid away.
    bool _placesListed = false;
};

}  // namespace controller

#pragma once

#include "base/Colour.h"
#include "base/Value.h"
#include "controller/Namespace.h"

#include <string>

namespace model {
class TeamRosterRequest;
}

namespace controller {

/// One move of the selected player, made in the grid and in the roster's slots, which stay in step row for row.
/// Rows are table rows of the selected grid: the header is row 0.
class LineUpMove {
public:
    /// The target is one of `TeamRosterRequest::matchingPlayers`.
    LineUpMove(TeamRosterRequest& roster, const Value& target);

    /// Does nothing when the bench that the player is to go to is full.
    void perform();

private:
    int benchRow();
    int activeRow();
    int lastRowOfTargetColour() const;

    /// Gives the new row. Without a colour it takes that of the row above.
    int insertAfter(int row, std::string_view positionId, std::string_view position, Rgb colour = 0);

    void leaveBench();
    void takeActiveSlot();
    bool showsFreeSlots() const;

    TeamRosterRequest& _roster;
    int _grid;
    int _source;

    int _targetRow;
    bool _targetIsFree;
    bool _targetIsBench;
    std::string _status;
    std::string _positionId;
    std::string _position;
    Rgb _colour;
};

}  // namespace controller

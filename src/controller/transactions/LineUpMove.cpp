/*
 * Makes one move in the grid and in the roster's slots, giving both the same row numbers at each
 * step. `perform` settles the target row, swaps it with the source, then adds or removes free rows
 * and adjusts the counts of free places. Rows inserted on the way can push the source down, so
 * `_source` is kept up to date throughout.
 */
#include "controller/transactions/LineUpMove.h"

#include "base/Number.h"
#include "extendedZorness/grids/UISimpleDataGrid.h"
#include "model/players/TeamRosterRequest.h"
#include "views/data/DataGrids.h"

namespace controller {

namespace {

/// Changes a count of free places, and gives what is left.
double recount(const Value& counts, std::string_view key, int change)
{
    const double left = counts[key].number() + change;
    counts.set(key, left);
    return left;
}

Value rowColours()
{
    return DataGrids::dataGrid()->colours();
}

}  // namespace

// `rowIndex` does not count the header, so 4 becomes table row 5. One of -2 stays negative, which
// has `perform` find or make a row.
LineUpMove::LineUpMove(TeamRosterRequest& roster, const Value& target)
    : _roster(roster)
    , _grid(DataGrids::selectDataGrid())
    , _source(DataGrids::index())
    , _targetRow(target["rowIndex"].integer() + 1)
    , _targetIsFree(target["empty"].flag())
    , _targetIsBench(target["reserve"].flag())
    , _status(target["status"].text())
    , _positionId(target["positionID"].text())
    , _position(target["position"].text())
    , _colour(toUint32(target["colour"].number()))
{
}

void LineUpMove::perform()
{
    const bool swap = DataGrids::hasAName() && !_targetIsFree;
    const bool fromBench = !swap && DataGrids::isReserve();
    const bool toBench = !swap && _targetIsBench;
    // Checked before anything changes, so that a refused move leaves the grid and the roster as
    // they were.
    if (toBench && _roster.benchSpots()[_status].number() <= 0)
        return;

    // This comes before the swap because a row inserted above the source moves `_source`, which
    // the swap then reads.
    if (_targetRow < 0) {
        _targetRow = toBench ? benchRow() : activeRow();
        DataGrids::clearSelection();
    }
    _roster.swapPositions(_grid, _source, _targetRow);
    DataGrids::swapWith(_targetRow, _source);

    if (toBench) {
        if (showsFreeSlots())
            insertAfter(_targetRow, "", "");
        recount(_roster.benchSpots(), _status, -1);
    }
    if (fromBench)
        leaveBench();
    if (fromBench && !toBench && showsFreeSlots())
        takeActiveSlot();
}

/// The status's last row when that is free, else a new one after it; a status without rows starts at the grid's end.
int LineUpMove::benchRow()
{
    const int last = lastRowOfTargetColour();
    if (last == 0)
        return insertAfter(rowColours().size(), _positionId, " ", _colour);
    return DataGrids::emptyRow(last) ? last : insertAfter(last, _positionId, "");
}

int LineUpMove::activeRow()
{
    if (const int free = DataGrids::emptyRowPosition(_position); free >= 0)
        return free;

    const int place = DataGrids::insertRowPosition(_position, _colour);
    return insertAfter(place >= 0 ? place : lastRowOfTargetColour(), _positionId, _position, _colour);
}

/// The header when no row has that colour.
int LineUpMove::lastRowOfTargetColour() const
{
    // The colours leave out the header, so index 1 is table row 2: a last match there returns 2.
    const Value colours = rowColours();
    int row = colours.size();
    while (row > 0 && colours[row - 1].number() != _colour)
        --row;
    return row;
}

int LineUpMove::insertAfter(int row, std::string_view positionId, std::string_view position, Rgb colour)
{
    _roster.addReserveRow(_grid, row, _status, positionId);
    DataGrids::insertRow(row, position, colour);
    // Inserting after row 3 makes row 4 and pushes a source at 5 to 6; a source at 3 stays.
    if (row < _source)
        ++_source;
    return row + 1;
}

void LineUpMove::leaveBench()
{
    _roster.removePosition(_grid, _source);
    DataGrids::deleteRow(_source);
    recount(_roster.benchSpots(), TeamRosterRequest::RESERVE_KEY, +1);
}

/// While the position has room left, another free row takes the place of the one that was filled.
void LineUpMove::takeActiveSlot()
{
    const int place = DataGrids::insertRowPosition(_position, _colour);
    // The recount stands first so that the count falls even when there is no place to insert. From
    // 2 it drops to 1 and a row is added; from 1 it drops to 0 and none is.
    if (recount(_roster.availableActiveSlotsPerPosition(), _positionId, -1) > 0 && place >= 0)
        insertAfter(place, _positionId, _position);
}

bool LineUpMove::showsFreeSlots() const
{
    return _roster.availableActiveViewType() != "NONE";
}

}  // namespace controller

/*
 * Finds the group and row under a touch, and puts the former group back on a cancel. `mouseDown`
 * saves `_group` before the search overwrites it; `pressButton` then highlights and activates the
 * row it finds, or marks the press for `mouseUp` to report as a heading click if the list did not
 * move.
 */
#include "zorcomponents/lists/UIGroupedList.h"

#include "base/Number.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorcomponents {

void UIGroupedList::mouseDown(const Event& event)
{
    _press.savedGroup = _group;
    _press.onHeading = false;
    UIList::mouseDown(event);
}

Ref<DisplayObject> UIGroupedList::pressButton(bool show)
{
    clearPressMarks();
    if (!_simple || contentMouseY() < _top)
        doSearchHit();
    if (_pressButton || !_clickRow)
        return _pressButton;

    if (isPressButton()) {
        if (show)
            drawHighlight();
        activate(show);
    } else if (contentMouseY() > _top) {
        _press.onHeading = true;
    }
    return _pressButton;
}

bool UIGroupedList::isPressButton()
{
    const double y = contentMouseY();
    // `_group` itself is the counter, so a miss above a group's rows leaves it at that group,
    // which is how a heading click knows its group. With rows at 69 to 219 and 288 to 388, a touch
    // at 250 gives group 1 and no row.
    for (_group = 0; _group < countOf(_groupPositions); ++_group) {
        const GroupPosition& group = _groupPositions[_group];
        if (y > group.bottom)
            continue;
        if (y < group.top || !group.visible)
            return false;
        if (group.length == 0)
            continue;
        if (pressRowAt(y))
            return true;
        // With own heights the bottom takes in the spacing below, so the touch may belong to the
        // next group's heading and the search goes on.
        if (!_autoLayoutGroup)
            return false;
    }
    return false;
}

bool UIGroupedList::pressRowAt(double y)
{
    if (!_autoLayoutGroup) {
        // With a top of 69 and rows of 50, a touch at 180 gives row 2. At exactly 219 it gives 3,
        // one past the last of three rows, so the limits come before the test.
        _pressedCell = toInt32(std::floor((y - currentGroup()->top) / currentGroup()->cellHeight));
        pressedCellLimits();
        return isTappable(_pressedCell);
    }
    const double gap = _attributes.paddingV();
    for (int i = std::max(_header, 0); i < rowCount(); ++i) {
        auto cell = rowCell(i);
        if (cell && y > cell->y() - gap && y < cell->y() + cell->height() + gap) {
            _pressedCell = i;
            _row = cell;
            return true;
        }
    }
    return false;
}

void UIGroupedList::mouseUp(const Event& event)
{
    UIList::mouseUp(event);
    if (std::exchange(_press.onHeading, false) && !_wasInMotion)
        headingClicked();
}

void UIGroupedList::headingClicked()
{
    dispatchEvent(HEADING_CLICKED);
}

void UIGroupedList::touchCancel()
{
    UIList::touchCancel();
    _press.onHeading = false;
}

void UIGroupedList::doCancel()
{
    // Comes first so that `rowCell` already looks in the restored group while the base cancels.
    _group = _press.savedGroup;
    _press.onHeading = false;
    UIList::doCancel();
}

bool UIGroupedList::doClickRow(bool dispatch)
{
    clearPressed();
    _showPressed = true;
    if (dispatch)
        pressButton();
    else if (isPressButton())
        drawHighlight();
    return dispatch && isTappable(_pressedCell);
}

void UIGroupedList::illuminate(int, bool, bool show)
{
    if (!show)
        return;
    _row = rowCell(_pressedCell);
    drawHighlight();
}

bool UIGroupedList::highlightForIndex(int rowIndex) const
{
    if (rowIndex < 0 || rowIndex >= rowCount())
        return false;
    const Value own = _filteredData[_group][rowIndex]["$highlight"];
    return own.isFlag() ? own.flag() : _highlightPressed;
}

}  // namespace zorcomponents

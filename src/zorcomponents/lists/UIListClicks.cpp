/*
 * Follows a touch from press to release and turns it into row events and a highlight. A press runs
 * through `pressButton` and `illuminate` to `activate`, which arms `_press`; the release then
 * announces the click or goes back to the index saved when the touch began. In classic mode the
 * click is announced on activation and `clickUp` ends it. Listeners may destroy the list, so
 * `_destroyed` is tested at several points where work follows an event.
 */
#include "zorcomponents/lists/UIList.h"

#include "base/Number.h"
#include "zorcomponents/binding/Model.h"
#include "zorcomponents/lists/UIRefresh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorcomponents {

namespace {

/// How far below the top an animated move leaves a row that lies beyond the first screenful.
constexpr double MOVE_MARGIN = 128;

}  // namespace

void UIList::mouseDown(const Event& event)
{
    endPendingClick();
    if (_destroyed)
        return;
    _press.begin(_pressedCell);
    UIScrollVertical::mouseDown(event);
}

Ref<DisplayObject> UIList::pressButton(bool show)
{
    clearPressMarks();
    // Among simple rows only the area above `_top`, where the search field is, gets a hit test. A
    // control found there makes `illuminate` leave the rows alone.
    if (!show && (!_simple || contentMouseY() < _top))
        doSearchHit();
    // Outside classic mode the event goes out with the call that has `show` off, and the one that
    // highlights stays silent, so `CLICK_START` is not sent twice.
    illuminate(-1, _classic || !show, show);
    return _pressButton;
}

void UIList::doSearchHit()
{
    UIScrollVertical::doSearchHit();
    auto control = _pressButton.as<InteractiveObject>();
    if ((control && !control->mouseEnabled()) || _pressButton == _highlight.get())
        _pressButton = nullptr;
}

double UIList::contentMouseY() const
{
    return mouseY() - sliderY();
}

void UIList::illuminate(int pressedCell, bool dispatch, bool show)
{
    if (_pressButton || !_clickRow)
        return;
    _pressedCell = pressedCell >= 0 ? pressedCell : rowUnderPointer();
    pressedCellLimits();
    _row = _autoLayout ? rowCell(_pressedCell) : nullptr;
    if (!isTappable(_pressedCell) || (_autoLayout && !_row))
        return;

    if (show && highlightForIndex(_pressedCell)) {
        const double gap = _attributes.paddingV();
        // With `_top` 40 and a pitch of 50, row 2 starts at 140 and the fill covers 141 to 190. A
        // row with its own height is extended by the padding above and below it.
        const double top = _row ? _row->y() - gap : _top + static_cast<double>(_pressedCell) * _cellHeight;
        const double height = _row ? _row->height() + 2 * gap : _cellHeight;
        _highlight->graphics().fillRect(_highlightColour, {0, top + 1, _width, height - 1});
    }
    activate(dispatch);
}

int UIList::rowUnderPointer()
{
    const double y = contentMouseY();
    if (_autoLayout && y > _top)
        return autoLayoutPressedCell(y);
    // At y 145 with `_top` 40 and a pitch of 50 this is 2.1, so row 2. Above the rows `floor`
    // matters: y 30 gives -0.2 and so -1, where truncation would give row 0.
    return _cellHeight > 0 ? toInt32(std::floor((y - _top) / _cellHeight)) : -1;
}

int UIList::autoLayoutPressedCell(double y)
{
    for (int i = 0; i < _count; ++i) {
        auto cell = rowCell(i);
        // The first row whose lower edge, with its padding, lies below `y`; a gap above a row thus
        // counts as that row, and a point beneath the last gives -1.
        if (cell && cell->y() + cell->height() + _attributes.paddingV() > y)
            return i;
    }
    return -1;
}

bool UIList::isTappable(int index) const
{
    // A negative `header` counts as 0 here. With a header of 2 and 5 rows, 2 to 4 can be tapped.
    return index >= std::max(_header, 0) && index < rowCount();
}

void UIList::pressedCellLimits()
{
    if (!isTappable(_pressedCell))
        _pressedCell = _press.savedIndex;
}

bool UIList::highlightForIndex(int rowIndex) const
{
    const Value record = _filteredData[rowIndex];
    return record.has("$highlight") ? record["$highlight"].flag() : _highlightPressed;
}

void UIList::activate(bool dispatch)
{
    if (_press.selecting || _destroyed)
        return;
    _press.arm();
    if (_classic) {
        endTouch();
        _clickTimer->restart();
        _press.endLater();
    }
    if (dispatch)
        announce(_classic ? CLICKED : CLICK_START);
}

void UIList::announce(std::string_view type)
{
    dispatchEvent(Event(type, Event::BUBBLES));
}

void UIList::mouseMove()
{
    checkPull();
    if (_destroyed)
        return;
    UIScrollVertical::mouseMove();
    // Equality, not a minimum, so later frames of the same press do not repeat the event.
    if (_press.activated() && _distance < THRESHOLD && _touchTimer->currentCount() == LONG_CLICK_THRESHOLD)
        dispatchEvent(LONG_CLICK);
}

void UIList::checkPull()
{
    if (!_refresh || _refreshState || sliderY() <= PULL_THRESHOLD)
        return;
    _refresh->changeState(REFRESH_TEXT, true);
    if (_model)
        _model->refresh();
    // Holds back further refreshes until `stopMovement`, and is set before the event because a
    // listener may destroy the list.
    _refreshState = true;
    dispatchEvent(REFRESH);
}

void UIList::stopMovement()
{
    UIScrollVertical::stopMovement();
    _refreshState = false;
}

void UIList::mouseUp(const Event& event)
{
    // The finger may lift after the list's page has slid away beneath it: a row that is no longer on show opens
    // nothing.
    if (!isShown())
        touchCancel();
    if (!_classic && _press.activated()) {
        if (!_showPressed)
            clearPressed();
        // A release that comes too early or in fast movement is a cancel. Past that test, a touch
        // that merely halted a moving list announces nothing.
        if (_touchTimer->currentCount() < TOUCH_THRESHOLD || std::abs(_delta) > DELTA_THRESHOLD)
            doCancel();
        else if (!_wasInMotion)
            dispatchClickedEnd();
        _press.disarm();
        _cancelDue = false;  // Or the easing after a slightly unsteady tap would wipe its highlight.
    }
    UIScrollVertical::mouseUp(event);
}

void UIList::dispatchClickedEnd()
{
    if (!_classic) {
        announce(CLICKED);
        if (_touchTimer->currentCount() < TOUCH_DELAY && !_destroyed) {
            flash();
            return;
        }
    }
    announce(CLICKED_END);
}

/// A tap that was too quick to be highlighted is shown afterwards.
void UIList::flash()
{
    clearPressed();
    // Dispatching is off, or the flash would send `CLICK_START` again after `CLICKED`.
    illuminate(-1, false, true);
    if (_showPressed)
        announce(CLICKED_END);
    else
        _press.flash();
}

/// A click whose end is still to come, after a flash or a classic click, ends now: its listeners are to read its row,
/// not the one that this touch is about to take.
void UIList::endPendingClick()
{
    if (_press.stopFlash()) {
        clearHighlight();
    } else if (_press.phase() == ListPress::Phase::Ending) {
        // Stopped first, or the timer could end the same click a second time.
        _clickTimer->stop();
        clickUp();
    }
}

/// A click whose end is still to come named a row of data that is going: it ends with that data, unannounced, or its
/// listeners would read the row that takes its place, which the finger never touched.
void UIList::dropPendingClick()
{
    if (_press.stopFlash())
        return;
    if (_press.phase() == ListPress::Phase::Ending) {
        _clickTimer->stop();
        _press.ended();
    }
}

void UIList::clearHighlight()
{
    _press.ended();
    clearPressed();
    announce(CLICKED_END);
}

void UIList::clickUp()
{
    // Closed before the announcement, so a listener that sets new data leaves `dropPendingClick`
    // no click to end.
    if (_press.phase() == ListPress::Phase::Ending)
        _press.ended();
    if (!_simple)
        UIScrollVertical::clickUp();
    if (_clickRow) {
        if (!_showPressed)
            clearPressed();
        dispatchClickedEnd();
    }
    clearScrollBar();
}

void UIList::touchCancel()
{
    UIScrollVertical::touchCancel();
    clearPressed();
    if (!_classic && _press.activated()) {
        doCancel();
        _press.disarm();
    }
}

void UIList::doCancel()
{
    // Restored before the event, so its listeners already read the index from before the touch.
    _pressedCell = _press.savedIndex;
    announce(CLICK_CANCEL);
    clearPressed();
    if (_showPressed && isTappable(_pressedCell))
        highlightSelection();
}

bool UIList::doClickRow(bool dispatch)
{
    clearPressed();
    _showPressed = true;
    illuminate(-1, dispatch);
    return dispatch && _pressedCell >= 0 && _pressedCell < rowCount();
}

void UIList::clearPressed()
{
    _highlight->graphics().clear();
    _highlightIsOn = false;
}

void UIList::clearScrollBar()
{
    if (!_alwaysScrollBar)
        _scrollBarLayer->graphics().clear();
}

void UIList::clearPressMarks()
{
    clearScrollBar();
    clearPressed();
}

void UIList::index(int value)
{
    setIndex(value, {.highlight = _showPressed});
}

void UIList::setIndex(int value, bool animate, bool move, bool highlight, double offset)
{
    // Stored without a check against the rows. A negative value means no selection and stops here,
    // without scrolling or drawing.
    _pressedCell = value;
    if (value < 0)
        return;
    if (move) {
        const double position = std::trunc(indexToScrollPosition(value) - offset);
        // With 400 in view, a row at 200 leads to 0, and a row at 1000 to 872, which keeps 128 of
        // what precedes it in sight.
        if (animate)
            jumpTo(position < along({_attributes.width, _attributes.height}) ? 0 : position - MOVE_MARGIN);
        else
            jumpTo(std::max(position, 0.0));
    } else if (animate) {
        easeTo(indexToScrollPosition(value), highlight);
    }
    if (highlight)
        highlightSelection();
}

void UIList::easeTo(double scrollPosition, bool keepHighlight)
{
    if (_destroyed)
        return;
    if (!_touchTimer->running())
        _cancelDue = !keepHighlight;
    _endSlider = scrollPosition;
    _moveTimer->start();
}

void UIList::highlightSelection()
{
    clearPressed();
    _press.selecting = true;
    // `_pressedCell` must not be negative, or `illuminate` would take the row under the pointer;
    // `setIndex` and `doCancel` see to that. `selecting` makes `activate` return before it arms a
    // click.
    illuminate(_pressedCell, false);
    _press.selecting = false;
}

Value UIList::row() const
{
    // The index counts the shown records. After a search, `$index` in the record gives its place
    // in `data`.
    return _filteredData[_pressedCell];
}

Ref<Sprite> UIList::rowContainer() const
{
    auto cell = rowCell(_pressedCell);
    return cell.as<IContainerUI>() ? cell.as<Sprite>() : Ref<Sprite>();
}

}  // namespace zorcomponents

/*
 * Turns a press into a scroll, a row selection, a header click or a page turn. `mouseDown` notes
 * what was hit and starts the click delay; if the finger is still nearly at rest when that ends,
 * `timerComplete` arms the row. Moves then follow or give up the armed press, and `mouseUp`
 * settles the outcome. The travel sums and `_wasInMotion` link these steps, so they are reset at
 * the start of each press.
 */
#include "extendedZorness/scrollers/UIScrollTouchGrids.h"

#include "base/Number.h"

#include <cmath>

namespace extendedZorness {

bool UIScrollTouchGrids::acceptsPress() const
{
    // The page buttons also work where they float below a short last page.
    return _pageButtonTarget || UIScrollDataGrids::acceptsPress();
}

void UIScrollTouchGrids::mouseDown(const Event& event)
{
    const auto target = event.target<DisplayObject>();
    // Set before the base handles the press, because `acceptsPress` reads it.
    _pageButtonTarget = _up.holds(target) ? &_up : _down.holds(target) ? &_down : nullptr;
    // Also taken before the base call, so it holds the speed at the touch. A press on moving
    // content arms and selects no row.
    _wasInMotion = std::abs(_delta) > DELTA_THRESHOLD;
    _lastMousePoint = pointer();
    _mouseDistance = _mouseDistanceX = _mouseDistanceY = 0;
    if (isEditButton(target))
        return;

    _rowSelect = false;
    UIScrollDataGrids::mouseDown(event);
    if (_pageButtonTarget) {
        _pageButtonTarget->draw(true);
        return;
    }

    _headerClicked = target == _titleSlider || (target->name() == HEADER_NAME && !_wasInMotion);
    if (_headerClicked)
        dispatchEvent(HEADER_DOWN);
    else if (!_wasInMotion)
        _clickDelay->restart();
}

void UIScrollTouchGrids::timerComplete()
{
    // The finger moved too far during the delay, so the press stays a scroll. In the normal mode
    // the band and button return to the stored selection.
    if (_mouseDistance >= THRESHOLD) {
        if (!_alt)
            refreshHighlight();
        return;
    }

    _noScroll = _alt;
    _rowSelect = true;
    // This is a preview: the stored selection stays, so `abortClick` can redraw it.
    temporaryRowHighlight();
    if (_editButton && _editButton->visible())
        slideEditButton(false);
}

void UIScrollTouchGrids::mouseMove()
{
    if (_editButtonMouseDown)
        return;

    // Steps are absolute, so moving back adds travel too: 12 across and 9 down make 21, which
    // passes 20 and cancels a header or page button press.
    const Point step{std::abs(mouseX() - _lastMousePoint.x), std::abs(mouseY() - _lastMousePoint.y)};
    _lastMousePoint = pointer();
    _mouseDistance += step.x + step.y;
    _mouseDistanceX += step.x;
    _mouseDistanceY += step.y;
    if (_mouseDistance > BUTTON_MOVE_THRESHOLD) {
        _headerClicked = false;
        resetPageButtons();
    }

    UIScrollDataGrids::mouseMove();
    if (_rowSelect)
        followArmedPress(step);
}

void UIScrollTouchGrids::followArmedPress(Point step)
{
    if (_alt) {
        const bool mostlyAcross = _mouseDistanceX > _mouseDistanceY && _mouseDistanceX > THRESHOLD;
        if (step.x > ROW_SELECT_LIMIT || step.y > DELTAY_THRESHOLD || mostlyAcross)
            abortRowSelection();
        else
            rowSelectHandler();
    } else if (step.x > ROW_SELECT_LIMIT || _mouseDistanceY > SMALL_Y_THRESHOLD) {
        // Going 10 down and 10 back is 20 of travel and gives the press up, though the finger is
        // where it began.
        abortClick();
    }

    if (!_wasInMotion && _touchTimer->currentCount() == LONG_ROW_THRESHOLD && _mouseDistance < 2 * THRESHOLD)
        dispatchEvent(LONG_ROW_SELECTED);
}

void UIScrollTouchGrids::abortRowSelection()
{
    _noScroll = _originalNoScroll;
    showScrollBar();
}

void UIScrollTouchGrids::abortClick()
{
    refreshHighlight();
    abortRowSelection();
    _rowSelect = false;
}

void UIScrollTouchGrids::confirmClick()
{
    // The result is ignored on purpose, since a row that was already selected must be confirmed as
    // well.
    rowSelectHandler();
    confirmSelection();
    stopScrolling();
}

void UIScrollTouchGrids::mouseUp(const Event& event)
{
    // The base version is called by name because this class's own is empty, and before the
    // branches that hand the release on.
    UIScrollDataGrids::handleFlick();
    const auto target = event.target<DisplayObject>();
    const bool onHeader = target == _titleSlider || (_headerClicked && target->name() == HEADER_NAME);

    if (_pageButtonTarget) {
        // The button on which the press began decides, not the one under the finger, and it must
        // be read before the reset clears it.
        dispatchEvent(_pageButtonTarget == &_up ? PAGE_UP : PAGE_DOWN);
        resetPageButtons();
        UIScrollDataGrids::mouseUp(event);
    } else if (onHeader && !_wasInMotion) {
        dispatchEvent(HEADER_CLICKED);
        UIScrollDataGrids::mouseUp(event);
    } else if (!isEditButton(target)) {
        releaseRow(event);
    }
}

void UIScrollTouchGrids::releaseRow(const Event& event)
{
    UIScrollDataGrids::mouseUp(event);
    // A tap shorter than the delay must not arm after its release; its small travel still selects
    // the row below.
    _clickDelay->stop();

    if (!_wasInMotion && (_rowSelect || _mouseDistance < THRESHOLD)) {
        selectReleasedRow(event);
    } else if (_alt) {
        // The button is left hidden here, because the slide at the end brings it in.
        temporaryRowClear();
        temporaryRowHighlightDraw(_highlightedDataGrid, _highlightedRowIndex);
    } else {
        refreshHighlight();
    }

    // Nothing counts as a still press until the next one begins.
    _mouseDistance = INFINITE;
    if (_alt && !_headerClicked)
        bringInEditButton();
}

void UIScrollTouchGrids::selectReleasedRow(const Event& event)
{
    _rowSelect = false;
    _noScroll = _originalNoScroll;
    rowSelectHandler();
    if (headerRowSelected()) {
        dispatchEvent(HEADER_CLICKED);
        UIScrollDataGrids::mouseUp(event);
    }

    if (!_alt && _editButton) {
        _editButton->visible(true);
        bringInEditButton();
    }

    if (_headerClicked)
        return;
    // Sent even when the row was already selected. After a longer drag, `ROW_SELECTED` comes
    // without `ROW_CLICKED`.
    dispatchRowSelected();
    if (_distance < THRESHOLD)
        dispatchEvent(ROW_CLICKED);
}

}  // namespace extendedZorness

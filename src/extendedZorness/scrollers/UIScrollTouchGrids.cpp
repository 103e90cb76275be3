/*
 * Keeps one selected row across a stack of grids and tints it with a band. A selection has two
 * stages: a touched row first becomes the highlighted grid and index, then `confirmSelection`
 * copies them to the clicked index and to the grid that data operations address. Rows under the
 * finger come from `rowUnderPointer`, while a new layout or text size redraws from the stored
 * highlight. The band and the edit button's layer are not children of the content, so `sliderY`
 * moves them with it.
 */
#include "extendedZorness/scrollers/UIScrollTouchGrids.h"

#include "base/Number.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>

namespace extendedZorness {

void UIScrollTouchGrids::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _alt = xml.isTrue("alt");
    _showPressed = xml.isTrue("showPressed");
    _editButtonColour = colourAttribute(xml, "editButtonColour", EDIT_BUTTON_COLOUR);

    // Before the bases, which already move the content and these with it.
    _temporaryRowHighlight = addNew<Shape>();
    _temporaryRowHighlight->blendMode(BlendMode::MULTIPLY);
    _editButtonLayer = addNew<Sprite>();
    UIScrollDataGrids::construct(screen, xml, attributes);

    setChildIndex(_temporaryRowHighlight, getChildIndex(_headerFixedColumnSlider) - 1);
    addChild(_editButtonLayer);
    // A row press may change `_noScroll`, so its end restores the setting from this copy, taken
    // once the base has read its own.
    _originalNoScroll = _noScroll;

    _slideTimer = make<AnimationTimer>(this, STEPS);
    _slideTimer->addEventListener(AnimationTimer::TICK, this, &UIScrollTouchGrids::slideMovement);
    _clickDelay = make<Timer>(CLICK_DELAY, 1);
    _clickDelay->addEventListener(Timer::COMPLETE, this, &UIScrollTouchGrids::timerComplete);
    // Without `longClickEnabled` this timer still runs on a press of the edit button, but nothing
    // listens, so the press ends as a plain one.
    _timer = make<Timer>(LONG_CLICK_DELAY, 1);
    if (xml.isTrue("longClickEnabled"))
        _timer->addEventListener(Timer::COMPLETE, this, &UIScrollTouchGrids::longClick);

    editButton(xml.isTrue("editButton"));
    if (xml.isTrue("pageButtons"))
        createPageButtons();
}

void UIScrollTouchGrids::destructor()
{
    UIScrollDataGrids::destructor();
    _clickDelay->removeEventListeners(this);
}

void UIScrollTouchGrids::scrollEnabled(bool value)
{
    UIScrollDataGrids::scrollEnabled(value);
    // Without this, the end of the next row press would bring the old setting back.
    _originalNoScroll = _noScroll;
}

void UIScrollTouchGrids::sliderY(double value)
{
    UIScrollDataGrids::sliderY(value);
    // The position is read back instead of using `value`, so both stay level with the content
    // wherever the base has put it.
    _temporaryRowHighlight->y(sliderY());
    _editButtonLayer->y(sliderY());
}

void UIScrollTouchGrids::layout(const Attributes& attributes)
{
    UIScrollDataGrids::layout(attributes);
    refreshHighlight();
    positionPageButtons();
}

void UIScrollTouchGrids::textSize(double value)
{
    UIScrollDataGrids::textSize(value);
    refreshHighlight();
}

int UIScrollTouchGrids::selectDataGrid() const
{
    const auto grid = std::find(_dataGrids.begin(), _dataGrids.end(), _highlightedDataGrid.get());
    return grid == _dataGrids.end() ? -1 : static_cast<int>(grid - _dataGrids.begin());
}

void UIScrollTouchGrids::selectIndex(int value)
{
    temporaryRowClear();
    // Both stages are set at once and no event is sent. A value outside the grid is stored too,
    // but draws no band.
    _clickedRowIndex = _highlightedRowIndex = value;
    temporaryRowHighlightDraw(_highlightedDataGrid, value);
}

void UIScrollTouchGrids::clearHighlightRow()
{
    temporaryRowClear();
    _highlightedRowIndex = -1;
}

Ref<UISimpleDataGrid> UIScrollTouchGrids::yToDataGrid(double y) const
{
    // The search moves down while the next grid starts above `y`. With grids at 0, 200 and 500, a
    // `y` of 350 passes 200 but not 500 and gives the second; exactly 200 still gives the first.
    // It stops at the first grid left out of the layout.
    int index = 0;
    while (hasIndex(_dataGrids, index + 1) && _dataGrids[index + 1]->includeInLayout() &&
           y > _dataGrids[index + 1]->y())
        ++index;
    return elementOr(_dataGrids, index);
}

UIScrollTouchGrids::RowOfGrid UIScrollTouchGrids::rowUnderPointer() const
{
    const auto grid = yToDataGrid(_slider->mouseY());
    return {grid, grid ? grid->yToRow(grid->mouseY()) : -1};
}

bool UIScrollTouchGrids::headerRowSelected() const
{
    return _highlightedDataGrid && _highlightedDataGrid->hasHeader() && _highlightedRowIndex == 0;
}

void UIScrollTouchGrids::temporaryRowHighlightDraw(const UISimpleDataGrid* dataGrid, int row)
{
    Graphics& band = _temporaryRowHighlight->graphics();
    // Clearing before the checks means that an invalid row or a missing grid leaves no old band
    // behind.
    band.clear();
    if (!_showPressed || !dataGrid || row < 0 || row >= dataGrid->numberOfRows())
        return;
    const double width = Application::stage()->stageWidth() * UI::scale();
    band.fillRect(_rowSelectColour, {0, dataGrid->y() + dataGrid->rowPosition(row), width, dataGrid->rowHeight(row)});
    _temporaryRowHighlight->visible(true);
}

void UIScrollTouchGrids::temporaryRowHighlight()
{
    const auto [grid, row] = rowUnderPointer();
    temporaryRowHighlightDraw(grid, row);
}

void UIScrollTouchGrids::temporaryRowClear()
{
    _temporaryRowHighlight->visible(false);
    if (_editButton)
        _editButton->visible(false);
}

void UIScrollTouchGrids::refreshHighlight()
{
    // Clearing hides band and button first; the two calls after it show them again just where the
    // stored selection is still valid.
    temporaryRowClear();
    temporaryRowHighlightDraw(_highlightedDataGrid, _highlightedRowIndex);
    setHighlightRow(true);
}

bool UIScrollTouchGrids::rowSelectHandler()
{
    const auto [grid, row] = rowUnderPointer();
    // An unchanged row returns false, so dragging within one row does not repeat the work of the
    // callers that test the result.
    if (row < 0 || (grid == _highlightedDataGrid.get() && row == _highlightedRowIndex))
        return false;
    temporaryRowHighlightDraw(grid, row);
    _highlightedDataGrid = grid;
    _highlightedRowIndex = row;
    return true;
}

bool UIScrollTouchGrids::confirmSelection()
{
    if (!_highlightedDataGrid)
        return false;
    _clickedRowIndex = _highlightedRowIndex;
    _dataGrid = _highlightedDataGrid.lock();
    return true;
}

void UIScrollTouchGrids::dispatchRowSelected()
{
    // The order matters: while the edit button is held, the row is still confirmed, and just the
    // event is held back until `editButtonMouseUp`.
    if (confirmSelection() && !_editButtonMouseDown)
        dispatchEvent(ROW_SELECTED);
}

}  // namespace extendedZorness

/*
 * Stands a list's rows side by side, each cell being moved to its x and painted in `placeCell`,
 * which building, redrawing and automatic layout share. `cellX` counts positions from `_top`, the
 * room the search field takes. Presses go the other way, from the pointer's x back to a cell index
 * that is then highlighted and activated. The scroll range and the bar come from the slider's
 * width set against the list's own.
 */
#include "extendedZorness/lists/UIListHorizontal.h"

#include "base/Number.h"
#include "zorcomponents/controls/UISearch.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>
#include <cmath>

namespace extendedZorness {

void UIListHorizontal::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // Read before the base constructs, because rows may be drawn there already and need
    // `cellWidth()`.
    _rowWidth = xml.integer("rowWidth", _rowWidth);
    UIList::construct(screen, xml, attributes);
}

/// The cells take the list's own gaps and look, whatever the renderer says.
void UIListHorizontal::createSlider(const Xml& xml, const Attributes& attributes)
{
    UIList::createSlider(xml, attributes);
    initialiseRenderAttributes({}, attributes);
}

void UIListHorizontal::addASearch(const Xml& xml)
{
    UIList::addASearch(xml);
    _top = toInt32(_search->width());
}

void UIListHorizontal::layoutSearch()
{
    UIList::layoutSearch();
    // A hidden search field gives its room back, and the cells then start from the left edge.
    _top = _search->visible() ? toInt32(_search->width()) : 0;
}

double UIListHorizontal::cellX(int index) const
{
    // The content starts one padding inside its cell: with `_top` at 0, a padding of 5 and cells
    // of 100, cell 2 spans 200 to 300 and its content is at 205.
    return _top + _attributes.paddingH() + index * cellWidth();
}

void UIListHorizontal::placeCell(DisplayObject* cell, int index, double x)
{
    if (cell)
        cell->moveTo(x, _attributes.paddingV());
    drawCell(x, index, _filteredData[index]);
}

void UIListHorizontal::simpleRenderers(const Value& value, std::optional<double>)
{
    // The member `_count` is itself the loop counter, so afterwards it holds the number of cells,
    // against which `illuminate` checks a pressed index.
    for (_count = 0; _count < value.size(); ++_count)
        placeCell(labelCell(value[_count], 0), _count, cellX(_count));
}

void UIListHorizontal::customRenderers(const Value& value, std::optional<double>)
{
    // The wrapped renderer replaces the stored one, so `rendererFor` hands out the wrapped one
    // too.
    if (!UI::isForm(_renderer.name()))
        _renderer = Xml::element("horizontal").append(_renderer);
    for (_count = 0; _count < value.size(); ++_count)
        placeCell(customCell(value[_count], 0), _count, cellX(_count));
}

Xml UIListHorizontal::rendererFor(const Value& record)
{
    const Value own = record["_renderer"];
    return own.isElement() ? own.element() : _renderer;
}

void UIListHorizontal::initDraw()
{
    _rendererAttributes.width = cellWidth() - 2 * _rendererAttributes.paddingH();
    _slider->graphics().clear();
    _lastPosition = _cellTop = _top;
}

void UIListHorizontal::redrawCells()
{
    initDraw();
    for (int i = 0; i < rowCount(); ++i)
        placeCell(rowCell(i), i, cellX(i));
}

void UIListHorizontal::autoLayout()
{
    initDraw();
    double x = cellX(0);
    for (int i = 0; i < rowCount(); ++i) {
        auto cell = rowCell(i);
        auto form = cell.as<IContainerUI>();
        // A row that is no container is neither moved nor painted, and `x` stays put, so the next
        // form takes that place without a gap.
        if (!form)
            continue;
        form->layout(_rendererAttributes);
        placeCell(cell, i, x);
        x += _rendererAttributes.width + _attributes.paddingH();
    }
}

void UIListHorizontal::drawSimpleCell(double position, int count, Rgb colour)
{
    const double left = std::floor(position) - _attributes.paddingH();
    if (const Rgb fill = rowColour(count, colour); fill != Attributes::TRANSPARENT)
        _slider->graphics().fillRect(fill, {left, 0, cellWidth(), _height});

    // Unseen, but it takes the content's bounds to the end of the cell.
    _slider->graphics().fillRect(Colour::BLACK, {left, 0, cellWidth(), 1}, 0);
}

void UIListHorizontal::calculateMaximumSlide()
{
    _scrollerWidth = _slider->width();
    _maximumSlide = std::max(0.0, _scrollerWidth - _width);
}

void UIListHorizontal::doLayout()
{
    UIList::doLayout();
    adjustMaximumSlide();
}

void UIListHorizontal::adjustMaximumSlide()
{
    // Content narrower than the list gives 0, not a negative range. The range has to be set before
    // `settleInRange` uses it.
    _maximumSlide = std::max(0.0, _slider->width() - _width - (_border == "false" ? 0 : PADDING));
    settleInRange();
}

void UIListHorizontal::drawScrollBar()
{
    // The fraction of the content in view gives both length and place: at scale 1, a list of 300
    // over content of 1200 shows 0.25, so the bar is 75 long, and a slider at -400 puts it at 100.
    const double shown = _width / (_scrollerWidth > 0 ? _scrollerWidth * _scale : _slider->width());
    double length = shown * _width;
    double start = -sliderX() * shown;
    if (length < MINIMUM_BAR_WIDTH) {
        const double track = _width - 2 * SCROLLBAR_POSITION;
        // A bar lengthened to the minimum has less track to travel, so its start shrinks in
        // proportion. On a track of 290, a bar of 6 that becomes 16 has its start scaled by 274 /
        // 284.
        start *= (track - MINIMUM_BAR_WIDTH) / (track - length);
        length = MINIMUM_BAR_WIDTH;
    }
    const double exact = start;
    start = onWholePixel(exact, {1, 0});
    // When the content is pulled right of its start, `exact` is negative and shortens the bar: -20
    // turns a length of 75 into 55.
    if (exact < SCROLLBAR_POSITION) {
        length += exact;
        start = SCROLLBAR_POSITION;
    }
    length = std::min(length, _width - SCROLLBAR_POSITION - start);

    _scrollBarLayer->graphics().clear();
    if (length > 0 && start >= 0)
        fillScrollBar({start, _height - SCROLLBAR_WIDTH - SCROLLBAR_POSITION, length, SCROLLBAR_WIDTH});
}

void UIListHorizontal::index(int value)
{
    _pressedCell = value;
    if (value < 0)
        return;
    const double position = indexToScrollPosition(value);
    // The slider's x is negative once scrolled, so the sum is the cell's distance from the left
    // edge: at -250, cell 3 of width 100 is 50 away.
    if (std::abs(sliderX() + cellWidth() * value) < MAXIMUM_DY / 2) {
        easeTo(std::min(position, _maximumSlide), true);
    } else {
        if (_moveTimer->running())
            stopMovement();
        scrollPositionX(position);
    }
    highlightSelection();
}

Ref<DisplayObject> UIListHorizontal::pressButton(bool)
{
    clearPressMarks();
    // In a plain list only a press on the search field's side needs the hit search. `illuminate`
    // then does nothing if `_pressButton` is set.
    if (!_simple || _slider->mouseX() < _top)
        doSearchHit();
    illuminate();
    return _pressButton;
}

void UIListHorizontal::illuminate(int pressedCell, bool dispatch, bool show)
{
    if (_pressButton || !_clickRow)
        return;
    const int cell = pressedCell >= 0 ? pressedCell : cellUnderPointer();
    if (cell < 0 || cell >= _count)
        return;
    _pressedCell = cell;
    _row = _autoLayout ? rowCell(cell) : nullptr;
    if (show && _highlightPressed) {
        _highlight->graphics().fillRect(HIGHLIGHT, highlightBox());
        _highlightIsOn = true;
    }
    activate(dispatch);
}

int UIListHorizontal::cellUnderPointer()
{
    const double x = _slider->mouseX();
    // Rounding down matters left of the cells: with `_top` at 40 and cells of 100, an x of 10
    // gives -1, which `illuminate` rejects, where cutting off the fraction would give cell 0.
    return _autoLayout && x > _top ? autoLayoutPressedCell(x) : toInt32(std::floor((x - _top) / cellWidth()));
}

int UIListHorizontal::autoLayoutPressedCell(double x)
{
    // Cells ascend in x, so the first one that ends beyond the pointer, its padding included, is
    // the one pressed. A pointer past the last cell gives -1.
    for (int i = 0; i < _count; ++i) {
        auto cell = rowCell(i);
        if (cell && cell->x() + cell->width() + _attributes.paddingH() > x)
            return i;
    }
    return -1;
}

Rect UIListHorizontal::highlightBox() const
{
    const double left = (_row ? _row->x() : cellX(_pressedCell)) - _attributes.paddingH();
    return {left + 1, 0, cellWidth(), _row ? _row->height() + 2 * _attributes.paddingV() - 1 : _height};
}

}  // namespace extendedZorness

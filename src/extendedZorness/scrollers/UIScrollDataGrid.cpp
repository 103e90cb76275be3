/*
 * Scrolls a table while its header row and leftmost columns stay in view. The grid makes the
 * cells; sliceTable then moves those of the header, title and fixed columns into layers above it,
 * and sliderX and sliderY move or hold these layers as the content scrolls. A refill therefore has
 * to go through afterFill, which slices the table again and recounts the ranges. On request the
 * fixed columns also slide out of the way during a sideways scroll, and a timer brings them back.
 */
#include "extendedZorness/scrollers/UIScrollDataGrid.h"

#include "base/Text.h"
#include "extendedZorness/grids/UILongDataGrid.h"
#include "extendedZorness/grids/UISpecialDataGrid.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>
#include <cmath>

namespace extendedZorness {

namespace {

/// The tag of a kind of grid ("long") or of a grid class ("UILongDataGrid", also with its namespace); else "".
std::string gridTag(std::string_view name)
{
    if (name.empty())
        return "fastDataGrid";
    if (name == "fast" || name == "simple" || name == "special" || name == "long")
        return std::string(name) + "DataGrid";

    // Without a separator the search result plus one wraps to 0 and the whole name is kept.
    // "a.b::UILongDataGrid" becomes "UILongDataGrid" and then "longDataGrid". Names of scrollers
    // are refused, as the grid inside must be a plain one.
    const std::string_view className = name.substr(name.find_last_of(".:") + 1);
    if (!className.starts_with("UI") || className.starts_with("UIScroll"))
        return {};
    return toLower(substring(className, 2, 1)) + substring(className, 3);
}

}  // namespace

void UIScrollDataGrid::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _dataGridXML = xml;
    _dataGridXML.set("border", "false");
    // Needed before the base is constructed, because createSlider slices the new grid by this
    // count.
    _fixedColumns = xml.integer("fixedColumns");
    // Any other value, or none, lets the overflow of the grid decide whether sideways scrolling is
    // on.
    _autoScrollEnabledX = xml.attribute("scrollH") != "scroll" && xml.attribute("scrollH") != "no scroll";
    // The base gets the element without its children, so it does not see the table's content;
    // createGrid hands the full element to the grid.
    UIScrollXY::construct(screen, noChildren(_dataGridXML), attributes);
    UIScrollVertical::layout(attributes);
    // The bands are painted from measured bounds, so this follows the layout.
    fixedHeaderLine(_dataGrid);
    slideFixedColumns(xml.isTrue("slideFixedColumns"));
    autoScrollEnabled();
}

void UIScrollDataGrid::destructor()
{
    // Stopped first, so that no tick moves layers that are being taken down.
    if (_columnSlideTimer)
        _columnSlideTimer->stop();
    UIScrollXY::destructor();
    if (_dataGrid)
        _dataGrid->destructor();
}

Xml UIScrollDataGrid::noChildren(const Xml& xml)
{
    // The copy protects _dataGridXML, whose children createGrid still needs.
    return xml.copy().removeChildren();
}

void UIScrollDataGrid::createSlider(const Xml&, const Attributes& attributes)
{
    _dataGrid = createGrid(attributes);
    _slider = _dataGrid;
    _slider->name(GeneratedName::CONTENT);

    // Layers added later lie on top: the content, the header, the fixed columns, then the corner
    // where the last two meet.
    _headerSlider = addLayer("_headerSlider");
    if (_dataGridXML.has("fixedColumns"))
        provideFixedColumnLayer();
    _headerFixedColumnSlider = addLayer("_headerFixedColumnSlider");

    // Slicing adds cells to both header layers, so they must exist by now.
    sliceTable(_dataGrid);
    adjustMaximumSlide();
}

Ref<UISimpleDataGrid> UIScrollDataGrid::createGrid(const Attributes& attributes)
{
    const std::string kind = _dataGridXML.attribute("datagrid");
    const std::string tag = gridTag(kind);

    // The container has been placed in the cell already.
    Attributes cell = attributes.copy();
    cell.x = cell.y = 0;
    if (UI::isContainer(tag)) {
        // A tag that names some other container fails this cast and ends in the error below.
        if (auto grid = UI::containers(this, _dataGridXML.copy().rename(tag), cell).as<UISimpleDataGrid>())
            return grid;
    }
    throw Error("There is no kind of grid named \"" + kind + "\"");
}

Ref<Sprite> UIScrollDataGrid::addLayer(std::string_view name)
{
    auto layer = addNew<Sprite>();
    layer->name(name);
    return layer;
}

void UIScrollDataGrid::provideFixedColumnLayer()
{
    // Both createSlider and sliceTable ask for the layer, and the second request must not make
    // another.
    if (_fixedColumnSlider)
        return;
    _fixedColumnSlider = addLayer("_fixedColumnSlider");
    // A layer made late takes over the current vertical position, and is put just above the header
    // so that the corner stays on top.
    _fixedColumnSlider->y(sliderY());
    setChildIndex(_fixedColumnSlider, getChildIndex(_headerSlider) + 1);
}

void UIScrollDataGrid::colourFixedColumns(UISimpleDataGrid* dataGrid, int count, Sprite* layer)
{
    std::vector<Ref<DisplayObject>> cells;
    // The clamp keeps the range inside the row: with a count of 3, a row of two cells gives both,
    // and an empty row gives none.
    for (const CellRow& row : dataGrid->tableCells())
        cells.insert(cells.end(), row.begin(), row.begin() + std::clamp(count, 0, countOf(row)));
    layer->addChildren(cells);

    if (const auto special = as<UISpecialDataGrid>(dataGrid))
        special->copyColumns(layer, count);
}

void UIScrollDataGrid::sliceTable(UISimpleDataGrid* dataGrid)
{
    // Cells may still sit in the layers from the last slicing, so the grid reclaims them before
    // they are dealt out again.
    dataGrid->reclaimCells();
    if (_fixedColumns > 0 && !dataGrid->tableCells().empty()) {
        provideFixedColumnLayer();
        colourFixedColumns(dataGrid, _fixedColumns, _fixedColumnSlider);
    }

    // This has to follow the fixed columns, which took the first header cells along; adding those
    // to the corner moves them out again. With two fixed columns and five header cells, cells 0
    // and 1 go to the corner and 2 to 4 to the header layer.
    if (dataGrid->hasHeader()) {
        const CellRow header = elementOr(dataGrid->tableCells(), 0);
        for (int column = 0; column < countOf(header); ++column)
            (column < _fixedColumns ? _headerFixedColumnSlider : _headerSlider)->addChild(header[column]);
    }
    if (const auto title = dataGrid->titleCell())
        _headerFixedColumnSlider->addChild(title);
    dataGrid->cacheAsBitmap(true);
}

double UIScrollDataGrid::colourFrozenRows(const UISimpleDataGrid* dataGrid, Sprite* layer)
{
    layer->graphics().clear();
    // Measured after the clear, so that the old bands and divider do not count. The caller uses
    // the width to place the divider and fill the corner.
    const double width = layer->getBounds(layer).width;
    for (int index = 0; index < countOf(dataGrid->tableCells()); ++index) {
        // The first cell stands for its row's position and height; a row without cells gets no
        // band.
        if (const auto first = elementOr(dataGrid->tableCells()[index], 0))
            layer->graphics().fillRect(frozenColour(dataGrid, index), {0, first->y(), width, first->height()});
    }
    return width;
}

Rgb UIScrollDataGrid::frozenColour(const UISimpleDataGrid* dataGrid, int row)
{
    // A header row keeps its own colour, and the other frozen rows are darkened.
    return Colour::darken(dataGrid->rowColour(row), row == 0 && dataGrid->hasHeader() ? 0 : DARKEN);
}

void UIScrollDataGrid::drawDivider(Sprite* layer, double x, Rgb colour)
{
    const Rect box = layer->getBounds(layer);
    layer->graphics().fillRect(colour, {x, box.y, DIVIDER_WIDTH, box.height});
}

void UIScrollDataGrid::fixedHeaderLine(const UISimpleDataGrid* dataGrid)
{
    const Rgb bandColour = frozenColour(dataGrid, 0);
    _headerSlider->graphics().clear();
    if (_headerSlider->numChildren() > 0)
        _headerSlider->graphics().fillRect(bandColour, _headerSlider->getBounds(_headerSlider));
    if (!_fixedColumnSlider)
        return;

    // One width serves both the columns and the corner above them, which keeps their dividers in
    // line.
    const double width = colourFrozenRows(dataGrid, _fixedColumnSlider);
    drawDivider(_fixedColumnSlider, width, dataGrid->lineColour());

    Sprite* corner = _headerFixedColumnSlider;
    corner->graphics().clear();
    const Rect box = corner->getBounds(corner);
    corner->graphics().fillRect(bandColour, {0, box.y, width, box.height});
    drawDivider(corner, width, dataGrid->lineColour());
}

void UIScrollDataGrid::data(const Value& rows)
{
    if (!_dataGrid)
        return;
    _dataGrid->data(rows);
    afterFill();
}

void UIScrollDataGrid::headerAndData(const Value& rows)
{
    if (!_dataGrid)
        return;
    _dataGrid->headerAndData(rows);
    afterFill();
}

// Puts the new cells into the layers and returns the content to its start, as a fill may have
// changed the table's size.
void UIScrollDataGrid::afterFill()
{
    sliceTable(_dataGrid);
    adjustMaximumSlide();
}

Value UIScrollDataGrid::colours() const
{
    return _dataGrid ? _dataGrid->colours() : UISimpleDataGrid::DEFAULT_COLOURS();
}

void UIScrollDataGrid::colours(const Value& list)
{
    if (_dataGrid)
        _dataGrid->colours(list);
}

void UIScrollDataGrid::title(std::string_view value)
{
    if (_dataGrid)
        _dataGrid->title(value);
}

void UIScrollDataGrid::compact(bool padding)
{
    if (_dataGrid)
        _dataGrid->compact(padding);
}

const CellTable& UIScrollDataGrid::tableCells() const
{
    // The method returns a reference, so the empty table has to outlive the call.
    static const CellTable none;
    return _dataGrid ? _dataGrid->tableCells() : none;
}

bool UIScrollDataGrid::hasHeader() const
{
    return _dataGrid && _dataGrid->hasHeader();
}

void UIScrollDataGrid::textSize(double value)
{
    // The cast gives null both without a grid and for a grid of another kind, and the size is then
    // ignored.
    const auto grid = _dataGrid.as<UIFastDataGrid>();
    if (!grid)
        return;
    grid->textSize(value);
    grid->drawBackground();
    afterFill();
}

void UIScrollDataGrid::fixedColumns(int value)
{
    // The cells on show were sliced by the old count, so they are cleared; the new count applies
    // from the next fill. A changed count needs an existing grid.
    if (value != _fixedColumns)
        clear();
    _fixedColumns = value;
}

void UIScrollDataGrid::clear()
{
    _dataGrid->clear();
}

Ref<DisplayObject> UIScrollDataGrid::findViewById(std::string_view id, int row, int group)
{
    return _dataGrid->findViewById(id, row, group);
}

void UIScrollDataGrid::layout(const Attributes& attributes)
{
    UIScrollXY::layout(attributes);
    fixedHeaderLine(_dataGrid);
    autoScrollEnabled();
}

void UIScrollDataGrid::autoScrollEnabled()
{
    if (_autoScrollEnabledX)
        _scrollEnabledX = overflowsSideways();
}

bool UIScrollDataGrid::overflowsSideways() const
{
    return !_dataGrid->fits();
}

double UIScrollDataGrid::getSliderHeight() const
{
    // A long grid reports its height through theHeight. For the others the scaled scroller height
    // counts when it is set, and otherwise the drawn height.
    if (_dataGrid.as<UILongDataGrid>())
        return _dataGrid->theHeight();
    return _scrollerHeight > 0 ? _scrollerHeight * _scale : _slider->height();
}

void UIScrollDataGrid::adjustMaximumSlide()
{
    // The ranges are counted from the start position, so both axes go back first.
    sliderX(0);
    sliderY(0);
    countRanges(contentRight());
}

void UIScrollDataGrid::countRanges(double contentWidth)
{
    adjustVerticalSlide();
    adjustHorizontalSlide(contentWidth);

    // Where the way back was refused as a jump, the count may have moved the content without its layers.
    if (sliderX() != 0)
        sliderX(sliderX());
    hideScrollBar();
}

void UIScrollDataGrid::adjustVerticalSlide()
{
    // Refreshed before the base method runs, so that the vertical range is worked out from the
    // long grid's present height.
    if (_dataGrid.as<UILongDataGrid>())
        _scrollerHeight = _dataGrid->theHeight();
    UIScrollXY::adjustVerticalSlide();
}

void UIScrollDataGrid::sliderY(double value)
{
    UIScrollXY::sliderY(value);
    if (const auto longGrid = _dataGrid.as<UILongDataGrid>()) {
        // The long grid updates after the move, and its range is counted anew because its height
        // is read afresh.
        longGrid->update();
        adjustVerticalSlide();
    } else {
        if (_fixedColumnSlider)
            _fixedColumnSlider->y(value);
        // The header stays at the top while the content scrolls up, but follows a pull downwards:
        // -50 gives 0, and 20 gives 20.
        _headerFixedColumnSlider->y(std::max(value, 0.0));
    }
    _headerSlider->y(std::max(value, 0.0));
}

void UIScrollDataGrid::sliderX(double value)
{
    // A refused move leaves the layers where they are too, so they keep in step with the content.
    if (!acceptsMoveTo(value))
        return;
    _slider->x(value);
    _headerSlider->x(value);

    double bound = 0;
    // A negative delta means that the columns are making way. Each accepted move then pushes their
    // own position out by one step, whether or not it is used yet.
    if (_fixedColumnDelta < 0) {
        bound = -_fixedColumnSlider->width();
        _fixedColumnPosition += bound / STEPS;
    }
    // At rest the bound is 0: a pull to 20 takes the columns along, while a scroll to -30 leaves
    // them at their own position. When columns 100 wide make way, the bound is -100, so they
    // follow the content at -30 and use their own position at -150.
    placeFixedColumns(value > bound ? value : _fixedColumnPosition);
}

void UIScrollDataGrid::placeFixedColumns(double x)
{
    if (_fixedColumnSlider)
        _fixedColumnSlider->x(x);
    _headerFixedColumnSlider->x(x);
}

void UIScrollDataGrid::slideFixedColumns(bool value)
{
    _slideFixedColumns = value;
    // The timer is made once and kept, even when sliding is switched off later. The slide methods
    // use it unchecked, which holds because they run only while the flag is on.
    if (!value || _columnSlideTimer)
        return;
    _columnSlideTimer = make<AnimationTimer>(this, STEPS);
    _columnSlideTimer->addEventListener(AnimationTimer::TICK, this, &UIScrollDataGrid::columnSlideMovement);
}

void UIScrollDataGrid::showScrollBar()
{
    // The columns leave only as a scroll begins, with the bar not yet visible, and only if the
    // movement is more sideways than vertical.
    if (!_scrollBarVisible && _slideFixedColumns && _fixedColumnSlider && std::abs(_deltaX) > std::abs(_delta))
        slideFixedColumnsOut();
    UIScrollXY::showScrollBar();
}

void UIScrollDataGrid::hideScrollBar()
{
    // Asked before the base method runs, while the flag still tells whether a scroll was in
    // progress.
    if (_scrollBarVisible && _slideFixedColumns && _fixedColumnSlider)
        slideFixedColumnsIn();
    UIScrollXY::hideScrollBar();
}

void UIScrollDataGrid::slideFixedColumnsOut()
{
    // A return still under way would compete with sliderX for the position of the columns.
    _columnSlideTimer->stop();
    _fixedColumnPosition = 0;
    // The negative sign is what sliderX tests to let the columns go.
    _fixedColumnDelta = -_fixedColumnSlider->width() / STEPS;
}

void UIScrollDataGrid::slideFixedColumnsIn()
{
    // Columns that never left need no slide, but must not go on making way for later moves.
    _fixedColumnPosition = std::clamp(_fixedColumnSlider->x(), -_fixedColumnSlider->width(), 0.0);
    // From -60 the delta becomes 60 / STEPS. Being zero or more, it also ends the outward pushing
    // in sliderX, which is why it is set before the early return.
    _fixedColumnDelta = -_fixedColumnPosition / STEPS;
    if (_fixedColumnPosition == 0)
        return;
    placeFixedColumns(_fixedColumnPosition);
    _columnSlideTimer->restart();
}

void UIScrollDataGrid::columnSlideMovement()
{
    // Worked out from the tick count, so that no rounding adds up: starting at -60, half of the
    // steps give -30 and the last gives 0.
    _fixedColumnPosition = -_fixedColumnDelta * (STEPS - _columnSlideTimer->currentCount());
    placeFixedColumns(_fixedColumnPosition);
}

void UIScrollDataGrid::mouseDown(const Event& event)
{
    // Noted before the base handles the press, as a swipe counts only if the content was at its
    // left edge when the finger came down.
    _trigger0 = sliderX() == 0;
    UIScrollXY::mouseDown(event);
}

void UIScrollDataGrid::mouseMove()
{
    detectSwipe();
    UIScrollXY::mouseMove();
}

void UIScrollDataGrid::detectSwipe()
{
    // A swipe needs a press at the left edge, content that is still there, and a finger more than
    // the threshold to the right of _lastMouse. A move that fails this arms the second trigger, so
    // a swipe is reported only after such a move.
    if (!_trigger0 || sliderX() != 0 || mouseX() - _lastMouse.x <= SWIPE_THRESHOLD) {
        _trigger1 = true;
        return;
    }
    if (!_trigger1)
        return;
    dispatchEvent(SWIPE_RIGHT);
    // The first trigger is set again only by a new press, so one press reports at most one swipe.
    _trigger0 = _trigger1 = false;
    // Both timers stop so that the reported swipe does not carry on as a touch or a drag.
    _touchTimer->stop();
    _dragTimer->stop();
}

}  // namespace extendedZorness

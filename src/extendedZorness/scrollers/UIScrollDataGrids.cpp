/*
 * Fills one scroller with a form of several grids and keeps their frozen cells, titles and header
 * copies in separate layers in step with it. `createSlider` collects the grids, slicing moves
 * their frozen cells and titles into shared layers, and `relayout` then draws backgrounds, aligns
 * widths and remakes the header copies. `_dataGrids`, `_fixedColumnLayers` and `_headings` share
 * one index, so they are emptied and rebuilt together. Scrolling passes through `sliderX` and
 * `sliderY`, which place the titles, the pinned band and the status label.
 */
#include "extendedZorness/scrollers/UIScrollDataGrids.h"

#include "extendedZorness/grids/UIFastDataGrid.h"
#include "extendedZorness/grids/UILongDataGrid.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIForm.h"

#include <algorithm>

namespace extendedZorness {

void UIScrollDataGrids::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _alignGridWidths = xml.isTrue("alignGridWidths");
    if (xml.has("statusColour"))
        _statusFormat = {.colour = Colour::parse(xml.attribute("statusColour"))};
    // `createSlider` slices the grids and puts their titles into `_titleSlider`, so the layers
    // must exist before it runs.
    initialiseLayers(xml);
    UIScrollDataGrid::construct(screen, xml.copy(), attributes);

    selectDataGrid(0);
    // The layers were added before the content, which therefore has to be sent to the back to lie
    // beneath them.
    setChildIndex(_slider, 0);
    _status = make<UILabel>(this, 0, 0, xml.attribute("status"), _statusFormat);
    placeStatus();
    doLayout();
}

void UIScrollDataGrids::initialiseLayers(const Xml& xml)
{
    // Both parts of the pinned header lie beneath the grids' own titles, and the band moves as one, its titles on top.
    _headerSlider = addLayer(HEADER_NAME);
    // The order of adding is the stacking order: the frozen columns cover the scrolling header,
    // and the corner covers both.
    if (xml.has("fixedColumns"))
        provideFixedColumnLayer();
    _headerFixedColumnSlider = addLayer(HEADER_NAME);
    _titleSlider = addLayer("_titleSlider");
    _headerTitleSlider = addLayer(HEADER_NAME);
}

void UIScrollDataGrids::createSlider(const Xml&, const Attributes& attributes)
{
    _slider = UI::createForm(this, _dataGridXML, sliderAttributes(attributes));
    _slider->name(GeneratedName::CONTENT);
    // No grid has been collected yet, so this counts a content width of 0; `doLayout` counts again
    // with the grids.
    adjustMaximumSlide();

    for (const auto& child : _slider->children()) {
        if (const auto grid = child.as<UISimpleDataGrid>(); grid && grid->includeInLayout())
            _dataGrids.push_back(grid);
    }
    _fixedColumnLayers.resize(_dataGrids.size());
    sliceAllTables();
}

void UIScrollDataGrids::xml(const Xml& value)
{
    _dataGridXML = value.copy().set("border", "false");
    clear();
    destroyComponent(_slider);
    _slider->removeFromParent();
    _titleSlider->removeChildren();
    // This drops the old grids' own layers, which are children of the shared one. The old header
    // copies go later, when `doLayout` reaches `preExtractHeadersCells`.
    if (_fixedColumnSlider)
        _fixedColumnSlider->removeChildren();
    _dataGrid = nullptr;
    _dataGrids.clear();
    _fixedColumnLayers.clear();
    _headings.clear();

    createSlider(_dataGridXML, _attributes);
    setChildIndex(_slider, 0);
    androidMouseDisable(_slider);
    watchDoubleTaps();
    selectDataGrid(0);
    doLayout();
}

void UIScrollDataGrids::selectDataGrid(int index)
{
    _dataGrid = elementOr(_dataGrids, index, _dataGrid);
}

std::vector<Ref<UISimpleDataGrid>> UIScrollDataGrids::includedGrids() const
{
    auto grids = _dataGrids;
    // Inclusion may have changed since the grids were collected, so it is asked afresh here. The
    // result's indexes don't match those of `_dataGrids`.
    std::erase_if(grids, [](const auto& grid) { return !grid->includeInLayout(); });
    return grids;
}

void UIScrollDataGrids::gridFixedColumns(int gridIndex, int count)
{
    if (gridIndex < 0)
        _gridColumns.clear();
    else
        _gridColumns[gridIndex] = count;
}

int UIScrollDataGrids::fixedColumnsOf(int index) const
{
    const auto own = _gridColumns.find(index);
    // An own count wins even when it is zero or negative. With `_fixedColumns` at 2 and a count of
    // -1 stored for grid 1, grid 1 freezes nothing and the others freeze 2.
    return std::max(own == _gridColumns.end() ? _fixedColumns : own->second, 0);
}

void UIScrollDataGrids::status(std::string_view value)
{
    _status->xmlText(value);
    placeStatus();
}

void UIScrollDataGrids::placeStatus()
{
    // Scrolling calls this too, and it can do so before `construct` has made the label.
    if (!_status)
        return;
    const Point place{_attributes.width - _status->width(), _headerTitleSlider->y()};
    // Without this check, every scroll step would send the event even when the label stays where
    // it is.
    if (place.x == _status->x() && place.y == _status->y())
        return;
    _status->moveTo(place.x, place.y);
    dispatchEvent(STATUS_MOVED);
}

Ref<DisplayObject> UIScrollDataGrids::findViewById(std::string_view id, int row, int group)
{
    if (id.empty())
        return _status;
    const auto grid = std::ranges::find_if(_dataGrids, [id](const auto& each) { return each->name() == id; });
    if (grid == _dataGrids.end())
        return {};
    return row < 0 && group < 0 ? Ref<DisplayObject>(*grid) : (*grid)->findViewById("", row, group);
}

void UIScrollDataGrids::clear()
{
    for (const auto& grid : _dataGrids)
        grid->clear();
}

void UIScrollDataGrids::sliceAllTables()
{
    for (int index = 0; index < countOf(_dataGrids); ++index) {
        // The frozen cells and the title no longer lie inside their grid, so they have to be shown
        // or hidden separately.
        const bool included = _dataGrids[index]->includeInLayout();
        if (_fixedColumnLayers[index])
            _fixedColumnLayers[index]->visible(included);
        if (const auto title = _dataGrids[index]->titleCell())
            title->visible(included);
        if (included)
            sliceTables(index);
    }

    for (const auto& layer : {_slider, _fixedColumnSlider, _headerSlider, _headerFixedColumnSlider, _titleSlider}) {
        if (layer)
            layer->cacheAsBitmap(true);
    }
}

void UIScrollDataGrids::sliceTables(int index)
{
    const auto& grid = _dataGrids[index];
    auto& layer = _fixedColumnLayers[index];
    provideFixedColumnLayer();
    // A grid's layer is made once and reused by later slicings; after that `placePinnedParts`
    // keeps its y up to date.
    if (!layer) {
        layer = _fixedColumnSlider->addNew<Sprite>();
        layer->y(grid->y());
    }

    grid->reclaimCells();
    colourFixedColumns(grid, fixedColumnsOf(index), layer);
    if (const auto title = grid->titleCell()) {
        _titleSlider->addChild(title);
        title->y(layer->y());
    }
}

void UIScrollDataGrids::layOutContent()
{
    _slider.as<UIForm>()->layout(sliderAttributes(_attributes));
}

void UIScrollDataGrids::layout(const Attributes& attributes)
{
    _attributes = attributes;
    layOutContent();
    relayout(true);
    realignColumnLayers();
    placeStatus();
    autoScrollEnabled();
}

void UIScrollDataGrids::doLayout()
{
    _delta = _deltaX = 0;
    // `adjustMaximumSlide` goes back to the top, so the position is saved here and set again once
    // the new range is known.
    const double position = sliderY();
    sliceAllTables();
    layOutContent();
    relayout(true);
    realignColumnLayers();
    adjustMaximumSlide();
    sliderY(position);
    autoScrollEnabled();
}

void UIScrollDataGrids::relayout(bool adjust)
{
    drawRowColours();
    doAlignGridWidths();
    drawComponent();
    if (adjust)
        adjustMaximumSlide();
    refreshMasking();
    // Comes last because the copies take over the widths and positions of the cells. It also shows
    // the first grid's heading again; the next `sliderY` call picks the right one.
    preExtractHeadersCells();
}

void UIScrollDataGrids::textSize(double value)
{
    for (const auto& grid : _dataGrids) {
        if (const auto fast = grid.as<UIFastDataGrid>())
            fast->textSize(value);
    }
    layOutContent();
    if (_fixedColumnSlider)
        _fixedColumnSlider->removeChildren();
    doAlignGridWidths();
    adjustMaximumSlide();
    // The old layers have just been removed from their parent. Emptying the list makes
    // `sliceTables` create new ones at the grids' new positions.
    std::ranges::fill(_fixedColumnLayers, nullptr);
    sliceAllTables();
    relayout(false);
}

void UIScrollDataGrids::fixheight(double value)
{
    _attributes.height = _height = value;
    refreshMasking();
    // The qualified call skips this class's override, with its measuring of widths and its moving
    // of excluded grids.
    UIScrollDataGrid::adjustMaximumSlide();
}

void UIScrollDataGrids::drawRowColours()
{
    for (int index = 0; index < countOf(_dataGrids); ++index) {
        Sprite* layer = _fixedColumnLayers[index];
        if (!layer)
            continue;
        const double width = colourFrozenRows(_dataGrids[index], layer);
        if (fixedColumnsOf(index) > 0)
            drawDivider(layer, width, _dataGrids[index]->lineColour());
    }
}

void UIScrollDataGrids::doAlignGridWidths()
{
    if (!_alignGridWidths)
        return;
    const auto grids = includedGrids();
    double widest = 0;
    for (const auto& grid : grids)
        widest = std::max(widest, grid->rightEdge());

    for (const auto& grid : grids) {
        // The widest edge is found before any width changes. Right edges of 300 and 420 give both
        // grids 452; a lone grid keeps its width.
        if (grids.size() > 1)
            grid->fixwidth(widest + EXTRA);
        grid->drawBackground();
    }
}

void UIScrollDataGrids::realignColumnLayers()
{
    for (int index = 0; index < countOf(_dataGrids); ++index) {
        if (_dataGrids[index]->includeInLayout())
            placePinnedParts(index, _dataGrids[index]->y());
    }
}

void UIScrollDataGrids::placePinnedParts(int index, double y)
{
    if (_fixedColumnLayers[index])
        _fixedColumnLayers[index]->y(y);
    if (const auto title = _dataGrids[index]->titleCell())
        title->y(y);
}

bool UIScrollDataGrids::overflowsSideways() const
{
    return std::ranges::any_of(_dataGrids, [](const auto& grid) { return grid->visible() && !grid->fits(); });
}

void UIScrollDataGrids::adjustMaximumSlide()
{
    sliderX(0);
    sliderY(0);

    double widest = 0;
    for (int index = 0; index < countOf(_dataGrids); ++index) {
        const auto& grid = _dataGrids[index];
        if (grid->includeInLayout()) {
            // Measured in the grid's own coordinates, hence the scaling below.
            widest = std::max(widest, grid->getBounds(grid).right());
            continue;
        }

        // Hidden objects count towards the content's bounds, so they wait at the top.
        grid->y(0);
        placePinnedParts(index, 0);
    }
    countRanges(widest * _scale);
}

void UIScrollDataGrids::adjustVerticalSlide()
{
    if (_scrollerHeight > 0 || _dataGrid.as<UILongDataGrid>()) {
        UIScrollDataGrid::adjustVerticalSlide();
        return;
    }

    // The lowest bottom edge sets the range: a grid at y 400 that is 250 high gives 650, or 1300
    // at scale 2. Without included grids it is 0.
    double bottom = 0;
    for (const auto& grid : includedGrids())
        bottom = std::max(bottom, grid->getBounds(_slider).bottom());
    fitRangeTo(bottom * _scale);
}

void UIScrollDataGrids::sliderX(double value)
{
    UIScrollDataGrid::sliderX(value);
    // Titles stay at the left edge while the content scrolls: -150 gives 0. Only a pull past the
    // left end, such as 20, moves them along.
    _titleSlider->x(std::max(sliderX(), 0.0));
    _headerTitleSlider->x(_titleSlider->x());
}

void UIScrollDataGrids::sliderY(double value)
{
    UIScrollDataGrid::sliderY(value);
    _titleSlider->y(sliderY());
    // The order matters: the push measures the heading chosen by the swap, and the label takes its
    // y from the pushed band. With the next grid's layer at 500, `sliderY` at -480 and a heading
    // 50 high, the band moves to 500 - 480 - 50 = -30.
    swapCellHeaders();
    pushPinnedBand();
    placeStatus();
}

}  // namespace extendedZorness

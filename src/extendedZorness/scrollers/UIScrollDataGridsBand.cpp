#include "extendedZorness/scrollers/UIScrollDataGrids.h"

#include "base/Number.h"

#include <algorithm>

namespace extendedZorness {

namespace {

/// How far the band behind a title reaches below it.
constexpr double TITLE_BAND_OVERLAP = 2;

}  // namespace

void UIScrollDataGrids::Heading::show(bool visible) const
{
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{title, header, frozenHeader}) {
        if (part)
            part->visible(visible);
    }
}

Ref<UICell> UIScrollDataGrids::copyText(Sprite* parent, const UICell& source, Rgb colour)
{
    auto copy = make<UICell>(parent, 0, 0, "", 0, source.defaultTextFormat().with(source.getTextFormat()), false, false,
                             source.borderColour(), source.border());
    if (source.length() > 0)
        copy->text(source.text());
    copy->place({source.x(), 0, source.width(), source.height()});

    const bool keepsBackground = colour == Attributes::TRANSPARENT;
    copy->backgroundColour(keepsBackground ? source.backgroundColour() : colour);
    copy->background(!keepsBackground || source.background());
    return copy;
}

Ref<Sprite> UIScrollDataGrids::copyRow(Sprite* parent, std::span<const Ref<UICell>> cells, double yPosition, Rgb colour)
{
    auto row = parent->addNew<Sprite>();
    row->y(yPosition);
    for (const auto& cell : cells)
        copyText(row, *cell, colour);
    return row;
}

UIScrollDataGrids::Heading UIScrollDataGrids::copyHeading(int index)
{
    const auto& grid = _dataGrids[index];
    Heading heading;
    if (grid->titleCell() && grid->includeInLayout())
        heading.title = copyText(_headerTitleSlider, *grid->titleCell());

    const CellRow header = grid->hasHeader() ? elementOr(grid->tableCells(), 0) : CellRow();
    if (header.empty())
        return heading;

    const double y = heading.title ? heading.title->height() : 0;
    const int frozen = std::min(fixedColumnsOf(index), countOf(header));
    heading.header = copyRow(_headerSlider, std::span(header).subspan(frozen), y, grid->headerColour());
    if (frozen > 0)
        heading.frozenHeader =
            copyRow(_headerFixedColumnSlider, std::span(header).first(frozen), y, grid->headerColour());
    return heading;
}

void UIScrollDataGrids::preExtractHeadersCells()
{
    for (const auto& layer : {_headerTitleSlider, _headerFixedColumnSlider, _headerSlider})
        layer->removeChildren();

    _headings.clear();
    for (int index = 0; index < countOf(_dataGrids); ++index) {
        _headings.push_back(copyHeading(index));
        _headings.back().show(index == 0);
    }

    _currentHeading = 0;
    if (_headings.empty())
        return;
    drawTitleBand(0, _headings.front().header);
    drawCornerBand(0);
}

int UIScrollDataGrids::gridAtReadingLine() const
{
    if (sliderY() >= 0)
        return 0;

    // A grid's copies take over once its top has reached the top of the view, where they lie exactly over its own
    // title and header. Earlier, they would stand above its own header while that is still on view.
    const double readingLine = -sliderY();
    const auto hasPassed = [&](int index) {
        const auto layer = elementOr(_fixedColumnLayers, index);
        return layer && _dataGrids[index]->includeInLayout() && layer->y() <= readingLine;
    };
    int index = -1;
    while (hasPassed(index + 1))
        ++index;
    return index;
}

void UIScrollDataGrids::swapCellHeaders()
{
    const int index = gridAtReadingLine();
    if (index == _currentHeading || !hasIndex(_headings, index))
        return;
    _headings[_currentHeading].show(false);
    _headings[index].show(true);
    drawCornerBand(index);
    drawTitleBand(index, _headings[index].title);
    _currentHeading = index;
}

double UIScrollDataGrids::Heading::bottom() const
{
    double lowest = title ? title->height() + (header || frozenHeader ? 0 : TITLE_BAND_OVERLAP) : 0;
    for (const Sprite* row : {header.get(), frozenHeader.get()}) {
        if (row)
            lowest = std::max(lowest, row->y() + row->height());
    }
    return lowest;
}

void UIScrollDataGrids::pushPinnedBand()
{
    // The grid that takes the band over next, found as `gridAtReadingLine` finds it; its top, rising, is where the
    // band now ends.
    double pinned = std::max(sliderY(), 0.0);
    const int next = _currentHeading + 1;
    const auto layer = elementOr(_fixedColumnLayers, next);
    if (hasIndex(_headings, _currentHeading) && layer && _dataGrids[next]->includeInLayout())
        pinned = std::min(pinned, layer->y() + sliderY() - _headings[_currentHeading].bottom());
    for (const auto& band : {_headerTitleSlider, _headerSlider, _headerFixedColumnSlider})
        band->y(pinned);
}

void UIScrollDataGrids::drawTitleBand(int index, const DisplayObject* slidingLayer)
{
    // The band lies above the header copies, so it may reach no further down than a title does. A grid without a
    // title has none: what another grid's title left there would hide its rows.
    const Heading& heading = _headings[index];
    _headerTitleSlider->graphics().clear();
    if (!heading.title)
        return;
    if (!slidingLayer)
        slidingLayer = heading.title;
    const double height = std::min(slidingLayer->height(), heading.title->height()) + TITLE_BAND_OVERLAP;
    _headerTitleSlider->graphics().fillRect(_dataGrids[index]->headerColour(), {0, 0, slidingLayer->width(), height});
}

void UIScrollDataGrids::drawCornerBand(int index)
{
    Graphics& band = _headerFixedColumnSlider->graphics();
    band.clear();
    if (const auto& fixedLayer = _headings[index].frozenHeader)
        band.fillRect(_dataGrids[index]->headerColour(), {0, 0, fixedLayer->width(), fixedLayer->height()});
    headerFixedColumnLine(index);
}

void UIScrollDataGrids::headerFixedColumnLine(int index)
{
    const auto& grid = _dataGrids[index];
    const int count = fixedColumnsOf(index);
    if (count == 0 || !grid->includeInLayout())
        return;
    if (const auto firstScrolling = grid->findViewById("", 0, count))
        drawDivider(_headerFixedColumnSlider, firstScrolling->x(), grid->lineColour());
}

}  // namespace extendedZorness

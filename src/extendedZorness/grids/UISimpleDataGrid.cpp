/*
 * Builds a grid from its layout and keeps the state that other grids share: styles, colours, data,
 * header flags and the table of cells. In this class a whole set of rows becomes one cell of
 * tabbed text, and derived grids replace makeTable to get finer cells. Construction and later
 * fills both make the header first, then the data, and end in a layout. Cells are obtained through
 * newCell and given up through removeCell, which together run the optional pool.
 */
#include "extendedZorness/grids/UISimpleDataGrid.h"

#include "base/ClassWide.h"
#include "base/Markup.h"
#include "base/Number.h"
#include "base/Text.h"
#include "extendedZorness/engine/UIe.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace extendedZorness {

namespace {

struct State {
    Value defaultColours = Value::list({0xE8EDF5, 0xCFD8E9});
    // Grids that use this pool hold their own reference to it, so it lives as long as any of them.
    std::shared_ptr<CellRow> sharedRecycle = std::make_shared<CellRow>();
};

std::string contentOf(const Xml& element)
{
    // Markup is kept only where there are child elements; otherwise the plain text is enough.
    return element.hasElements() ? element.innerMarkup() : element.text();
}

std::shared_ptr<CellRow> poolFor(std::string_view recycle)
{
    if (recycle == "shared")
        return resettable<State>().sharedRecycle;
    // The value "true" gives the grid a pool of its own. Without a pool, cells that are removed
    // are not kept for reuse.
    return recycle == "true" ? std::make_shared<CellRow>() : nullptr;
}

}  // namespace

Value UISimpleDataGrid::DEFAULT_COLOURS()
{
    return resettable<State>().defaultColours;
}

void UISimpleDataGrid::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    ZorSprite::construct(screen, attributes);
    moveTo(attributes.x, attributes.y);
    _tableWidth = attributes.widthH();
    _border = xml.attribute("lines", "true") == "true";
    _headerLines = xml.isTrue("headerLines");
    _recycle = poolFor(xml.attribute("recycle"));
    // Formats and colours have to be read before the title and the cells are made, as these take
    // them over at once.
    readWidths(xml);
    readFormats(xml);
    readColours(xml);

    if (const Xml title = xml.child("title"))
        makeTitle(contentOf(title));
    // From here on, _last is the y at which the next block of text is placed.
    _last = titleHeight();

    extractHeader(xml);
    if (!_headerText.empty()) {
        _hasHeader = true;
        _headerStyle.leftMargin = _leftMargin;
        makeTable(std::array{Value::listOf(_headerText)}, RowKind::HEADER);
    }
    // The header style has the left margin while the header is made and loses it here; rebuild
    // sets it again before making another header.
    _headerStyle.leftMargin = 0;
    _dataStyle.leftMargin = _leftMargin;

    extractData(xml.child("data"));
    makeTable(_data.items());
    doLayout();
}

void UISimpleDataGrid::readWidths(const Xml& xml)
{
    if (const Xml percentages = xml.child("widths"))
        _cellWidths = split(percentages.text(), ",");
    if (xml.has("widths"))
        _theWidths = split(xml.attribute("widths"), ",");
    // Columns are measured from their texts only if the layout states no widths in its attribute.
    _compactTable = _theWidths.empty();
}

void UISimpleDataGrid::readFormats(const Xml& xml)
{
    for (auto [name, format] : {std::pair{"font", &_dataStyle}, std::pair{"headerFont", &_headerStyle},
                                std::pair{"titleFont", &_titleStyle}}) {
        if (const Xml font = xml.child(name))
            *format = UIe::toTextFormat(font, *format);
    }
}

void UISimpleDataGrid::readColours(const Xml& xml)
{
    const auto& background = _attributes.backgroundColours();
    _borderColour = _attributes.colour();
    // The first background colour belongs to the header and the others alternate over the rows, so
    // three colours leave two for the rows. With fewer than two, the rows use the default colours.
    _headerColour = elementOr(background, 0, DEFAULT_HEADER_COLOUR);
    _titleBarColour = colourAttribute(xml, "titleBarColour", _headerColour);
    if (background.size() > 1)
        _colours = Value::listOf(std::vector<Value>(background.begin() + 1, background.end()));
}

void UISimpleDataGrid::extractHeader(const Xml& element)
{
    // The header may stand beside the data or inside it; the one beside it wins.
    const Xml header = element.child("header") ? element.child("header") : element.child("data").child("header");
    if (header)
        _headerText = split(contentOf(header), ",");
}

void UISimpleDataGrid::extractData(const Xml& element)
{
    _data = Value::list();
    for (const Xml& row : element.elements("row"))
        _data.append(Value::listOf(split(contentOf(row), ",")));
}

void UISimpleDataGrid::makeTitle(std::string_view text)
{
    title(text);
    _title->border(false);
    _title->borderColour(_borderColour);
}

void UISimpleDataGrid::title(std::string_view value)
{
    if (!_title) {
        // The cell is made when a title is first set and is reused afterwards.
        _title = make<UICell>(this, 0, 0, "", _attributes.widthH(), _titleStyle, false, false, _titleBarColour);
        _title->defaultColour(_titleBarColour);
    }
    _title->show(value, _titleStyle);
    // Plain text always loses the border, whereas markup leaves the border as it is.
    if (!isMarkup(value))
        _title->border(false);
}

void UISimpleDataGrid::colours(const Value& list)
{
    _colours = list.empty() ? DEFAULT_COLOURS() : list;
    drawBackground();
}

Rgb UISimpleDataGrid::rowColour(int index) const
{
    if (_hasHeader && index == 0)
        return _headerColour;
    const Value list = _colours.empty() ? DEFAULT_COLOURS() : _colours;
    // The header does not use up a colour. With a header and two colours, rows 1, 2 and 3 get the
    // first, the second and the first again.
    return toUint32(list[(_hasHeader ? index - 1 : index) % list.size()].number());
}

void UISimpleDataGrid::headerColour(Rgb value)
{
    _headerColour = value;
    drawBackground();
}

void UISimpleDataGrid::data(const Value& rows)
{
    setData(rows);
}

void UISimpleDataGrid::headerAndData(const Value& rows)
{
    setData(rows, true);
}

void UISimpleDataGrid::setData(const Value& rows, bool includeHeader)
{
    // Set before the rebuild, which decides by this flag whether the first row is a header.
    _hasHeader = includeHeader;
    _newData = false;
    removeEntries(0);
    rebuild(rows);
}

void UISimpleDataGrid::newData(const Value& rows)
{
    _newData = true;
    // Clearing comes before the rebuild because a derived grid may also drop its data here. The
    // header flag is not touched, so the first new row is a header if the grid had one before.
    clear();
    rebuild(rows);
}

void UISimpleDataGrid::rebuild(const Value& rows)
{
    _data = rows;
    _headerInData = _hasHeader;
    _last = titleHeight();

    std::span<const Value> rest(rows.begin(), rows.end());
    // The header goes through makeTable by itself and so gets its own cell and style. Without rows
    // there is none to split off.
    if (_hasHeader && !rest.empty()) {
        _headerStyle.leftMargin = _leftMargin;
        makeTable(rest.first(1), RowKind::HEADER);
        rest = rest.subspan(1);
    }
    makeTable(rest);
    doLayout();
}

std::string UISimpleDataGrid::textOf(const Value& entry)
{
    // The texts of the direct elements are appended without a separator; anything nested deeper is
    // not visited here.
    std::string text = entry.text();
    for (const Value& element : entry)
        text += element.text();
    return text;
}

void UISimpleDataGrid::makeTable(std::span<const Value> rows, RowKind kind)
{
    if (rows.empty())
        return;

    Markup block;
    for (const Value& row : rows) {
        // Tabs divide the columns and newlines the rows, so a tab inside an entry would shift what
        // follows and is turned into a space.
        for (const Value& entry : row)
            block.markupOrText(replaceAll(textOf(entry), "\t", " ")).text("\t");
        block.text("\n");
    }

    auto cell = newCell(kind);
    cell->moveTo(0, _last);
    cell->show(block.richText(), formatOf(kind));
    // The cell must have its final size before its bottom is taken as the start of the next block.
    cell->fitToText();
    // The whole block counts as a single table row with one cell, however many rows of data it
    // shows.
    _table.push_back({cell});
    _last = cell->bottom();
}

void UISimpleDataGrid::clear()
{
    removeEntries(0);
}

void UISimpleDataGrid::reformatTopRow(const TextFormat& format)
{
    // With an empty table there is nothing to restyle, and the call has no effect.
    for (const auto& cell : elementOr(_table, 0))
        cell->restyle(format);
}

void UISimpleDataGrid::addHeaderToTable()
{
    _hasHeader = true;
    reformatTopRow(_headerStyle);
}

void UISimpleDataGrid::removeHeaderFromTable()
{
    _hasHeader = false;
    reformatTopRow(_dataStyle);
}

Ref<DisplayObject> UISimpleDataGrid::findViewById(std::string_view id, int row, int group) const
{
    // Only an empty id leads to a cell, which is then found by row and by its place in that row.
    if (!id.empty() || !hasIndex(_table, row))
        return {};
    return elementOr(_table[row], group);
}

Ref<UICell> UISimpleDataGrid::newCell(RowKind kind)
{
    if (!_recycle || _recycle->empty())
        return make<UICell>(this, 0, 0, "", 0, formatOf(kind), _multiLine, _wordWrap, _borderColour, hasBorder(kind));

    auto cell = std::move(_recycle->back());
    _recycle->pop_back();
    // A pooled cell may come from a grid with other settings, so these are set again. Its old text
    // and format stay until the caller shows a new text.
    cell->multiline(_multiLine);
    cell->wordWrap(_wordWrap);
    cell->border(hasBorder(kind));
    cell->borderColour(_borderColour);
    addChild(cell);
    return cell;
}

void UISimpleDataGrid::removeCell(UICell* cell)
{
    // The pool takes its reference before the cell leaves its parent.
    if (_recycle)
        _recycle->emplace_back(cell);
    cell->removeFromParent();
}

// Shortens the table to the given number of rows: with 5 rows and a value of 2, rows 4, 3 and 2
// go. A value at or above the present count changes nothing.
void UISimpleDataGrid::removeEntries(int first)
{
    // From the end, where a container gives up its children most cheaply.
    for (; countOf(_table) > first; _table.pop_back()) {
        for (const auto& cell : _table.back() | std::views::reverse)
            removeCell(cell);
    }
}

void UISimpleDataGrid::reclaimCells()
{
    // Cells that are in the table but no longer children of the grid are collected in table order
    // and then added back in one call.
    std::vector<Ref<DisplayObject>> strays;
    for (const CellRow& row : _table)
        std::ranges::copy_if(row, std::back_inserter(strays), [this](const auto& cell) { return !holds(cell); });
    addChildren(strays);
}

}  // namespace extendedZorness

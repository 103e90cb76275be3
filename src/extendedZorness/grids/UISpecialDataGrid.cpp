/*
 * Adds pictures to a grid of texts by splitting each row on its way in. The texts go on to the
 * fast grid, while the pictures become children of this grid and stay in `_dataAndExtras`, at the
 * same row and column as their cells. `rejig` then places the pictures over the cells that the
 * fast grid has laid out. Every change to the rows must therefore be made to the record as well as
 * to the table, or pictures would appear beside the wrong texts.
 */
#include "extendedZorness/grids/UISpecialDataGrid.h"

#include "base/Markup.h"
#include "platform/display/Picture.h"

#include <algorithm>
#include <cmath>

namespace extendedZorness {

namespace {

// Works as "no limit", because `picturesInRow` takes the minimum of this and the real counts.
constexpr int ALL_COLUMNS = std::numeric_limits<int>::max();

double marginOf(const Xml& xml, std::string_view attribute)
{
    const double margin = leadingNumber(xml.attribute(attribute));
    return std::isfinite(margin) ? margin : 0;
}

/// The elements of a picture cell, or else the entry itself.
std::span<const Value> elementsOf(const Value& entry)
{
    // The span points into the entry without owning it, so the entry must outlive it.
    return entry.isList() ? std::span(entry.begin(), entry.end()) : std::span(&entry, 1);
}

void collectPictures(std::span<const Value> entries, std::vector<Ref<DisplayObject>>& pictures)
{
    for (const Value& entry : entries) {
        for (const Value& element : elementsOf(entry)) {
            if (element.isObject() && element.object<DisplayObject>())
                pictures.push_back(element.object<DisplayObject>());
        }
    }
}

void removePictures(std::span<const Value> entries)
{
    std::vector<Ref<DisplayObject>> pictures;
    collectPictures(entries, pictures);
    for (const auto& picture : pictures)
        picture->removeFromParent();
}

}  // namespace

void UISpecialDataGrid::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _imageMarginH = marginOf(xml, "imageMarginH");
    _imageMarginV = marginOf(xml, "imageMarginV");
    // The margins are read first, so any layout during this call already has them.
    UIFastDataGrid::construct(screen, xml, attributes);
}

void UISpecialDataGrid::data(const Value& rows)
{
    fill(rows, false);
}

void UISpecialDataGrid::headerAndData(const Value& rows)
{
    fill(rows, true);
}

void UISpecialDataGrid::fill(const Value& rows, bool includeHeader)
{
    // The old pictures must leave the grid while the record still lists them; the next line
    // replaces it.
    clearExtras();
    _dataAndExtras = rows;
    // The record is in place before the texts are set, because `initialHeight` and `rejig` look
    // the pictures up there.
    setData(extractSpecialData(rows), includeHeader);
}

Value UISpecialDataGrid::extractSpecialData(const Value& rows)
{
    Value texts = Value::list();
    for (const Value& row : rows)
        texts.append(extractSpecialRow(row));
    return texts;
}

Value UISpecialDataGrid::extractSpecialRow(const Value& row)
{
    std::vector<Value> texts(row.size());
    for (int column = 0; column < row.size(); ++column) {
        Value entry = row[column];
        // A list becomes marked-up text, a picture is adopted and leaves its text none, and
        // anything else becomes text and is blanked in the record. So "Ann", 7 and a picture give
        // the texts "Ann", "7" and none, and the record keeps none, none and the picture.
        if (entry.isList()) {
            texts[column] = extractPictureCell(entry);
        } else if (!takePicture(row, column) && !entry.isNone()) {
            texts[column] = entry.isText() ? std::move(entry) : Value(entry.text());
            row.set(column, {});
        }
    }
    return Value::listOf(std::move(texts));
}

Ref<DisplayObject> UISpecialDataGrid::takePicture(const Value& list, int index)
{
    if (!list[index].isObject())
        return {};
    if (const auto kind = list[index].object<PictureClass>())
        list.set(index, kind->create());

    auto picture = list[index].object<DisplayObject>();
    if (picture)
        addChild(picture);
    return picture;
}

std::string UISpecialDataGrid::extractPictureCell(const Value& elements)
{
    std::string text;
    double leftMargin = _imageMarginH;
    double rightMargin = _imageMarginH;
    bool textSeen = false;
    for (int index = 0; index < elements.size(); ++index) {
        if (const auto picture = takePicture(elements, index)) {
            (textSeen ? rightMargin : leftMargin) += picture->width() + _imageMarginH;
            continue;
        }
        if (!elements[index].isNone())
            text = elements[index].text();
        elements.set(index, {});
        // An element that is none also counts as the text's place, so pictures after it still go
        // to the right. Of several texts the last one is shown.
        textSeen = true;
    }

    // An empty element would lose its margins, and with them the pictures' room.
    return Markup()
        .open("textformat", {{"leftmargin", numberText(leftMargin)}, {"rightmargin", numberText(rightMargin)}})
        .markupOrText(text.empty() ? " " : text)
        .str();
}

UISpecialDataGrid::Pictures UISpecialDataGrid::picturesInRow(int index, int columns) const
{
    Pictures pictures;
    const Value row = _dataAndExtras[index];
    if (hasIndex(_table, index) && columns > 0)
        collectPictures({row.begin(), row.begin() + std::min({columns, row.size(), countOf(_table[index])})}, pictures);
    return pictures;
}

double UISpecialDataGrid::initialHeight(int rowIndex) const
{
    double height = 0;
    // The tallest picture decides, with a margin above and below: a height of 30 and a margin of 2
    // ask for 34.
    for (const auto& picture : picturesInRow(rowIndex, ALL_COLUMNS))
        height = std::max(height, picture->height() + 2 * _imageMarginV);
    return height;
}

void UISpecialDataGrid::rejig()
{
    // Pictures are placed relative to their cells, so the cells must be in position first.
    UIFastDataGrid::rejig();
    // After `newData` or `clear` the record does not match the table, and its indexes would not
    // name the right rows.
    if (_dataAndExtras.size() != numberOfRows())
        return;

    for (int index = 0; index < numberOfRows(); ++index) {
        const Value entries = _dataAndExtras[index];
        const int shown = std::min(entries.size(), countOf(_table[index]));
        for (int column = 0; column < shown; ++column) {
            if (const Value entry = entries[column]; !entry.isNone())
                placePictures(entry, *_table[index][column]);
        }
        // These entries have no cell to sit on, so their pictures leave the display but stay in
        // the record.
        removePictures({entries.begin() + shown, entries.end()});
    }
}

void UISpecialDataGrid::placePictures(const Value& entry, const UICell& cell) const
{
    const auto elements = elementsOf(entry);
    double x = _imageMarginH;
    for (auto element = elements.begin(); element != elements.end(); ++element) {
        if (const auto picture = element->object<DisplayObject>()) {
            picture->moveTo(cell.x() + x, cell.y() + _imageMarginV);
            x += picture->width() + _imageMarginH;
            continue;
        }

        // Reaching the text's place moves x so that the pictures after it end one margin before
        // the cell's right edge. In a cell 100 wide with a margin of 4, pictures 10 and 20 wide
        // need 38, so they start at 62 and 76 and the last ends at 96.
        Pictures trailing;
        collectPictures({element + 1, elements.end()}, trailing);
        double room = 0;
        for (const auto& picture : trailing)
            room += picture->width() + _imageMarginH;
        if (!trailing.empty())
            x = trailingPicturesX(cell, room);
    }
}

double UISpecialDataGrid::trailingPicturesX(const UICell& cell, double room) const
{
    // An offset within the cell; `placePictures` adds the cell's own x.
    return cell.width() - room;
}

void UISpecialDataGrid::clearExtrasRow(const Value& row)
{
    removePictures({row.begin(), row.end()});
}

void UISpecialDataGrid::clearExtras()
{
    for (const Value& row : _dataAndExtras)
        clearExtrasRow(row);
    _dataAndExtras = {};
}

void UISpecialDataGrid::clear()
{
    UIFastDataGrid::clear();
    clearExtras();
}

UISpecialDataGrid::Pictures UISpecialDataGrid::picturesInColumns(int columns) const
{
    Pictures pictures;
    for (int index = 0; index < _dataAndExtras.size(); ++index)
        std::ranges::move(picturesInRow(index, columns), std::back_inserter(pictures));
    return pictures;
}

void UISpecialDataGrid::copyColumns(Sprite* destination, int n)
{
    // A display object has one parent, so this takes the pictures off the grid. The record still
    // lists them, which is how `reclaimCells` finds them again.
    destination->addChildren(picturesInColumns(n));
}

void UISpecialDataGrid::reclaimCells()
{
    UIFastDataGrid::reclaimCells();
    Pictures strays = picturesInColumns(ALL_COLUMNS);
    // Pictures still held are left out, since adding them again would change their stacking order.
    std::erase_if(strays, [this](const auto& picture) { return holds(picture); });
    addChildren(strays);
}

void UISpecialDataGrid::swapRows(int a, int b)
{
    if (hasIndex(_dataAndExtras, a) && hasIndex(_dataAndExtras, b)) {
        // Held here because the first `set` overwrites row a.
        const Value rowA = _dataAndExtras[a];
        _dataAndExtras.set(a, _dataAndExtras[b]).set(b, rowA);
    }
    UIFastDataGrid::swapRows(a, b);
}

void UISpecialDataGrid::shiftRows(int index, double deltaHeight)
{
    UIFastDataGrid::shiftRows(index, deltaHeight);
    Pictures pictures;
    // Covers the given row and all below it, matching the shift of the cells.
    for (; index < _dataAndExtras.size(); ++index) {
        const Value row = _dataAndExtras[index];
        collectPictures({row.begin(), row.end()}, pictures);
    }
    for (const auto& picture : pictures)
        picture->y(picture->y() + deltaHeight);
}

void UISpecialDataGrid::insertRow(int index, const Value& row)
{
    // Without a record, or at an index that cannot be used, the row goes on unsplit and the record
    // stays as it is.
    if (_dataAndExtras.isNone() || !canInsertAt(index)) {
        UIFastDataGrid::insertRow(index, row);
        return;
    }
    // The record takes the row before its texts are extracted, so the new row's pictures can be
    // looked up once the table grows.
    _dataAndExtras.insert(index, row);
    UIFastDataGrid::insertRow(index, extractSpecialRow(row));
}

void UISpecialDataGrid::deleteRow(int index)
{
    // The pictures go first, while the index still names their row; after the removal it would
    // name the next one.
    clearExtrasRow(_dataAndExtras[index]);
    _dataAndExtras.remove(index);
    UIFastDataGrid::deleteRow(index);
}

}  // namespace extendedZorness

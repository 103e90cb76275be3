#pragma once

#include "base/Number.h"
#include "extendedZorness/grids/UISimpleDataGrid.h"

namespace extendedZorness {

/// A grid with one cell for each entry and columns measured from the real texts. Rows count the header as row 0.
///
/// `data` and `headerAndData` refill the cells that are there and give every row the length of row 0. Rows of the
/// layout, of `newData` and of the first fill after it keep their own lengths, and a short one ends in a cell that
/// spans the rest.
class UIFastDataGrid : public UISimpleDataGrid {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// The row operations leave the row colours where they are, and ignore an index outside the table.
    virtual void swapRows(int a, int b);
    virtual void deleteRow(int index);

    /// Inserts before that row, or at the end. Heights and positions are settled by the next layout.
    virtual void insertRow(int index, const Value& row);

    /// The columns are not measured again.
    void textSize(double value);

    /// Rewrites the texts of the data rows, keeping the table's shape and layout.
    void dataProvider(const Value& rows);

    /// Rewrites the cells from the rows, or with `readGrid` the rows from the cells.
    void invalidate(bool readGrid = false, bool includeHeader = false);

    void compact(bool padding = false) override;
    void drawBackground() override;

    int numberOfRows() const override { return countOf(_table); }
    double rowPosition(int index) const override;
    double rowHeight(int index) const override;
    int yToRow(double y) const override;

protected:
    void setData(const Value& rows, bool includeHeader = false) override;
    void makeTable(std::span<const Value> rows, RowKind kind = RowKind::DATA) override;
    void rejig() override;
    void initialiseColumnWidths() override;

    /// Moves the rows from that one on down.
    virtual void shiftRows(int index, double deltaHeight);

    void newDimensions(int rows, int columns);
    void addColSpanPadding();
    double calculateWidth() const;

    int numberOfColumns() const { return _table.empty() ? 0 : countOf(_table.front()); }
    bool canInsertAt(int index) const { return !_table.empty() && index >= 0 && index <= numberOfRows(); }

    bool _colSpan = true;
    bool _colSpanWrap = true;

    /// For each column, the widest spanning cell that starts in it; empty when no row spans.
    ColumnWidths _colSpanWidths;

private:
    /// Where a table row is in `_data`.
    int dataIndex(int index) const { return _hasHeader && !_headerInData ? index - 1 : index; }

    void growRow(CellRow& row, int columns, RowKind kind);
    void measureSpan(const CellRow& row);
    void fitColumns();

    /// Places the row's cells at that y and answers its height.
    double placeRow(int index, double y, const ColumnWidths& widths, double totalWidth);
};

}  // namespace extendedZorness

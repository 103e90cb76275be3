#pragma once

#include "extendedZorness/grids/UISimpleDataGrid.h"

#include <deque>

namespace extendedZorness {

/// A grid for tables too long to draw whole. It holds only the rows in view, reuses them as the view moves, and
/// estimates where the others lie. It expects to be a scroller's content, or a child of that, and `update` after every
/// move.
class UILongDataGrid : public UISimpleDataGrid {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Makes the rows that the scroll position shows.
    void update();

    /// Also takes the rows away and forgets the data, from which they would be made again.
    void clear() override;

    /// Rows count as they do in the given data, and their positions are those in the row layer.
    int numberOfRows() const override { return _data.size(); }
    double rowPosition(int index) const override;
    double rowHeight(int index) const override;

    /// An estimate for the whole table.
    double theHeight() const override;

protected:
    void setData(const Value& rows, bool includeHeader = false) override;
    void makeTable(std::span<const Value> rows, RowKind kind = RowKind::DATA) override;
    void rejig() override;
    void verticalGridLines() override {}
    void horizontalGridLines() override {}

    double myScrollPosition() const;

    /// Whether a y of the row layer is in view.
    bool onScreen(double position) const;
    bool firstRowOffScreen() const;
    bool lastRowOffScreen() const;

    void makeRowsAbove();
    void makeRowsBelow();
    void makeRows(int first, double position);

    /// A row object that shows the row: a spare one, one that has left the view, or else a new one.
    Ref<Sprite> recycleRow(const Value& row);
    Ref<Sprite> makeNewRow(const Value& row);
    void rewrite(Sprite* rowObject, const Value& row);

    void clearAndRemove();
    void clearAndRecycle();

    /// The row layer.
    Ref<Sprite> _slider;

    /// One row object for each given row from `_firstRow` to `_lastRow`.
    std::deque<Ref<Sprite>> _rows;
    std::vector<Ref<Sprite>> _recycleRows;

    int _firstRow = 1;
    int _lastRow = -1;
    double _firstRowTop = 0;
    double _lastRowBottom = 0;
    double _estimateRowHeight = 20;

private:
    int firstDataRow() const { return _headerInData ? 1 : 0; }

    /// Where the estimate puts the first data row in the row layer.
    double zeroPosition() const;

    /// The row that a jump to the scroll position puts at the top of the view.
    int estimatedTopRow() const;

    Ref<Sprite> takeFreeRow();
};

}  // namespace extendedZorness

#pragma once

#include "base/Value.h"
#include "extendedZorness/grids/ColumnWidths.h"
#include "extendedZorness/grids/UICell.h"
#include "zorcomponents/core/ZorSprite.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace extendedZorness {

using CellRow = std::vector<Ref<UICell>>;
using CellTable = std::vector<CellRow>;

/// The base of the grids, with the title, formats, column widths, row colours and cell pool that they share. By itself
/// it draws a table with at most three text fields: the title, a header block and a data block, in which tab stops set
/// the columns.
///
/// Grid data is a list of rows, each a list of cells: plain or rich texts, numbers, or none. A scrolled container moves
/// cells into layers of its own, so a grid never assumes that its cells are its children.
class UISimpleDataGrid : public ZorSprite {
public:
    static constexpr Rgb DEFAULT_HEADER_COLOUR = 0x9999AA;
    static constexpr double THRESHOLD = 36;
    static constexpr double LINE_THICKNESS = 0.5;

    /// The one list of row colours of all the grids that were given none.
    static Value DEFAULT_COLOURS();

    /// The formats of a grid whose layout gives no `font`, `headerFont` or `titleFont`.
    static TextFormat DATA_STYLE() { return {.face = "Arial", .size = 13, .colour = 0x333333}; }
    static TextFormat HEADER_STYLE() { return {.face = "Arial", .size = 13, .colour = 0xFFFFFF}; }
    static TextFormat TITLE_STYLE() { return {.face = "Arial", .size = 14, .colour = 0xFFFFFF, .bold = true}; }

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Reads the rows last given; writing fills the grid with data rows only.
    Value data() const { return _data; }
    virtual void data(const Value& rows);

    /// Fills the grid with a header row and data rows.
    virtual void headerAndData(const Value& rows);

    /// Builds the table afresh. Row 0 is the header when the grid has one at present.
    void newData(const Value& rows);

    /// Removes the cells. The title, the data, the header flag and the drawing stay until the next fill or layout.
    virtual void clear();

    /// Writing changes only the flag.
    bool hasHeader() const { return _hasHeader; }
    void hasHeader(bool value) { _hasHeader = value; }

    /// The rows make room for the title at the next layout.
    void title(std::string_view value);
    Ref<UICell> titleCell() const { return _title; }

    /// The list that the data rows cycle through: the very list that was given, so an edit shows at the next drawing.
    Value colours() const { return _colours; }
    void colours(const Value& list);

    /// The colour of a table entry's background.
    Rgb rowColour(int index) const;

    Rgb headerColour() const { return _headerColour; }
    void headerColour(Rgb value);

    Rgb lineColour() const { return _borderColour; }

    /// Comma-separated pixels and percentages, or "" for measured columns. They show at the next layout.
    void widths(std::string_view value);

    /// Whether the columns, when last measured, left room in the table's width.
    bool fits() const { return _fits; }

    /// Makes the last cell of every table entry end at this x, without a redraw.
    void fixwidth(double value);

    /// Where the widest table entry ends.
    double rightEdge() const;

    /// Measures the columns; with padding, fits them to the table's width.
    virtual void compact(bool padding = false);

    void layout(const Attributes& attributes) override;
    void doLayout();
    virtual void drawBackground();
    void drawComponent() {}

    const CellTable& tableCells() const { return _table; }
    std::vector<Ref<DisplayObject>> pages() const { return {}; }

    /// For the empty id, the cell at position `group` of table entry `row`; else none.
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) const;

    /// Takes back whatever of its table a container has moved elsewhere.
    virtual void reclaimCells();

    /// The row bands. A row that is not there has the position and height 0.
    virtual int numberOfRows() const;
    virtual double rowPosition(int index) const;
    virtual double rowHeight(int index) const;

    /// -1 outside the grid, and `numberOfRows` between the last row and the grid's bottom.
    virtual int yToRow(double y) const;

    double theHeight() const override;

protected:
    enum class RowKind { HEADER, DATA };

    /// What a cell shows of an entry: of a list its texts, of a picture nothing.
    static std::string textOf(const Value& entry);

    virtual void setData(const Value& rows, bool includeHeader = false);
    virtual void makeTable(std::span<const Value> rows, RowKind kind = RowKind::DATA);

    /// Places the cells.
    virtual void rejig();

    /// The height that a row has at least.
    virtual double initialHeight(int rowIndex) const;

    virtual void initialiseColumnWidths();
    double estimateWidth(double size, std::string_view text) const;
    void calculateCustomWidths();
    void customWidths();

    /// The width of one of that many columns in whole pixels: measured, given or an equal share.
    double columnWidth(int column, int columnCount) const;

    virtual void verticalGridLines();
    virtual void horizontalGridLines();

    /// Fills the background of every table entry; false when there is nothing to fill.
    bool drawRowBackgrounds();

    /// Fits the title to its text and to the table's width, and answers its height.
    double placeTitle();
    double titleHeight() const;

    /// Steps from an estimate to the row that holds y.
    int rowNear(int estimate, double y) const;

    void extractData(const Xml& element);
    void extractHeader(const Xml& element);

    void reformatTopRow(const TextFormat& format);
    void addHeaderToTable();
    void removeHeaderFromTable();

    const TextFormat& formatOf(RowKind kind) const { return kind == RowKind::HEADER ? _headerStyle : _dataStyle; }
    bool hasBorder(RowKind kind) const { return kind == RowKind::HEADER ? _headerLines : _border; }

    /// The cell that was pooled last, or else a new one, as a child of this grid. Its text and box are the caller's to
    /// set.
    Ref<UICell> newCell(RowKind kind);

    /// Takes the cell off whatever holds it and pools it.
    void removeCell(UICell* cell);

    bool holds(const DisplayObject* object) const { return object->parent() == this; }

    /// Removes the table entries from that index on.
    void removeEntries(int first);

    CellTable _table;
    Value _data = Value::list();

    /// Whether row 0 of `_data` is the header. One that the layout declares is in the table but not in the data.
    bool _headerInData = false;

    Value _colours = DEFAULT_COLOURS();
    TextFormat _dataStyle = DATA_STYLE();
    TextFormat _headerStyle = HEADER_STYLE();
    TextFormat _titleStyle = TITLE_STYLE();

    bool _hasHeader = false;
    std::vector<std::string> _headerText;
    Rgb _headerColour = DEFAULT_HEADER_COLOUR;
    Ref<UICell> _title;
    Rgb _titleBarColour = DEFAULT_HEADER_COLOUR;
    bool _border = true;
    bool _headerLines = false;
    Rgb _borderColour = DEFAULT_HEADER_COLOUR;
    double _leftMargin = UICell::LEFT_MARGIN;

    double _tableWidth = 0;
    ColumnWidths _columnWidths;

    /// The entries of the `widths` attribute, and the percentages of the `widths` element.
    std::vector<std::string> _theWidths;
    std::vector<std::string> _cellWidths;

    bool _compactTable = true;
    bool _fits = false;
    bool _multiLine = false;
    bool _wordWrap = false;

    /// The pool of detached cells: the shared one, one of this grid's own, or none.
    std::shared_ptr<CellRow> _recycle;

    /// Set by `newData` until the next fill, which then rebuilds.
    bool _newData = false;

    /// The tops of the row bands, and the end of the last.
    std::vector<double> _rowPositions;

    /// Where the next block goes.
    double _last = 0;
    double _columnSum = 0;

private:
    void readWidths(const Xml& xml);
    void readFormats(const Xml& xml);
    void readColours(const Xml& xml);
    void makeTitle(std::string_view text);
    void rebuild(const Value& rows);
};

}  // namespace extendedZorness

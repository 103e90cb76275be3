#pragma once

#include "extendedZorness/scrollers/UIScrollDataGrid.h"

#include <map>

namespace extendedZorness {

/// Several grids, one below the other, in one two-way scroller. A band at the top shows copies of the title and header
/// of the grid that fills the top of the view, the frozen columns of all grids share one layer, and a status label
/// stands at the top right.
///
/// The single-grid operations address the selected grid. Frozen columns and the band follow new rows at `doLayout`.
class UIScrollDataGrids : public UIScrollDataGrid {
public:
    /// Sent on the container whenever the status label moves, as it does with the band; what stands beside the label
    /// follows it by this.
    static constexpr std::string_view STATUS_MOVED = "statusMoved";

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// The grids that were included in the layout when the content was built.
    const std::vector<Ref<UISimpleDataGrid>>& dataGrids() const { return _dataGrids; }

    /// An index outside the list changes nothing.
    void selectDataGrid(int index);

    /// Gives one grid its own count of frozen columns; a negative index forgets all such counts.
    void gridFixedColumns(int gridIndex = -1, int count = -1);

    void status(std::string_view value);

    /// Whether, from the next layout on, the rows of all grids end at the same x.
    void alignGridWidths(bool value) { _alignGridWidths = value; }

    /// Redraws the backgrounds of the frozen columns from the grids' colours.
    void drawRowColours();

    void fixheight(double value);
    void textSize(double value) override;
    void clear() override;

    /// For a new size; returns to the top-left corner.
    void layout(const Attributes& attributes) override;

    /// For new data, visibility or inclusion; keeps the vertical position.
    void doLayout() override;

    using UIScrollDataGrid::sliderY;
    void sliderY(double value) override;

    /// Writing replaces the grids with those of the element.
    using UIScrollDataGrid::xml;
    void xml(const Xml& value) override;

    /// The empty id gives the status label; a grid's id gives the grid, or with a row and a column its cell.
    using UIScrollDataGrid::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;

protected:
    /// How far aligned grids reach past the widest.
    static constexpr double EXTRA = 32;

    /// The name of the three layers of the band.
    static constexpr std::string_view HEADER_NAME = "#header";

    /// The status label's format unless the layout gives `statusColour`.
    static TextFormat STATUS_STYLE() { return {.face = "Arial", .size = 13, .colour = 0xFFFFFF}; }

    /// What the band shows for one grid. Each part may be missing.
    struct Heading {
        Ref<UICell> title;
        Ref<Sprite> header;
        Ref<Sprite> frozenHeader;

        void show(bool visible) const;

        /// How far down the band reaches with these parts, its background included.
        double bottom() const;
    };

    /// Copies a cell's box, look and plain text. Without a colour it keeps the source's background.
    static Ref<UICell> copyText(Sprite* parent, const UICell& source, Rgb colour = Attributes::TRANSPARENT);
    static Ref<Sprite> copyRow(Sprite* parent, std::span<const Ref<UICell>> cells, double yPosition, Rgb colour);

    void initialiseLayers(const Xml& xml);
    void createSlider(const Xml& xml, const Attributes& attributes) override;

    // Both are done grid by grid, when the container is laid out.
    void sliceTable(UISimpleDataGrid*) override {}
    void fixedHeaderLine(const UISimpleDataGrid*) override {}

    void sliceTables(int index);
    void sliceAllTables();
    int fixedColumnsOf(int index) const;

    /// Redraws all that depends on the grids' layout.
    void relayout(bool adjust);
    void doAlignGridWidths();

    /// Brings the frozen columns and the title of each included grid to its top.
    void realignColumnLayers();

    /// Makes the copies of every grid afresh, and shows the first grid's.
    void preExtractHeadersCells();
    void swapCellHeaders();

    /// The next grid, rising into the band, pushes the whole of it up ahead of its own title, so that the band always
    /// names the grid whose rows lie beneath it and never stands over part of another grid.
    void pushPinnedBand();
    void headerFixedColumnLine(int index);

    using UIScrollDataGrid::sliderX;
    void sliderX(double value) override;

    bool overflowsSideways() const override;
    void adjustMaximumSlide() override;
    void adjustVerticalSlide() override;

    /// The grid whose copies the band shows.
    int _currentHeading = 0;

    /// The layers of the grids' own titles, and of the title copies.
    Ref<Sprite> _titleSlider;
    Ref<Sprite> _headerTitleSlider;

    bool _alignGridWidths = false;
    Ref<UILabel> _status;
    std::vector<Ref<UISimpleDataGrid>> _dataGrids;

    /// By grid index: its part of the frozen-column layer, once it has been sliced, and its copies.
    std::vector<Ref<Sprite>> _fixedColumnLayers;
    std::vector<Heading> _headings;

    TextFormat _statusFormat = STATUS_STYLE();
    std::map<int, int> _gridColumns;

private:
    std::vector<Ref<UISimpleDataGrid>> includedGrids() const;
    void layOutContent();
    void placeStatus();

    /// Moves a grid's frozen columns and title to that y.
    void placePinnedParts(int index, double y);

    Heading copyHeading(int index);

    /// The last grid whose top has passed the middle of the band.
    int gridAtReadingLine() const;
    void drawTitleBand(int index, const DisplayObject* slidingLayer);
    void drawCornerBand(int index);
};

}  // namespace extendedZorness

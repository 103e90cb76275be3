#pragma once

#include "extendedZorness/grids/UISimpleDataGrid.h"
#include "extendedZorness/scrollers/UIScrollXY.h"

namespace extendedZorness {

/// One grid in a two-way scroller, with its title and header pinned at the top and its first columns frozen at the
/// left. Slicing moves those cells into layers that follow the grid on one axis or on none. The element configures both
/// the scroller and the grid, and every count of the ranges returns to the top-left corner.
class UIScrollDataGrid : public UIScrollXY {
public:
    /// Sent for a fast move to the right in a touch that began at the left end.
    static constexpr std::string_view SWIPE_RIGHT = "swipeRight";

    /// An `Error` when `datagrid` names no kind of grid.
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// The grid that the operations below address.
    Ref<UISimpleDataGrid> dataGrid() const { return _dataGrid; }

    /// The backgrounds of the pinned parts follow new rows and colours at the next `layout`.
    void data(const Value& rows) override;
    void headerAndData(const Value& rows);
    Value colours() const;
    void colours(const Value& list);

    void title(std::string_view value);
    void compact(bool padding);
    const CellTable& tableCells() const;
    bool hasHeader() const;

    /// Does nothing to a grid outside the fast family.
    virtual void textSize(double value);

    /// A new count clears the contents and holds from the next slicing.
    void fixedColumns(int value);

    /// Whether the frozen columns make way during a sideways scroll.
    void slideFixedColumns(bool value);

    /// Neither is limited to the range.
    using UIScrollXY::scrollPositionX;
    using UIScrollXY::scrollPositionY;
    void scrollPositionX(double value) override { sliderX(-value); }
    void scrollPositionY(double value) override { sliderY(-value); }

    using UIScrollXY::sliderY;
    void sliderY(double value) override;

    using UIScrollXY::xml;
    Xml xml() const override { return _dataGridXML; }

    using UIScrollXY::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;

    void layout(const Attributes& attributes) override;
    void clear() override;
    void showScrollBar() override;
    void hideScrollBar() override;
    void destructor() override;

protected:
    static constexpr int STEPS = 4;
    static constexpr double SWIPE_THRESHOLD = 32;

    /// How much darker frozen cells are than the rest of their row.
    static constexpr int DARKEN = -16;
    static constexpr double DIVIDER_WIDTH = 2;

    static Xml noChildren(const Xml& xml);

    /// Moves the first cells of every row, and their pictures, into a layer.
    static void colourFixedColumns(UISimpleDataGrid* dataGrid, int count, Sprite* layer);

    /// Replaces the drawing of a layer of frozen cells with their rows' backgrounds, and answers its width.
    static double colourFrozenRows(const UISimpleDataGrid* dataGrid, Sprite* layer);

    /// Adds an upright line over the layer's whole height.
    static void drawDivider(Sprite* layer, double x, Rgb colour);

    void createSlider(const Xml& xml, const Attributes& attributes) override;
    Ref<Sprite> addLayer(std::string_view name);

    /// Makes the frozen-column layer, just above the header layer, unless it is there.
    void provideFixedColumnLayer();

    virtual void sliceTable(UISimpleDataGrid* dataGrid);

    /// Draws the backgrounds and dividers of the pinned parts.
    virtual void fixedHeaderLine(const UISimpleDataGrid* dataGrid);

    /// Switches an automatic horizontal axis on only when there is something to scroll to.
    void autoScrollEnabled();
    virtual bool overflowsSideways() const;

    using UIScrollXY::sliderX;
    void sliderX(double value) override;

    double getSliderHeight() const override;
    void adjustMaximumSlide() override;
    void adjustVerticalSlide() override;

    /// Counts both ranges, the horizontal one for a content that wide.
    void countRanges(double contentWidth);

    void mouseDown(const Event& event) override;
    void mouseMove() override;

    // No cell ever gets a synthetic press.
    Ref<DisplayObject> pressButton(bool = true) override { return {}; }
    void doSearchHit() override {}
    void mouseDrag() override {}

    void slideFixedColumnsIn();
    void slideFixedColumnsOut();
    void columnSlideMovement();

    /// The layers of the scrolling header cells, of the frozen cells, and of the corner where the two meet.
    Ref<Sprite> _headerSlider;
    Ref<Sprite> _fixedColumnSlider;
    Ref<Sprite> _headerFixedColumnSlider;

    /// The whole element; `_xml` has no children.
    Xml _dataGridXML;
    int _fixedColumns = 0;
    Ref<UISimpleDataGrid> _dataGrid;

    /// Where the frozen layers stand while they slide, and their step: negative on the way out, positive on the way in.
    double _fixedColumnPosition = 0;
    Ref<AnimationTimer> _columnSlideTimer;
    bool _slideFixedColumns = false;
    double _fixedColumnDelta = 0;

    /// Whether the touch began at the left end, and whether a swipe may be reported.
    bool _trigger0 = false;
    bool _trigger1 = true;

    bool _autoScrollEnabledX = false;

private:
    static Rgb frozenColour(const UISimpleDataGrid* dataGrid, int row);

    Ref<UISimpleDataGrid> createGrid(const Attributes& attributes);
    void afterFill();
    void detectSwipe();
    void placeFixedColumns(double x);
};

}  // namespace extendedZorness

#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/lists/UIList.h"
#include "zorcomponents/scrolling/Sideways.h"

namespace extendedZorness {

/// The tag `listHorizontal`: a list whose rows stand side by side as cells of `rowWidth`, by default the list's own
/// width. A search field stands at the left end, and `_top` is its width.
///
/// A record's own renderer is under `_renderer`. Cells have no separators, arrows or column lines, and a press
/// highlights at once, always in `HIGHLIGHT`.
class UIListHorizontal : public Sideways<UIList> {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Highlights the cell and brings it to the left edge: a near one by easing, a far one at once.
    using UIList::index;
    void index(int value) override;

    void doLayout() override;

protected:
    static constexpr double MINIMUM_BAR_WIDTH = 16;

    double cellWidth() const override { return _rowWidth > 0 ? _rowWidth : _width; }
    void createSlider(const Xml& xml, const Attributes& attributes) override;
    void addASearch(const Xml& xml) override;
    void layoutSearch() override;

    void simpleRenderers(const Value& value, std::optional<double> position = {}) override;
    void customRenderers(const Value& value, std::optional<double> position = {}) override;
    Xml rendererFor(const Value& record) override;

    void autoLayout() override;
    void redrawCells() override;
    void calculateMaximumSlide() override;
    void adjustMaximumSlide() override;
    double indexToScrollPosition(int value) const override { return cellWidth() * value - _offset; }

    // Here `position` is the x of the cell's content.
    void initDraw() override;
    void drawSimpleCell(double position, int count, Rgb colour = Attributes::TRANSPARENT) override;
    bool hasLines(const Value&) const override { return false; }

    /// Without the pull to refresh and the long click.
    void mouseMove() override { UIScrollVertical::mouseMove(); }
    bool flingShowsScrollBar() const override { return true; }
    void drawScrollBar() override;

    Ref<DisplayObject> pressButton(bool show = true) override;
    void illuminate(int pressedCell = -1, bool dispatch = true, bool show = true) override;
    int autoLayoutPressedCell(double x) override;

    int _rowWidth = -1;

private:
    double cellX(int index) const;
    int cellUnderPointer();
    void placeCell(DisplayObject* cell, int index, double x);
    Rect highlightBox() const;
};

}  // namespace extendedZorness

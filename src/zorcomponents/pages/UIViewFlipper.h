#pragma once

#include "zorcomponents/scrolling/Sideways.h"

#include <string_view>
#include <vector>

namespace zorcomponents {

/// Shows one of a row of pages. The row follows the finger sideways and then eases onto a page, which a row of dots
/// marks. There is no event for a page change: listeners read `pageNumber` at `STOPPED`.
class UIViewFlipper : public Sideways<UIScrollVertical> {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// During a drag, the nearest page. Writing jumps, at most to the first or the last page.
    int pageNumber() const { return _page; }
    void pageNumber(int value);

    /// Adds pages that were built elsewhere, side by side from the row's start.
    void attachPages(const std::vector<Ref<Sprite>>& pages);

    void layout(const Attributes& attributes) override;

    using IContainerUI::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;

    /// The dots stay.
    void hideScrollBar() override;

protected:
    /// A dot's radius, the distance between two centres, and theirs from the bottom edge.
    static constexpr double RADIUS = 4;
    static constexpr double SPACING = 16;
    static constexpr double SCROLLBAR_GAP = 20;

    /// A quick swipe is faster than this and ends before this frame.
    static constexpr double DISTANCE_PER_TICK = 10;
    static constexpr int TICKS_THRESHOLD = 5;

    virtual void addPadding(std::string_view localName, Attributes& attributes);
    void createSlider(const Xml& xml, const Attributes& attributes) override;
    void drawScrollBar() override;
    void mouseMove() override;

    /// Whether the touch that has just ended was a quick swipe.
    virtual bool slideCondition() const;
    bool startMovement0() override;

    int _page = 0;

    /// The page for which the dots were last drawn.
    int _lastPage = -1;
    std::vector<Ref<Sprite>> _pages;

private:
    Attributes pageAttributes(const Xml& element);
    void setRange(int pageCount);
    int pageNearest(double rowX) const;
};

}  // namespace zorcomponents

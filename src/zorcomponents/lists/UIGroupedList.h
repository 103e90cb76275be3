#pragma once

#include "zorcomponents/lists/UIList.h"

namespace zorcomponents {

/// The tag `groupedList`: a list whose rows come in rounded boxes, each under an optional heading.
///
/// In its data every list is one group of records, and any other item is the heading of the next group: a rich text, a
/// `PictureClass` or a display object. `index` counts within `group`, and `length` is that of the last group. A press
/// sends `CLICK_START` only when it has stayed long enough to be highlighted.
class UIGroupedList : public UIList {
public:
    /// Does not bubble; `group` is the heading's.
    static constexpr std::string_view HEADING_CLICKED = "headingClicked";

    static constexpr auto& CURVE = RowStyle::CURVE;
    static constexpr auto& CURVE7 = RowStyle::CURVE7;
    static constexpr auto& curvedTop = RowStyle::curvedTop;
    static constexpr auto& curvedBottom = RowStyle::curvedBottom;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Groups are never sorted.
    using UIList::data;
    void data(const Value& value) override;

    /// It reads back without the headings, so that item g holds the rows of group g.
    using UIList::filteredData;
    void filteredData(const Value& value) override;

    /// One group for each `group` child, under its `icon` or else its `label`.
    void xmlData(const Xml& value) override;

    /// Refills the existing headings and rows from group `index` on. Always false.
    bool setData(const Value& value, int index = 0) override;

    /// Groups without a match go with their headings.
    void filter(std::string_view searchFor, std::string_view field = "", bool caseSensitive = false,
                bool begins = false) override;

    /// Builds the list again from its data.
    void refresh();

    /// Leaves one empty group.
    void clear() override;

    /// The group last pressed; writing chooses the one in which `index` and `setIndex` select.
    int group() const { return _group; }
    void group(int value) { _group = value; }

    Value row() const override;
    bool doClickRow(bool dispatch = true) override;

    // These apply from the next data on.
    void headingTextColour(Rgb value) { _headingFormat.colour = value; }
    void headingShadowColour(Rgb value) { _shadowFormat.colour = value; }

    /// The search field, a view inside a renderer row, or any other row itself.
    using IContainerUI::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;

    void layout(const Attributes& attributes) override;
    void drawComponent() override;
    void touchCancel() override;

protected:
    /// Where a group's rows lie in the content. With rows of their own heights `bottom` includes the spacing below.
    struct GroupPosition {
        double top = 0;
        int length = 0;
        double bottom = 0;
        double cellHeight = 0;
        bool visible = true;
    };

    static constexpr double STRIPE_WIDTH = 8;

    /// How far a box reaches beyond its rows on each side.
    static constexpr double PADDING = 10;
    static constexpr Rgb CELL_COLOUR = 0xFFFFFF;
    static constexpr int GROUP_SPACING = 45;

    static inline const TextFormat BLACK{.face = "Tahoma", .size = 17, .colour = 0x555566};
    static inline const TextFormat WHITE{.face = "Tahoma", .size = 17, .colour = 0xFCFCFC};

    virtual int defaultGroupSpacing() const { return GROUP_SPACING; }

    // Building and drawing, during which `_group` is the group at hand.
    void setGroupedData(const Value& value);
    static Value noHeadings(const Value& value);
    void setCellSize();
    void clearCellGroups();
    void clearCells() override {}
    void useOwnHeights(bool wanted) override;

    /// Starts every build and layout.
    virtual void initDrawGroups();

    /// Adds the pending heading.
    void initDraw() override;
    void positionHeading(DisplayObject* heading, DisplayObject* shadow) const;

    /// Called in a redraw when `_cellTop` is the top of the group and its rows are yet to be drawn.
    virtual void headingChrome() {}
    void redrawCells() override;
    void drawCell(double position, int count, const Value& record) override;

    /// Begins the fill of a row's box: the renderer's background, or else that colour.
    void setColour(Rgb colour, double top, double width, double height);

    void calculateMaximumSlide() override;
    void superCalculateMaximumSlide() { UIList::calculateMaximumSlide(); }
    double indexToScrollPosition(int value) const override;

    Ref<DisplayObject> byGroupAndRow(int row, int group) const;
    Ref<DisplayObject> rowCell(int index) const override { return byGroupAndRow(index, _group); }
    int rowCount() const override { return _filteredData[_group].size(); }

    /// The place of `_group`, or null when there is no such group.
    const GroupPosition* currentGroup() const;

    // Presses.
    void mouseDown(const Event& event) override;
    void mouseUp(const Event& event) override;
    Ref<DisplayObject> pressButton(bool show = true) override;
    void doCancel() override;
    void headingClicked();

    /// Sets `_group` from the pointer, and `_pressedCell` and `_row` when it is on a row.
    bool isPressButton();

    /// Only draws; a grouped list activates in `pressButton`.
    void illuminate(int pressedCell = -1, bool dispatch = true, bool show = true) override;
    bool highlightForIndex(int rowIndex) const override;
    virtual void drawHighlight();

    /// The pressed row's span with its gaps, across the list; none when it is missing or is not to be highlighted.
    std::optional<Rect> highlightBand() const;

    std::vector<GroupPosition> _groupPositions;
    GroupPosition _groupDetails;
    int _group = -1;

    /// The number of rows of the group being drawn.
    int _length = 0;

    double _cellLeft = 0;
    double _cellWidth = 0;
    int _groupSpacing = 0;
    double _topGroupSpacing = 0;

    /// Whether renderer rows keep their own heights; it takes the place of `_autoLayout`.
    bool _autoLayoutGroup = false;

    /// The heading that waits for its group.
    Value _heading;
    TextFormat _headingFormat = BLACK;
    TextFormat _shadowFormat = WHITE;

private:
    void buildGroup(const Value& rows);
    Ref<DisplayObject> addHeading();
    void refillHeading(const std::string& text);
    double layoutHeading(double y);
    double redrawRows(const GroupPosition& group, double y);
    void traceBox(Graphics& shape, int count, const Rect& box, bool style7) const;
    Rgb boxColour(int count, const Value& record) const;
    bool pressRowAt(double y);
};

}  // namespace zorcomponents

#pragma once

#include "extendedZorness/scrollers/GridButtons.h"
#include "extendedZorness/scrollers/UIScrollDataGrids.h"

namespace extendedZorness {

/// Stacked grids whose rows are selected by touch. A band tints the selected row, an edit button slides in beside it,
/// and two buttons in the middle of the view turn pages. Events carry no data: a listener reads the selection back.
/// Rows count as their grid counts them, and the selection lasts across presses, layouts and new data.
class UIScrollTouchGrids : public UIScrollDataGrids {
public:
    static constexpr std::string_view EDIT_BUTTON_MOUSE_DOWN = "editButtonMouseDown";
    static constexpr std::string_view EDIT_BUTTON_MOUSE_UP = "editButtonMouseUp";
    static constexpr std::string_view EDIT_BUTTON_LONG_CLICK = "editButtonLongClick";
    static constexpr std::string_view EDIT_BUTTON_LONG_CLICK_END = "editButtonLongClickEnd";
    static constexpr std::string_view ROW_CLICKED = "rowClicked";
    static constexpr std::string_view ROW_SELECTED = "rowSelected";
    static constexpr std::string_view LONG_ROW_SELECTED = "longRowSelected";
    static constexpr std::string_view HEADER_DOWN = "headerDown";
    static constexpr std::string_view HEADER_CLICKED = "headerClicked";
    static constexpr std::string_view PAGE_UP = "pageUp";
    static constexpr std::string_view PAGE_DOWN = "pageDown";

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// The row of the last confirmed selection.
    int index() const { return _clickedRowIndex; }

    /// The selected row, or -1. Writing also sets `index` and hides the edit button.
    int selectIndex() const { return _highlightedRowIndex; }
    void selectIndex(int value);

    /// Reads the grid that holds the selection, or -1. Writing only chooses the grid that the data operations address.
    using UIScrollDataGrids::selectDataGrid;
    int selectDataGrid() const;

    /// Both hold from the next time that the band is drawn.
    void showPressed(bool value) { _showPressed = value; }
    void rowSelectColour(Rgb value) { _rowSelectColour = value; }

    void pageUpVisible(bool value) { _up.show(value); }
    void pageDownVisible(bool value) { _down.show(value); }

    /// Creates or removes the edit button.
    void editButton(bool value);

    /// Slides it in, or out.
    void slideEditButton(bool direction = true);

    /// Shows the edit button at the selected row: slid in, or just beyond the right edge.
    void setHighlightRow(bool slidein = false);

    /// No row is selected afterwards, but `index` and the selected grid stay.
    void clearHighlightRow();

    /// Turns the current row press into a scroll.
    void abortClick();

    /// Confirms the row under the finger and ends the press at once, with no event, no release and no fling.
    void confirmClick();

    using UIScrollDataGrids::scrollEnabled;
    void scrollEnabled(bool value) override;

    using UIScrollDataGrids::sliderY;
    void sliderY(double value) override;

    void layout(const Attributes& attributes) override;
    void textSize(double value) override;
    void destructor() override;

protected:
    static constexpr Rgb ROW_SELECT_COLOUR = 0xAAAAFF;
    static constexpr Rgb EDIT_BUTTON_COLOUR = 0xCC9966;

    /// An armed press is given up after a step across of more than `ROW_SELECT_LIMIT`, and after travelling
    /// `SMALL_Y_THRESHOLD` up or down; in the alternative mode, in place of that, after a step of `DELTAY_THRESHOLD`.
    static constexpr double ROW_SELECT_LIMIT = 64;
    static constexpr double SMALL_Y_THRESHOLD = 16;
    static constexpr double DELTAY_THRESHOLD = 128;

    /// The frame of a press at which it is a long one.
    static constexpr int LONG_ROW_THRESHOLD = 64;

    /// The travel that cancels a press on a header or a page button, and after which the edit button drags.
    static constexpr double BUTTON_MOVE_THRESHOLD = 20;

    /// Milliseconds until a still row press arms, and until a press on the edit button is a long click.
    static constexpr double CLICK_DELAY = 150;
    static constexpr double LONG_CLICK_DELAY = 400;

    /// A page button's disc and the arrow beneath its hole; both are empty without `pageButtons`.
    struct PageButton {
        PageButtonLook::Direction direction;
        Ref<Sprite> button{};
        Ref<Sprite> arrow{};

        bool holds(const DisplayObject* object) const { return object && (object == button || object == arrow); }
        void draw(bool pressed) const;
        void show(bool visible) const;
        void moveTo(double x, double y) const;
    };

    // The selection.
    Ref<UISimpleDataGrid> yToDataGrid(double y) const;
    void temporaryRowHighlightDraw(const UISimpleDataGrid* dataGrid, int row);

    /// Draws the band at the row under the finger, without selecting it.
    void temporaryRowHighlight();
    void temporaryRowClear();
    void refreshHighlight();

    /// Selects the row under the finger; false when there is none, or it is selected already.
    bool rowSelectHandler();
    void dispatchRowSelected();

    // Presses on rows, headers and page buttons.
    bool acceptsPress() const override;
    void mouseDown(const Event& event) override;
    void mouseMove() override;
    void mouseUp(const Event& event) override;

    /// Empty: `mouseUp` works the speeds out once, and a confirmed click has none.
    void handleFlick() override {}

    void timerComplete();
    void abortRowSelection();

    // The buttons.
    void createPageButtons();
    void positionPageButtons();
    void resetPageButtons();
    void createEditButton();
    void editButtonMouseDown();
    void editButtonMouseMove();
    void editButtonMouseUp(const Event& event);
    void longClick();
    void slideMovement();

    Rgb _rowSelectColour = ROW_SELECT_COLOUR;
    int _highlightedRowIndex = -1;
    Weak<UISimpleDataGrid> _highlightedDataGrid;
    int _clickedRowIndex = 0;
    bool _showPressed = false;

    /// The band.
    Ref<Shape> _temporaryRowHighlight;

    /// The alternative mode, in which an armed press stops scrolling and drags the selection.
    bool _alt = false;

    /// The setting to which the end of a row press returns.
    bool _originalNoScroll = false;

    /// The travel of the press: in all, across, and up and down.
    double _mouseDistance = 0;
    double _mouseDistanceX = 0;
    double _mouseDistanceY = 0;
    Point _lastMousePoint;

    /// Whether a row press is armed, and whether the press is on a title or the band.
    bool _rowSelect = false;
    bool _headerClicked = false;
    Ref<Timer> _clickDelay;

    Ref<Sprite> _editButtonLayer;
    Ref<Sprite> _editButton;
    Rgb _editButtonColour = EDIT_BUTTON_COLOUR;
    Ref<AnimationTimer> _slideTimer;
    double _deltaEditButtonX = 0;
    bool _editButtonMouseDown = false;
    bool _editButtonMoved = false;
    bool _longClickDispatched = false;
    Ref<Timer> _timer;

    PageButton _up{PageButtonLook::Direction::UP};
    PageButton _down{PageButtonLook::Direction::DOWN};

    /// The page button on which the press began, or null.
    const PageButton* _pageButtonTarget = nullptr;

private:
    struct RowOfGrid {
        Ref<UISimpleDataGrid> grid;
        int row = -1;
    };

    RowOfGrid rowUnderPointer() const;
    bool headerRowSelected() const;

    /// Makes the selection the clicked row and its grid the one that data operations address; false without one.
    bool confirmSelection();

    bool isEditButton(const DisplayObject* object) const { return object && object == _editButton; }
    void followArmedPress(Point step);
    void releaseRow(const Event& event);
    void selectReleasedRow(const Event& event);
    void bringInEditButton();
};

}  // namespace extendedZorness

#pragma once

#include "zorcomponents/core/RowStyle.h"
#include "zorcomponents/core/SharedEvents.h"
#include "zorcomponents/lists/ListPress.h"
#include "zorcomponents/scrolling/UIScrollVertical.h"

#include <functional>
#include <optional>
#include <unordered_map>

namespace zorcomponents {

class UILabel;
class UIRefresh;
class UISearch;

/// The tag `list`: a scrolling column with one row for each record. A record is a text or has keys. Its row is one
/// label, or a copy of the renderer layout whose views the keys fill by id.
///
/// The keys `$colour`, `$lines`, `$highlight` and `$renderer` change one row; a search writes `$index`.
///
/// A tap sends `CLICK_START`, `CLICKED` and `CLICKED_END`, and a touch that becomes a scroll ends in `CLICK_CANCEL`.
/// A classic list instead clicks, and ends the touch, at the third still frame. Listeners may replace the data or
/// destroy the list.
class UIList : public UIScrollVertical {
public:
    // These four bubble.
    static constexpr std::string_view CLICK_START = "clickStart";
    static constexpr std::string_view CLICKED = SharedEvents::CLICKED;
    static constexpr std::string_view CLICKED_END = "listClickedEnd";
    static constexpr std::string_view CLICK_CANCEL = "listClickCancel";

    static constexpr std::string_view LONG_CLICK = "longClick";
    static constexpr std::string_view REFRESH = "pullRefresh";

    static inline Rgb& HIGHLIGHT = RowStyle::HIGHLIGHT;

    /// Frames: a press this long is a long click, and a release before `TOUCH_THRESHOLD` is a cancel.
    static inline int LONG_CLICK_THRESHOLD = 20;
    static inline int TOUCH_THRESHOLD = 1;

    static inline std::string_view PULL_DOWN_TEXT = "pull down to refresh";
    static inline std::string_view REFRESH_TEXT = "refreshing...";

    /// Already builds the rows of a `data` child, so a subclass sets the fields that its hooks need first.
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// All records. Writing rebuilds the rows and keeps `index`; with `sortBy` it sorts the given list in place.
    Value data() const { return _data; }
    void data(const Value& value) override;

    /// The records that are shown.
    Value filteredData() const { return _filteredData; }
    virtual void filteredData(const Value& value);

    /// One record for each child element: its attributes, or else its tag as the label.
    virtual void xmlData(const Xml& value);

    /// Refills existing rows from `index` on. True when it stopped at a record that has no row.
    virtual bool setData(const Value& value, int index = 0);

    /// Shows the records whose `field`, by default the search field's, holds the text. `searchFor` is taken as it is,
    /// so it should be in lower case unless `caseSensitive`.
    virtual void filter(std::string_view searchFor, std::string_view field = "", bool caseSensitive = false,
                        bool begins = false);

    void clear() override;
    int length() const { return _count; }
    Ref<Model> model() const override { return _model; }

    /// Null for simple rows. It applies from the next data on.
    Xml rendererXML() const { return _renderer; }
    virtual void rendererXML(const Xml& value);
    void renderer(const Xml& value) { rendererXML(value); }

    /// The key of a row's text; "" stands for "label".
    void labelField(std::string_view value);

    /// The first `header` rows take no taps and carry no arrow; a negative one leaves the last rows without arrows.
    int header() const { return _header; }
    void header(int value) { _header = value; }

    // These apply from the next drawing on.
    void arrows(bool value) { _arrows = value; }
    void colours(Colours value) { _colours = std::move(value); }
    void searchVisible(bool value);

    /// The row last pressed or selected, or -1.
    int index() const { return _pressedCell; }
    virtual void index(int value);

    /// Selects a row and sends no click event. `move` jumps to the row, less `offset`; with `animate` as well it leaves
    /// some rows above it in view. `animate` alone eases there.
    virtual void setIndex(int value, bool animate = false, bool move = false, bool highlight = false,
                          double offset = 0);

    /// The same, with its flags named: `setIndex(i, {.move = true, .highlight = true})`.
    struct Selection {
        bool animate = false;
        bool move = false;
        bool highlight = false;
        double offset = 0;
    };
    void setIndex(int value, const Selection& how)
    {
        setIndex(value, how.animate, how.move, how.highlight, how.offset);
    }

    /// The record at `index`, and its row when that is a container.
    virtual Value row() const;
    Ref<Sprite> rowContainer() const;

    void clickRow(bool value) { _clickRow = value; }
    void highlightPressed(bool value) { _highlightPressed = value; }

    /// Whether a clicked row stays highlighted.
    bool showPressed() const { return _showPressed; }
    void showPressed(bool value) { _showPressed = value; }
    virtual void clearPressed();

    /// Presses the row under the pointer and turns `showPressed` on. True when it dispatched on a row.
    virtual bool doClickRow(bool dispatch = true);

    /// The search field, a simple row by "label", or a view inside a renderer row.
    using IContainerUI::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;

    void layout(const Attributes& attributes) override;
    void doLayout() override;
    void drawComponent() override;
    bool keepsOwnY() const override { return true; }
    void touchCancel() override;
    void destructor() override;

protected:
    /// Ends a click that is still to be announced, without announcing it: for new data, which its row is not part of.
    void dropPendingClick();
    /// The depth and half the height of an arrow.
    static constexpr double ARROW = 6;

    /// The height of the pull-to-refresh band, and the pull that triggers it.
    static constexpr double TOP = 40;
    static constexpr double PULL_THRESHOLD = 70;

    static inline const TextFormat FORMAT{.face = "Tahoma", .size = 18};

    // Set-up.
    void createSlider(const Xml& xml, const Attributes& attributes) override;
    virtual Xml extractRenderer(const Xml& xml) const;
    virtual void initialiseRenderAttributes(const Xml& xml, const Attributes& attributes);

    /// Turns the layout of rows at their own heights on or off.
    virtual void useOwnHeights(bool wanted) { _autoLayout = wanted; }
    virtual void addASearch(const Xml& xml);

    /// The cell of a search field, and what makes one that was built there the list's own. `_top` is left alone.
    Attributes searchAttributes(const Xml& xml) const;
    void adoptSearch(UISearch* search, const Xml& xml);
    virtual void searchHandler();
    virtual void layoutSearch();

    // Records.
    virtual Value attributesToObject(const Xml& child) const;
    Value recordsOf(const Xml& parent) const;
    static std::vector<std::string> sortParameter(std::string_view value);
    virtual Value filterArray(const Value& data, std::string_view searchFor, std::string_view field, bool caseSensitive,
                              bool begins) const;

    /// A record's colour under that key, or `Attributes::TRANSPARENT`.
    static Rgb colourOf(const Value& record, std::string_view key = "$colour");

    // Building. A row is named from `_count`, the number of rows built before it.
    virtual void data0(const Value& value);
    virtual void clearCells();

    /// Starts a drawing and builds the rows from `_cellTop` on.
    virtual void buildRows(const Value& value);
    virtual void simpleRenderers(const Value& value, std::optional<double> position = {});
    virtual void customRenderers(const Value& value, std::optional<double> position = {});
    virtual Ref<UILabel> labelCell(const Value& record, double position);
    virtual Ref<DisplayObject> customCell(const Value& record, double position);
    virtual Ref<UILabel> newLabel();
    virtual Ref<DisplayObject> newRow(const Xml& rendererXML);
    virtual Xml rendererFor(const Value& record);
    virtual void fillInValues(DisplayObject* cell, const Value& record);

    /// Runs a change of the rows, during which pictures that load in them cause no layout.
    void changingRows(const std::function<void()>& change);

    /// Names a child of the content, so that `named` finds it without a search.
    void nameChild(DisplayObject* child, std::string_view name);
    Ref<DisplayObject> named(std::string_view name) const;

    /// The object of a row, or empty; and how many rows there are, built or not.
    virtual Ref<DisplayObject> rowCell(int index) const;
    virtual int rowCount() const { return _filteredData.size(); }
    std::string rowName(int index) const;

    // Layout.
    virtual void autoLayout();
    virtual void redrawCells();
    virtual void calculateMaximumSlide();
    void adjustMaximumSlide() override {}
    void doLayoutHandler(const Event& event) override;
    virtual double indexToScrollPosition(int value) const;

    /// The width that a row's content and its gaps share.
    virtual double cellWidth() const { return _width; }

    /// Ends a change of data or size: content that was left beyond the range goes to its end.
    void settleInRange();

    // Drawing, all on the content's own graphics. `position` is the y of the row's separator.
    virtual void initDraw();
    virtual void drawCell(double position, int count, const Value& record);
    virtual void drawSimpleCell(double position, int count, Rgb colour = Attributes::TRANSPARENT);
    virtual void dealWithArrows(int count, double position);
    virtual void drawArrow(double x, double y);
    virtual bool hasLines(const Value& record) const;
    virtual void drawLines(double position);
    virtual void resizeRefresh();

    /// Draws a row once more, with the column lines of its own cell.
    void redrawCell(double position, int count, const Value& record);

    /// The row's own colour, else its turn of the background colours, else `Attributes::TRANSPARENT`.
    Rgb rowColour(int count, Rgb own) const;
    bool hasArrow(int count) const;
    void drawSeparator(double position);
    void fillRefreshBand();
    void restRefreshBand();

    // The click sequence.
    void mouseDown(const Event& event) override;
    void mouseMove() override;
    void mouseUp(const Event& event) override;
    void clickUp() override;
    void stopMovement() override;
    void doSearchHit() override;
    Ref<DisplayObject> pressButton(bool show = true) override;

    /// Activates the given row, or the one under the pointer; `show` also highlights it.
    virtual void illuminate(int pressedCell = -1, bool dispatch = true, bool show = true);
    virtual int autoLayoutPressedCell(double y);

    /// An index that is no tappable row falls back to the one from before the touch.
    virtual void pressedCellLimits();
    virtual bool highlightForIndex(int rowIndex) const;

    /// Arms the click of the row at `index`.
    virtual void activate(bool dispatch = true);
    virtual void dispatchClickedEnd();
    virtual void doCancel();
    virtual void clearHighlight();

    /// Highlights the row at `index` without arming a click.
    void highlightSelection();

    /// Eases to a scroll position. The start of that scroll clears the highlight unless it is to be kept.
    void easeTo(double scrollPosition, bool keepHighlight);

    /// What every press starts with: no bar and no highlight.
    void clearPressMarks();
    bool isTappable(int index) const;

    /// The pointer's y in the content.
    double contentMouseY() const;

    Value _data = Value::list();
    Value _filteredData = Value::list();
    std::string _labelField = "label";
    std::string _sortBy;
    std::string _sortMode;
    Ref<Model> _model;

    Xml _renderer;
    Xml _font;
    bool _simple = true;
    Attributes _rendererAttributes;
    bool _hasRendererAttributes = false;
    double _cellRendererLeft = 0;
    std::optional<TextAlign> _textAlign;
    std::string _suffix;
    int _count = 0;

    /// The renderer row that is being drawn, or was last.
    Ref<DisplayObject> _cell;

    /// The pitch of rows of equal height; -1 until it has been measured.
    int _cellHeight = -1;

    /// The room that the search field takes, the top of the rows being drawn, and the separator drawn last.
    int _top = 0;
    int _cellTop = -99999;
    int _lastPosition = 0;

    /// The list's background, then the colours that its rows take in turn.
    Colours _colours;
    Rgb _arrowColour = Attributes::COLOUR;
    double _lineGap = 0;
    int _header = 0;
    bool _arrows = false;
    bool _lines = false;

    Ref<UISearch> _search;
    std::string _field;
    bool _begins = false;

    Ref<UIRefresh> _refresh;

    /// Whether this pull has triggered a refresh.
    bool _refreshState = false;

    Ref<Shape> _highlight;
    Rgb _highlightColour = HIGHLIGHT;
    bool _highlightPressed = true;
    bool _showPressed = false;

    /// Set by a subclass whose highlight is to be drawn again after a layout.
    bool _highlightIsOn = false;

    /// Whether rows take taps.
    bool _clickRow = true;

    /// `index`, and among rows of their own heights its object.
    int _pressedCell = -1;
    Ref<DisplayObject> _row;

    /// Where this touch stands in the click sequence.
    ListPress _press;

private:
    void readLook(const Xml& xml, const Attributes& attributes);
    void addRefreshBand(const Xml& xml);
    std::string labelOf(const Value& record) const;
    void showLabelText(UILabel& label, const std::string& text) const;
    void keepOnOneLine(UILabel& label) const;
    bool refill(DisplayObject* cell, const Value& record);
    void fitRendererAttributes();
    void layoutRows();
    int rowUnderPointer();
    void announce(std::string_view type);
    void checkPull();
    void flash();
    void endPendingClick();
    void clearScrollBar();

    std::unordered_map<std::string, Weak<DisplayObject>> _named;
    bool _changingRows = false;
};

}  // namespace zorcomponents

#pragma once

#include "base/Value.h"
#include "zorcomponents/core/IContainerUI.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/ZorMasking.h"

#include <optional>
#include <string>
#include <vector>

namespace zorcomponents {

class Arrangement;
class Model;

/// Builds the children of a layout element and places them: vertically, horizontally, in columns, in rows, in a frame,
/// or as the rows of a rounded group. A lazy form builds when it is first shown.
class UIForm : public ZorMasking, public IContainerUI {
public:
    static constexpr std::string_view CLICK_START = "groupClickStart";
    static constexpr std::string_view CLICK_CANCEL = "groupClickCancel";
    static constexpr std::string_view CLICKED = "groupClicked";
    static constexpr std::string_view CLICKED_END = "groupClickedEnd";
    static constexpr std::string_view LOADED = "lazyLoad";
    static constexpr std::string_view UNLOADED = "lazyUnload";

    /// The form does not move itself: its children start at the rectangle's x and y. Building already calls the
    /// overrides of `parseBlock` and `drawBackground`.
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes, bool row = false,
                   bool inGroup = false);

    Xml xml() const override { return _xml; }

    /// Replaces the children by that layout.
    virtual void xml(const Xml& value);

    /// Places the existing children again.
    void layout(const Attributes& attributes) override;

    /// Lays out again in the rectangle that the container last gave.
    virtual void doLayout();

    /// Shows a component and gives it room, or hides it and takes the room away.
    void includeComponent(std::string_view id, bool state);

    /// Showing builds a lazy form and sends `LOADED`; hiding empties a recycling one and sends `UNLOADED`.
    using ZorMasking::isVisible;
    void isVisible(bool value) override;

    /// The components by the position of their element among all child nodes; skipped nodes leave empty entries.
    const std::vector<Ref<DisplayObject>>& builtChildren() const { return _children; }

    /// The x of each laid-out child after the last relayout.
    const std::vector<double>& positions() const { return _positions; }

    /// The extent of the children, not of the drawing.
    double theWidth() const override;
    double theHeight() const override;

    using IContainerUI::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;

    /// Fills the `IFieldUI` that each key of a record names.
    virtual void data(const Value& values);

    Ref<Model> model() const { return _model; }
    std::vector<Ref<Sprite>> pages() override;

    void drawComponent() override {}

    /// Paints these colours, by default the form's own.
    virtual void drawBackground(const std::optional<Colours>& colours = {});
    bool hasPickerBackground() const { return _pickerBackground; }

    /// The row of a clickable group's last accepted press, or -1.
    int index() const { return _index; }
    void disableClickableGroupRows(std::vector<int> rows) { _disable = std::move(rows); }

    /// From now on a press whose target is a form is no row press.
    void insideScroller() { _insideScroller = true; }

    void touchCancel() override;
    void clear() override;
    void destructor() override;

protected:
    struct GroupRow {
        int index = 0;
        bool begin = false;
        bool end = false;
        double top = 0;
        double height = 0;
        Weak<UIForm> child{};
        bool lines = false;
    };

    static constexpr Rgb CELL_COLOUR = 0xFFFFFF;
    static constexpr double GROUP_OFFSET = -1;

    /// How far a background reaches below the rectangle.
    static constexpr double TWEAK = 10;

    /// Parses the element into the rectangle and builds its children there; returns the last component built.
    virtual Ref<DisplayObject> parseBlock(const Xml& xml, Attributes& attributes, std::string_view mode, bool row);

    /// Builds an element whose tag is no component, by class name.
    virtual Ref<DisplayObject> otherCommands(const Xml& xml, const Attributes& cell);

    static bool included(const DisplayObject* child);
    void reset();
    void doLayoutHandler(const Event& event);

    void groupedBackground(const GroupRow& row);
    void drawLines(const UIForm& child, double top, double height);
    void groupClicked(const Event& press);
    void groupClickCancel();
    void resetGroupClicked(const Event& release);

    void pickerBackground(const Attributes& attributes);
    void cutOuts(int partial);

    std::string _localName;
    std::string _mode;
    Ref<Model> _model;
    std::vector<Ref<DisplayObject>> _children;
    std::vector<double> _positions;

    /// A fixed measured height, when above 0, and what is added to a height that is measured.
    double _height = -1;
    double _extra = 0;

    bool _row = false;
    bool _inGroup = false;
    bool _autoLayout = false;
    bool _lazyRender = false;
    bool _recycle = false;

    Ref<Sprite> _style;
    std::vector<GroupRow> _groups;
    std::vector<int> _disable;
    int _index = -1;
    bool _insideScroller = false;
    bool _classic = false;

    double _pickerHeight = -1;
    double _cursorHeight = -1;
    double _padding = 0;
    bool _pickerBackground = false;

private:
    void readOptions(const Xml& xml);
    void becomeGroup(bool pressable);
    void applyBorder(bool wanted);
    void build();
    Ref<DisplayObject> buildChild(const Xml& element, Attributes& cell);
    Ref<DisplayObject> buildPicker(const Xml& element, const Attributes& cell);
    void placeNewChild(DisplayObject* child, const Xml& element, const Attributes& cell, bool row) const;
    void placeChildren();
    void layoutChild(DisplayObject* child, const Xml& element, const Attributes& cell) const;
    void finishChild(DisplayObject* child, const Xml& element, Arrangement& arrangement);
    void decorate();
    double childrenBottom() const;

    void clearGroupRows();
    void addGroupRow(DisplayObject* child, const Xml& element, const Arrangement& arrangement);
    void beginRowFill(const GroupRow& row);
    bool isRowPress(const Event& press) const;
    int rowUnderPointer() const;
    void repaintGroupRows();

    /// The rectangle as the container last gave it, before any inset.
    Attributes _given;
    bool _hasPickers = false;
    PressTracker _press;
};

}  // namespace zorcomponents

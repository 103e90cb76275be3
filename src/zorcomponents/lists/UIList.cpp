/*
 * Sets a list up from its XML and carries its records from input to rows. Records enter through
 * `data`, which stores and sorts them, then pass whole or filtered through `filteredData` to
 * `data0`, which replaces the rows and measures the scroll range. A search reads `_data` and
 * writes `_filteredData`, so narrowing it loses no records. Set-up runs in a fixed order, because
 * a `data` child builds rows at once and they need the look, the renderer and the sort keys.
 */
#include "zorcomponents/lists/UIList.h"

#include "base/Number.h"
#include "base/Text.h"
#include "zorcomponents/binding/Model.h"
#include "zorcomponents/controls/UISearch.h"
#include "zorcomponents/core/Records.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/lists/RecordSort.h"
#include "zorcomponents/lists/UIRefresh.h"

#include <algorithm>
#include <cmath>

namespace zorcomponents {

namespace {

constexpr Rgb PULL_DOWN_COLOUR = 0x333333;

/// What the chevrons of the flat look take from a row's width.
constexpr double ARROW_ROOM = 10;

bool isSetting(const Xml& child)
{
    const std::string& tag = child.name();
    return tag == "data" || tag == "font" || tag == "model" || tag == "search";
}

}  // namespace

void UIList::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    readLook(xml, attributes);
    _press.listen(CLICK_DURATION, {this, &UIList::clearHighlight});
    UIScrollVertical::construct(screen, xml, attributes);
    handPointer(true);

    // The renderer has to be settled before `xmlData` runs below, since that builds the rows
    // straight away.
    _renderer = extractRenderer(xml);
    _simple = !_renderer;
    useOwnHeights(_autoLayout && !_simple);
    if (!_simple && !_hasRendererAttributes)
        initialiseRenderAttributes(_renderer, attributes);

    if (const Xml search = xml.child("search"))
        addASearch(search);
    if (isSwitchedOn(xml, "pullDownRefresh"))
        addRefreshBand(xml);

    _sortBy = xml.attribute("sortBy");
    _sortMode = xml.attribute("sortMode");
    if (const Xml records = xml.child("data"))
        xmlData(records);
    if (const Xml source = xml.child("model"))
        _model = UI::ModelClass(this, source, {});
    // Comes after the data, because a row is highlighted only if `isTappable` finds it among the
    // filtered records.
    if (xml.has("index"))
        index(xml.integer("index"));
}

void UIList::readLook(const Xml& xml, const Attributes& attributes)
{
    _colours = attributes.backgroundColours();
    _arrows = xml.isTrue("arrows");
    _arrowColour = colourAttribute(xml, "arrowColour", attributes.colour());
    _lineGap = xml.number("lineGap", attributes.paddingH());
    _lines = xml.isTrue("lines");
    _header = xml.integer("header", _header);
    _font = xml.child("font");
    _highlightPressed = !xml.isFalse("highlightPressed");
    _highlightColour = colourAttribute(xml, "highlightColour", _highlightColour);
    _showPressed = xml.isTrue("showPressed");
    labelField(xml.attribute("labelField"));
}

void UIList::createSlider(const Xml&, const Attributes& attributes)
{
    _slider = addNew<Sprite>();
    _highlight = _slider->addNew<Shape>();
    _width = attributes.widthH();
    _height = attributes.heightV();
}

void UIList::addRefreshBand(const Xml& xml)
{
    const Rgb colour = colourAttribute(xml, "pullDownColour", PULL_DOWN_COLOUR);
    _refresh = make<UIRefresh>(_slider, 0, -TOP / 2, colour, PULL_DOWN_TEXT);
    resizeRefresh();
}

Xml UIList::extractRenderer(const Xml& xml) const
{
    const std::vector<Xml> children = xml.elements();
    // Without a setting among the children the first one is the renderer, even a `detail`.
    // Otherwise `detail` is passed over too: `data, detail, row` gives `row`. A null result means
    // simple rows.
    if (std::ranges::none_of(children, isSetting))
        return xml.firstElement();
    const auto found =
        std::ranges::find_if(children, [](const Xml& child) { return !isSetting(child) && child.name() != "detail"; });
    return found == children.end() ? Xml() : *found;
}

void UIList::initialiseRenderAttributes(const Xml& xml, const Attributes& attributes)
{
    _rendererAttributes = attributes.copyAtOrigin(xml);
    _hasRendererAttributes = true;
    fitRendererAttributes();
}

void UIList::fitRendererAttributes()
{
    const double arrowRoom = _arrows && _attributes.style7() ? ARROW_ROOM : 0;
    // A cell 300 wide with a horizontal padding of 10 leaves 270 when arrows are drawn in the flat
    // look, else 280.
    _rendererAttributes.width = cellWidth() - 2 * _attributes.paddingH() - arrowRoom;
    _rendererAttributes.height = _height - 2 * _attributes.paddingV();
}

void UIList::rendererXML(const Xml& value)
{
    _renderer = value;
    _simple = !value;
    useOwnHeights(!_simple && _xml.isTrue("autoLayout"));
    if (!_simple && !_hasRendererAttributes)
        initialiseRenderAttributes(value, _attributes);
}

void UIList::labelField(std::string_view value)
{
    _labelField = value.empty() ? "label" : value;
}

void UIList::data(const Value& value)
{
    _data = value.isList() ? value : Value();
    // An index saved from the old records must not come back through `doCancel` or
    // `pressedCellLimits`.
    _press.savedIndex = -1;
    if (!_sortBy.empty())
        sortRecords(_data, sortParameter(_sortBy), sortParameter(_sortMode));
    dropPendingClick();
    clearPressed();
    // New data is shown whole, whatever text the search field holds, until the next `filter`.
    filteredData(_data);
}

std::vector<std::string> UIList::sortParameter(std::string_view value)
{
    return split(value, ",");
}

void UIList::filteredData(const Value& value)
{
    // `_data` is an empty value when it was given something other than a list; here that becomes
    // an empty list, so rows can be counted.
    _filteredData = value.isList() ? value : Value::list();
    data0(_filteredData);
}

void UIList::data0(const Value& value)
{
    restRefreshBand();
    clearCells();
    buildRows(value);
    if (_autoLayout)
        doLayout();
    calculateMaximumSlide();
    settleInRange();
}

void UIList::clear()
{
    data(Value::list());
}

void UIList::xmlData(const Xml& value)
{
    data(recordsOf(value));
}

Value UIList::recordsOf(const Xml& parent) const
{
    Value records = Value::list();
    for (const Xml& child : parent.elements())
        records.append(attributesToObject(child));
    return records;
}

Value UIList::attributesToObject(const Xml& child) const
{
    return recordOfElement(child);
}

void UIList::addASearch(const Xml& xml)
{
    adoptSearch(make<UISearch>(_slider, xml, searchAttributes(xml)), xml);
    // Rounded up, so a field 40.2 high reserves 41 and the rows do not start inside it.
    _top = toInt32(std::ceil(_search->height()));
    _begins = xml.isTrue("begins");
}

Attributes UIList::searchAttributes(const Xml& xml) const
{
    Attributes cell = _attributes.copyAtOrigin(xml);
    cell.width = _width;
    return cell;
}

void UIList::adoptSearch(UISearch* search, const Xml& xml)
{
    _search = Ref(search);
    _search->name(xml.attribute("id"));
    // Without a `field` there is no key to compare, so typing does not filter the list.
    if (!xml.has("field"))
        return;
    _field = xml.attribute("field");
    _search->addEventListener(UIInput::TEXT_INPUT, this, &UIList::searchHandler);
}

void UIList::searchVisible(bool value)
{
    if (!_search)
        return;
    _search->visible(value);
    _top = value ? toInt32(_search->height()) : 0;
}

void UIList::searchHandler()
{
    // `filter` lowers the records' text but not the text sought, so that is lowered here.
    filter(toLower(_search->text()), "", false, _begins);
}

void UIList::filter(std::string_view searchFor, std::string_view field, bool caseSensitive, bool begins)
{
    if (searchFor.empty())
        filteredData(_data);
    else
        filteredData(filterArray(_data, searchFor, field.empty() ? _field : field, caseSensitive, begins));
}

Value UIList::filterArray(const Value& data, std::string_view searchFor, std::string_view field, bool caseSensitive,
                          bool begins) const
{
    Value passed = Value::list();
    for (int i = 0; i < data.size(); ++i) {
        const Value record = data[i];
        // The record's place in the full data, written before the tests and so also on records
        // that fail them. If records 1 and 4 match, they become rows 0 and 1 but carry `$index` 1
        // and 4.
        record.set("$index", i);
        if (!record.has(field))
            continue;
        const std::string text = caseSensitive ? record[field].text() : toLower(record[field].text());
        if (begins ? text.starts_with(searchFor) : base::contains(text, searchFor))
            passed.append(record);
    }
    return passed;
}

Ref<DisplayObject> UIList::findViewById(std::string_view id, int row, int group)
{
    if (_search && _search->name() == id)
        return _search;
    if (_simple)
        return _slider->getChildByName(std::string(id) + "_" + std::to_string(row));
    auto container = rowCell(row).as<IContainerUI>();
    return container ? container->findViewById(id, row, group) : Ref<DisplayObject>();
}

void UIList::layout(const Attributes& attributes)
{
    _attributes = attributes;
    _width = attributes.widthH();
    _height = attributes.heightV();
    if (_search)
        layoutSearch();
    resizeRefresh();
    drawComponent();
    _slider->graphics().clear();

    // Pictures that load in the rows meanwhile may reach `doLayoutHandler`, which starts no layout
    // while this runs; otherwise one would begin inside another.
    changingRows([this] { layoutRows(); });
    refreshMasking();
    if (!_autoLayout)
        redrawCells();
    if (_highlightIsOn && _showPressed)
        setIndex(_pressedCell, {.highlight = true});
    calculateMaximumSlide();
    settleInRange();
}

void UIList::layoutSearch()
{
    _search->layout(searchAttributes(_xml.child("search")));
}

void UIList::doLayout()
{
    // A copy, because `layout` takes a reference and assigns to `_attributes`.
    layout(Attributes(_attributes));
}

void UIList::doLayoutHandler(const Event& event)
{
    if (!_changingRows)
        doLayout();
    event.stopPropagation();
}

void UIList::calculateMaximumSlide()
{
    _scrollerHeight = _slider->getBounds(_slider).bottom();
    _maximumSlide = std::max(0.0, _scrollerHeight - _height);
    // Equal renderer rows are measured once, while the pitch is still -1; rows at their own
    // heights give an average, taken afresh each time. Ten rows from 40 down to 905 average 86.5,
    // which is rounded up to 87 and less 1 is 86.
    if (!_simple && _count > 0 && (_cellHeight < 0 || _autoLayout))
        _cellHeight = toInt32(std::ceil((_scrollerHeight - _top) / _count)) - 1;
}

void UIList::settleInRange()
{
    // A running ease goes on with its target pulled into range. Otherwise content beyond the end
    // jumps back, unless a touch is under way on a list that scrolls: at 500 when the range
    // shrinks to 200, it goes to 200.
    if (_moveTimer->running())
        _endSlider = std::min(_endSlider, _maximumSlide);
    else if ((_noScroll || !_touchTimer->running()) && axisOffset() < -_maximumSlide)
        jumpTo(_maximumSlide);
    if (_alwaysScrollBar)
        drawScrollBar();
}

double UIList::indexToScrollPosition(int value) const
{
    // With a pitch of 50, row 4 gives 200 less `_offset`. Among rows at their own heights the
    // pitch is an average, so the result is approximate.
    return static_cast<double>(_cellHeight) * value - _offset;
}

void UIList::destructor()
{
    if (_search)
        _search->removeEventListener(UIInput::TEXT_INPUT, this, &UIList::searchHandler);
    _press.reset();
    restRefreshBand();
    UIScrollVertical::destructor();
    _named.clear();
}

}  // namespace zorcomponents

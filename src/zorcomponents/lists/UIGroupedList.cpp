/*
 * Turns data that mixes headings and lists of records into groups stacked in one sliding content,
 * and keeps their places in `_groupPositions`. New data goes through `setGroupedData`, which
 * empties the content, builds the groups in order and lays them out; `redrawCells` later walks the
 * stored places to draw them. Both walks use `_group` as their counter and then put the selected
 * group back, while `_cellTop` carries the height reached.
 */
#include "zorcomponents/lists/UIGroupedList.h"

#include "base/Number.h"
#include "platform/display/Picture.h"
#include "zorcomponents/controls/UISearch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorcomponents {

namespace {

/// The most that a heading reaches up into the spacing above it.
constexpr double HEADING_LIFT = 10;

std::string headingName(int group)
{
    return "heading_" + std::to_string(group);
}

std::string shadowName(int group)
{
    return "shadow_" + std::to_string(group);
}

std::string suffixOf(int group)
{
    return "_" + std::to_string(group);
}

}  // namespace

void UIGroupedList::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // Each spacing falls back to the one before: a `dividedList` that names neither gets 10 for
    // both, through the virtual default.
    _groupSpacing = toInt32(xml.number("groupSpacing", defaultGroupSpacing()));
    _topGroupSpacing = xml.number("topGroupSpacing", _groupSpacing);
    headingTextColour(colourAttribute(xml, "headingTextColour", *BLACK.colour));
    headingShadowColour(colourAttribute(xml, "headingShadowColour", *WHITE.colour));
    UIList::construct(screen, xml, attributes);
}

void UIGroupedList::useOwnHeights(bool wanted)
{
    _autoLayout = false;
    _autoLayoutGroup = wanted && _xml.isTrue("autoLayout");
}

void UIGroupedList::data(const Value& value)
{
    // `_data` keeps the headings and the rows that a filter hides, so `filter` and `refresh` can
    // start from it again; `filteredData` leaves it unchanged.
    _data = value.isList() ? value : Value();
    dropPendingClick();
    clearPressed();
    setGroupedData(_data);
}

void UIGroupedList::filteredData(const Value& value)
{
    setGroupedData(value);
}

void UIGroupedList::refresh()
{
    setGroupedData(_data);
}

void UIGroupedList::clear()
{
    data(Value::list().append(Value::list()));
}

void UIGroupedList::xmlData(const Xml& value)
{
    const Value groups = Value::list();
    for (const Xml& group : value.elements("group")) {
        if (auto icon = PictureClass::find(group.attribute("icon")))
            groups.append(icon);
        else if (group.has("label"))
            groups.append(group.attribute("label"));
        groups.append(recordsOf(group));
    }
    data(groups);
}

void UIGroupedList::filter(std::string_view searchFor, std::string_view field, bool caseSensitive, bool begins)
{
    if (searchFor.empty()) {
        filteredData(_data);
        return;
    }
    const Value shown = Value::list();
    Value heading;
    for (const Value& item : _data) {
        if (!item.isList()) {
            heading = item;
            continue;
        }
        // The heading is held back until its group has a match. Searching "pear" in "Fruit",
        // [apple, pear], "Roots", [leek] leaves "Fruit", [pear]. A group without a heading appends
        // an empty item, from which `addHeading` makes nothing.
        const Value rows = filterArray(item, searchFor, field.empty() ? _field : field, caseSensitive, begins);
        if (!rows.empty())
            shown.append(heading).append(rows);
        heading = {};
    }
    filteredData(shown);
}

Value UIGroupedList::noHeadings(const Value& value)
{
    Value groups = Value::list();
    for (const Value& item : value) {
        if (item.isList())
            groups.append(item);
    }
    return groups;
}

void UIGroupedList::setGroupedData(const Value& value)
{
    // `_group` counts the groups during the build, so the selected one waits here until the end.
    _press.savedGroup = _group;
    _press.savedIndex = -1;
    _filteredData = noHeadings(value);
    restRefreshBand();
    initDrawGroups();
    clearCellGroups();
    setCellSize();

    // Has to follow `clearCellGroups`, which sets `_cellTop` to zero.
    _cellTop = toInt32(_top + _topGroupSpacing);
    _group = 0;
    // A heading waits in `_heading` for the next list. Of two in a row the later one wins, and one
    // after the last list is dropped.
    for (const Value& item : value.items()) {
        if (item.isList())
            buildGroup(item);
        else
            _heading = item;
    }
    _heading = {};
    doLayout();
    _group = _press.savedGroup;
}

void UIGroupedList::clearCellGroups()
{
    // A display object that the data still names as a heading is shown again, so it must not be destroyed.
    for (const Value& item : _data) {
        if (auto heading = item.object<DisplayObject>())
            _slider->removeChild(heading);
    }
    // `clearCells` does nothing in this class, so the base version must be named for the rows to
    // go.
    UIList::clearCells();
    _groupPositions.clear();
    _lastPosition = _cellTop = 0;
}

void UIGroupedList::buildGroup(const Value& rows)
{
    // Row names end in the group's number: `byGroupAndRow` looks for row 2 of group 1 as
    // `label_2_1`.
    _suffix = suffixOf(_group);
    _length = rows.size();
    // This top is provisional; `initDraw` moves it below the heading when it adds one.
    _groupDetails = {.top = static_cast<double>(_cellTop), .length = _length};
    buildRows(rows);

    _groupDetails.bottom = _cellTop;
    if (_length > 0) {
        // Without a common pitch the height is the average: three rows from 69 to 219 give 50. An
        // empty group skips the division and keeps a height of 0.
        const bool onePitch = _simple && _xml.isTrue("autoLayout");
        _groupDetails.cellHeight = onePitch ? _cellHeight : (_cellTop - _groupDetails.top) / _length;
    }
    _groupPositions.push_back(_groupDetails);
    _cellTop += _groupSpacing;
    ++_group;
}

// Moves `_cellTop` past the heading so that the rows start under it: a heading 24 high added at 45
// gives a top of 69.
void UIGroupedList::initDraw()
{
    if (auto heading = addHeading()) {
        nameChild(heading, headingName(_group));
        positionHeading(heading, named(shadowName(_group)));
        _cellTop = toInt32(_cellTop + heading->height());
        _groupDetails.top = _cellTop;
    }
    _lastPosition = _cellTop;
}

Ref<DisplayObject> UIGroupedList::addHeading()
{
    // Taking the heading out keeps it from appearing again over a next group that has none.
    const Value heading = std::exchange(_heading, {});
    auto picture = heading.object<PictureClass>();
    // A picture class yields a new object for each build, whereas a display object from the data
    // is itself put into the slider.
    if (auto object = picture ? Ref<DisplayObject>(picture->create()) : heading.object<DisplayObject>()) {
        _slider->addChild(object);
        return object;
    }

    const std::string text = heading.text();
    if (text.empty())
        return {};
    const double left = _attributes.paddingH();
    // The shadow is made before the text so that it lies beneath it.
    nameChild(make<UILabel>(_slider, left + 1, 0, text, _shadowFormat), shadowName(_group));
    return make<UILabel>(_slider, left, 0, text, _headingFormat);
}

void UIGroupedList::positionHeading(DisplayObject* heading, DisplayObject* shadow) const
{
    // A spacing of 45 would lift the heading by 15, which is capped at 10; a spacing of 30 gives
    // just 10.
    heading->moveTo(_attributes.paddingH(), _cellTop - std::min(_groupSpacing / 3.0, HEADING_LIFT));
    if (shadow)
        shadow->y(heading->y() + 1);
}

bool UIGroupedList::setData(const Value& value, int index)
{
    // The first items of `value` go to group `index`. The counter moves on after a list, so a text
    // refills the heading of the list that follows it.
    const int selected = std::exchange(_group, index);
    for (const Value& item : value.items()) {
        if (item.isText()) {
            refillHeading(item.text());
        } else if (item.isList()) {
            UIList::setData(item);
            ++_group;
        }
    }
    _group = selected;
    // New contents can change the rows' heights, and with them the places of what lies below.
    if (_autoLayoutGroup)
        doLayout();
    return false;
}

void UIGroupedList::refillHeading(const std::string& text)
{
    for (const std::string& name : {headingName(_group), shadowName(_group)}) {
        if (auto label = named(name).as<UILabel>())
            label->xmlText(text);
    }
}

void UIGroupedList::layout(const Attributes& attributes)
{
    initDrawGroups();
    UIList::layout(attributes);
}

void UIGroupedList::initDrawGroups()
{
    _slider->graphics().clear();
}

void UIGroupedList::setCellSize()
{
    // With x 0, a width of 320 and a horizontal padding of 20, the box runs from 10 to 310.
    _cellLeft = _attributes.x + _attributes.paddingH() - PADDING;
    _cellWidth = _width - 2 * _attributes.paddingH() + 2 * PADDING;
}

void UIGroupedList::redrawCells()
{
    setCellSize();
    fillRefreshBand();
    const int selected = std::exchange(_group, 0);
    double y = _topGroupSpacing + _top;
    for (GroupPosition& group : _groupPositions) {
        _length = group.length;
        // With own heights the places are worked out again here, `y` running on from group to
        // group; otherwise the tops from the build stand.
        if (_autoLayoutGroup)
            group.top = y = layoutHeading(y);
        _lastPosition = _cellTop = toInt32(group.top);
        headingChrome();

        // A hidden group draws no rows and takes the spacing twice: from 100 with a spacing of 45,
        // the next group starts at 190.
        y = (group.visible ? redrawRows(group, y) : y + _groupSpacing) + _groupSpacing;
        if (_autoLayoutGroup)
            group.bottom = y;
        ++_group;
    }
    _group = selected;
}

/// Places the group's heading from `y` on, and gives the top of its rows.
double UIGroupedList::layoutHeading(double y)
{
    auto heading = named(headingName(_group));
    if (!heading)
        return y;
    const double gap = _attributes.paddingV();
    heading->y(y + gap + 2);
    if (auto shadow = named(shadowName(_group)))
        shadow->y(heading->y() + 1);
    // With `y` 100, a gap of 5 and a heading 20 high, the heading runs from 107 to 127 and the
    // rows start at 132. A heading only 4 high ends at 111, so the minimum of 115 counts and they
    // start at 120.
    return std::max(heading->y() + heading->height(), y + 3 * gap) + gap;
}

/// Rows of their own heights are also placed, from `y` on; the result is where they end.
double UIGroupedList::redrawRows(const GroupPosition& group, double y)
{
    const double gap = _attributes.paddingV();
    for (int i = 0; i < group.length; ++i) {
        double height = std::trunc(group.cellHeight);
        if (_autoLayoutGroup) {
            auto cell = rowCell(i);
            if (!cell)
                continue;
            // A cell 30.4 high with gaps of 5 takes 41, so rows advance by whole pixels.
            height = std::ceil(cell->height() + 2 * gap);
            cell->y(y + gap);
            y += height;
        }
        // The row's bottom edge is passed on; `drawCell` leaves `_cellTop` there, which is where
        // the next row starts.
        if (height > 0)
            redrawCell(_cellTop + height, i, _filteredData[_group][i]);
    }
    return y;
}

void UIGroupedList::calculateMaximumSlide()
{
    superCalculateMaximumSlide();
    // The extra room is added only when the content already scrolls, so a list that fits stays
    // still.
    if (_maximumSlide > 0)
        _maximumSlide += (_autoLayoutGroup ? 1 : 3) * _attributes.paddingH();
}

double UIGroupedList::indexToScrollPosition(int value) const
{
    const GroupPosition* group = currentGroup();
    return group ? group->top + value * group->cellHeight : 0;
}

const UIGroupedList::GroupPosition* UIGroupedList::currentGroup() const
{
    return hasIndex(_groupPositions, _group) ? &_groupPositions[_group] : nullptr;
}

Ref<DisplayObject> UIGroupedList::byGroupAndRow(int row, int group) const
{
    return named("label_" + std::to_string(row) + suffixOf(group));
}

Ref<DisplayObject> UIGroupedList::findViewById(std::string_view id, int row, int group)
{
    if (_search && _search->name() == id)
        return _search;
    auto cell = byGroupAndRow(row, group);
    auto container = cell.as<IContainerUI>();
    return container ? container->findViewById(id, row, group) : cell;
}

Value UIGroupedList::row() const
{
    return _filteredData[_group][_pressedCell];
}

}  // namespace zorcomponents

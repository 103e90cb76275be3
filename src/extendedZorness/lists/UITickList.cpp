/*
 * Puts a tick at the right of each row and lets a tap flip it. `drawCell` makes a row's tick on
 * the first draw and names it after the row's index, and everything else finds it by that name. A
 * tap reaches `doClick` from `pressButton` in a classic list and from `mouseUp` otherwise;
 * `showTick` then changes the tick and the record together.
 */
#include "extendedZorness/lists/UITickList.h"

namespace extendedZorness {

namespace {

constexpr std::string_view TICK_KEY = "$tick";
constexpr std::string_view COLOUR_KEY = "$colour";

/// How many vertical gaps a tick is raised by to stand in the middle of a plain row, or of a renderer row.
constexpr double PLAIN_ROW_LIFT = 1;
constexpr double RENDERER_ROW_LIFT = 0.5;

std::string tickName(int row)
{
    return "tick_" + std::to_string(row);
}

}  // namespace

void UITickList::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // Before the base, which already draws the rows of a `data` child.
    _tickColour = colourAttribute(xml, "tickColour", TICK_COLOUR);
    if (xml.has("tickBackground"))
        _tickBackground = colourAttribute(xml, "tickBackground", TICK_COLOUR);
    UIList::construct(screen, xml, attributes);
}

Ref<UITick> UITickList::tick(int row) const
{
    return named(tickName(row)).as<UITick>();
}

double UITickList::tickX() const
{
    return _width - _attributes.paddingH() - UITick::WIDTH;
}

double UITickList::tickY(int count, double position) const
{
    const auto row = rowCell(count);
    const double top = row ? row->y() : _lastPosition;
    const double lift = _simple ? PLAIN_ROW_LIFT : RENDERER_ROW_LIFT;
    // Halfway between the row's top and `position`, then raised: for a plain row from 100 to 140,
    // a tick of 20 and a padding of 5, this is 110 - 5 = 105.
    return (top + position - UITick::WIDTH) / 2 - lift * _attributes.paddingV();
}

void UITickList::drawCell(double position, int count, const Value& record)
{
    // A redraw only moves an existing tick. The record's `$tick` is read just once, when the tick
    // is made.
    if (auto existing = tick(count)) {
        // Rows laid out to their content may have moved, so the tick follows its row down as well.
        existing->moveTo(tickX(), tickY(count, position));
    } else {
        auto mark = make<UITick>(_slider, tickX(), tickY(count, position), _tickColour);
        mark->visible(record[TICK_KEY].flag());
        nameChild(mark, tickName(count));
    }
    UIList::drawCell(position, count, record);
}

Value UITickList::tickIndexes() const
{
    Value rows = Value::list();
    for (int row = 0; row < rowCount(); ++row) {
        if (auto mark = tick(row); mark && mark->visible())
            rows.append(row);
    }
    return rows;
}

Value UITickList::tickData() const
{
    Value records = Value::list();
    for (const Value& row : tickIndexes().items())
        records.append(_filteredData[row.integer()]);
    return records;
}

Ref<DisplayObject> UITickList::pressButton(bool show)
{
    clearPressMarks();
    if (!_classic) {
        illuminate(-1, false, true);
        return nullptr;
    }
    illuminate(-1, false, show);
    if (_press.activated()) {
        doClick();
        dispatchEvent(Event(CLICKED, Event::BUBBLES));
    }
    return nullptr;
}

void UITickList::mouseUp(const Event& event)
{
    // Ahead of the base call, so that the change event goes out before what the base sends on
    // release.
    if (!_classic && _press.activated())
        doClick();
    UIList::mouseUp(event);
}

void UITickList::doClick()
{
    auto mark = tick(_pressedCell);
    if (!mark)
        return;
    showTick(_pressedCell, !mark->visible());
    // The flip has changed the row's `$colour`, which shows only once the cells are painted again.
    if (_tickBackground)
        redrawRowColours();
    dispatchEvent(Event::CHANGE);
}

void UITickList::showTick(int row, bool shown)
{
    auto mark = tick(row);
    // An index without a tick ends here, such as the -1 that `UITickOneList` passes when nothing
    // was chosen.
    if (!mark)
        return;
    mark->visible(shown);
    const Value record = _filteredData[row];
    if (!record.isRecord())
        return;
    record.set(TICK_KEY, shown);
    if (!_tickBackground)
        return;
    if (shown)
        record.set(COLOUR_KEY, *_tickBackground);
    else
        record.remove(COLOUR_KEY);
}

void UITickList::untick(int row)
{
    showTick(row, false);
}

void UITickList::redrawRowColours()
{
    if (_autoLayout)
        changingRows([this] { autoLayout(); });
    else
        redrawCells();
}

}  // namespace extendedZorness

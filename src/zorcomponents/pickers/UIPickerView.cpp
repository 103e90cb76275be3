/*
 * Draws columns of text labels as turning drums and lets the user drag, flick and snap each one. A
 * column's position is the single source for its picture: whatever changes it then calls
 * arrangePickerGroup, which places the grey labels and afterwards the darker copies in the band. A
 * drag writes position and speed in mouseMove while the touch is armed. On release the frame timer
 * takes over, and movement calls advance for each moving column until none needs another frame,
 * then sends CHANGE. The layers must exist before setSize or data runs, since both draw into them.
 */
#include "zorcomponents/pickers/UIPickerView.h"

#include "base/Number.h"
#include "platform/input/InputEvents.h"
#include "zorcomponents/core/Records.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>
#include <cmath>

namespace zorcomponents {

namespace {

/// Labels that lie fewer than this many items from the nearest one are drawn.
constexpr int SHOWN = 3;
// The taller picker has room for one more item on each side of the centre, so up to seven labels
// show instead of five.
constexpr int SHOWN_ALT = 4;

constexpr double LABEL_GAP = 32;
constexpr double HEIGHT = 150;
constexpr double HEIGHT_ALT = 200;
constexpr double CURSOR_HEIGHT = 36;

constexpr double SLOW_DECAY = 0.9;
constexpr double FAST_DECAY = 0.99;
constexpr double SLOW_DECAY_DELTA = 0.4;
constexpr double FAST_DECAY_DELTA = 100;
// Used both as a speed per frame and as a distance: steps up to this size count as slow, and a
// column closer than this to its end jumps there.
constexpr double DELTA_THRESHOLD = 5;
constexpr double SMOOTH = 0.5;
constexpr double DAMPEN = 0.3;

/// The stretch of the band labels about the centre, and that of the drum above its middle.
constexpr double OFFSET = 1.01;
constexpr double UPPER_STRETCH = 1.08;

// Rounds to the closest pitch: 50 / 32 is 1.56, so item 2. The result is not limited to the
// column, and a drum pulled to -20 gives item -1.
int nearestItem(double position)
{
    return toInt32(roundHalfUp(position / LABEL_GAP));
}

/// The position of the item nearest to this one.
double snapPosition(double position)
{
    return LABEL_GAP * nearestItem(position);
}

// Faster spins lose less of their speed. Up to 0.4 the factor is 0.9, from 100 on it is 0.99, and
// between them it is linear: a delta of 50.2 lies halfway and gives 0.945.
double deltaToDecay(double delta)
{
    const double fastness = (std::abs(delta) - SLOW_DECAY_DELTA) / (FAST_DECAY_DELTA - SLOW_DECAY_DELTA);
    return std::lerp(SLOW_DECAY, FAST_DECAY, std::clamp(fastness, 0.0, 1.0));
}

/// Stands a label on the drum, `distance` below the band as measured round it.
void placeOnDrum(UILabel& label, double left, double distance, int shown, Point vanishingPoint)
{
    // With 3 shown, the label one pitch (32) below the band gets a tilt of 15 degrees, a drop of
    // 96 * sin(20 degrees), about 32.8, and an alpha of cos(30 degrees), about 0.87. Visible
    // labels lie at most half a pitch beyond the last whole one, which keeps 2 * angle below 90
    // degrees and the alpha positive.
    const double radius = LABEL_GAP * shown;
    const double angle = distance / (LABEL_GAP * 3 * (shown + 1)) * PI;
    const double drop = radius * std::sin(PI / 3 * distance / radius);

    label.moveTo(left, drop < 0 ? drop * UPPER_STRETCH : drop);
    label.tilt(Tilt{.degrees = toDegrees(angle),
                    .pivotY = label.textHeight() / 2 + TextField::GUTTER,
                    .depth = radius * (1 - std::cos(1.5 * angle)),
                    .vanishingPoint = vanishingPoint});
    label.alpha(std::cos(2 * angle));
}

}  // namespace

void UIPickerView::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    ZorSprite::construct(screen, attributes);
    // Has to be known before the layers are placed, because theHeight depends on it.
    _alt = xml.isTrue("alt");
    _background = elementOr(attributes.backgroundColours(), 0, BACKGROUND);
    _cursorColour = colourAttribute(xml, "cursorColour", CURSOR_COLOUR);
    _lineColour = colourAttribute(xml, "lineColour", LINE_COLOUR);
    _textFormat.colour = colourAttribute(xml, "textColour", *_textFormat.colour);
    _textFormatCursor.colour = colourAttribute(xml, "cursorTextColour", *_textFormatCursor.colour);

    _labelLayer = addNew<Sprite>();
    _cursorLayer = addNew<Sprite>();
    _labelLayer->y(theHeight() / 2);
    _cursorLayer->y(theHeight() / 2);
    // The mask limits the cursor layer to the band, so a dark copy that is turning out of it is
    // cut off at the band's edge while the grey label carries on behind.
    _cursorMask = _cursorLayer->addNew<Shape>();
    _cursorLayer->mask(_cursorMask);
    setSize();

    if (const Xml items = xml.child("data"))
        xmlData(items);
    addEventListener(PointerEvent::DOWN, this, &UIPickerView::mouseDown);
    _movement = make<AnimationTimer>(this);
    _movement->addEventListener(AnimationTimer::TICK, this, &UIPickerView::movement);
}

double UIPickerView::theHeight() const
{
    return _alt ? HEIGHT_ALT : HEIGHT;
}

void UIPickerView::setSize()
{
    // Both layers have their origin at half the height, so a band centred on y 0 lies across the
    // middle of the picker.
    const Rect band{-UI::PADDING, -CURSOR_HEIGHT / 2, _attributes.width + 2 * UI::PADDING, CURSOR_HEIGHT};
    graphics().clear();
    graphics().fillRect(_background, {band.x, 0, band.width, theHeight()});

    Graphics& cursor = _cursorLayer->graphics();
    cursor.clear();
    cursor.fillRect(_cursorColour, band);
    cursor.fillRect(_lineColour, {band.x, band.y, band.width, 1});
    cursor.fillRect(_lineColour, {band.x, band.bottom() - 1, band.width, 1});

    _cursorMask->graphics().clear();
    _cursorMask->graphics().fillRect(Colour::BLACK, band);
}

// Marking every column as moving makes the timer run even when all are at rest: a column on an
// item settles in its first frame, and movement then sends CHANGE.
void UIPickerView::layout(const Attributes& attributes)
{
    ZorSprite::layout(attributes);
    setSize();
    for (int group = 0; group < countOf(_columns); ++group) {
        arrangePickerGroup(group);
        _columns[group].moving = true;
    }
    _movement->start();
}

void UIPickerView::xmlData(const Xml& element)
{
    const Value columns = Value::list();
    for (const Xml& column : element.elements())
        columns.append(Value::listOf(labelsOf(column)));
    data(columns);
}

void UIPickerView::data(const Value& columns)
{
    clear();
    // Starts with the gaps alone, and addColumn adds each width: three columns with a padding of
    // 10 start at 20.
    _pickerWidth = (columns.size() - 1) * _attributes.paddingH();
    for (const Value& texts : columns)
        addColumn(texts);
    // Has to wait until all columns are added, because columnLeft centres the group by the
    // complete _pickerWidth.
    for (int group = 0; group < countOf(_columns); ++group)
        arrangePickerGroup(group);
}

// The widest label sets the column's width. The two cursor labels start empty and do not count
// toward it; arrangePickerGroup gives them their text.
void UIPickerView::addColumn(const Value& texts)
{
    Column& column = _columns.emplace_back();
    for (const Value& text : texts) {
        column.labels.push_back(make<UILabel>(_labelLayer, 0, 0, text.text(), _textFormat));
        column.width = std::max(column.width, column.labels.back()->width());
    }
    for (auto& label : column.cursorLabels)
        label = make<UILabel>(_cursorLayer, 0, 0, "", _textFormatCursor);
    _pickerWidth += column.width;
}

void UIPickerView::clear()
{
    _labelLayer->removeChildren();
    // The cursor layer also holds the mask, so its labels are taken out one by one instead of with
    // removeChildren.
    for (const Column& column : std::exchange(_columns, {})) {
        for (const auto& label : column.cursorLabels)
            label->removeFromParent();
    }
}

std::vector<int> UIPickerView::indices() const
{
    std::vector<int> values;
    values.reserve(_columns.size());
    for (const Column& column : _columns)
        values.push_back(nearestItem(column.position));
    return values;
}

void UIPickerView::indices(const std::vector<int>& values)
{
    // Stops at the shorter of the two lists. Clearing the speed keeps an earlier flick from
    // carrying the column away from its new item.
    for (int group = 0; hasIndex(_columns, group) && hasIndex(values, group); ++group) {
        _columns[group].position = LABEL_GAP * values[group];
        _columns[group].delta = 0;
        arrangePickerGroup(group);
    }
}

// Centres the columns as a group. At a width of 300 with three columns of 60 and a padding of 10,
// _pickerWidth is 200 and the columns start at 50, 120 and 190.
double UIPickerView::columnLeft(int group) const
{
    double left = (_attributes.width - _pickerWidth) / 2;
    for (int before = 0; before < group; ++before)
        left += _columns[before].width + _attributes.paddingH();
    return left;
}

// A gap belongs to the column on its left, and points outside the group go to the first or last
// column. With no columns the result is 0, which is not a valid index then.
int UIPickerView::xToPicker(double x) const
{
    int group = 0;
    while (hasIndex(_columns, group + 1) && columnLeft(group + 1) <= x)
        ++group;
    return group;
}

void UIPickerView::arrangePickerGroup(int group)
{
    const Column& column = _columns[group];
    const int shown = _alt ? SHOWN_ALT : SHOWN;
    const double nearest = nearestItem(column.position);
    const double left = columnLeft(group);

    for (int i = 0; i < countOf(column.labels); ++i) {
        UILabel& label = *column.labels[i];
        label.visible(std::abs(i - nearest) < shown);
        if (label.visible())
            placeOnDrum(label, left, LABEL_GAP * i - column.position, shown, {_attributes.width / 2, 0});
    }
    // Must follow the loop, because the copies take their places from the labels just moved.
    cursorLabels(column);
}

// While the drum turns, two items can be partly inside the band, so there are two copies: the
// nearest item and its neighbour on the side where the position lies. At 40 these are items 1 and
// 2, at 28 items 1 and 0. A neighbour beyond either end hides its copy.
void UIPickerView::cursorLabels(const Column& column)
{
    const auto repeat = [&](UILabel& copy, double item) {
        const auto original = elementOr(column.labels, toInt32(item));
        copy.visible(original != nullptr);
        if (!original)
            return;
        const double middle = _attributes.width / 2;
        // Original and copy have different parents, so the place is converted through global
        // coordinates.
        const Point origin = _cursorLayer->globalToLocal(original->localToGlobal({}));
        copy.text(original->text());
        copy.moveTo((origin.x - middle) * OFFSET + middle, origin.y);
    };

    const double nearest = nearestItem(column.position);
    repeat(*column.cursorLabels[0], nearest);
    repeat(*column.cursorLabels[1], LABEL_GAP * nearest <= column.position ? nearest + 1 : nearest - 1);
}

// Five labels give 128. An empty column gives 0, so it can rest only at 0.
double UIPickerView::maximumPosition(const Column& column)
{
    return LABEL_GAP * std::max(0, countOf(column.labels) - 1);
}

bool UIPickerView::outsideSlideRange(const Column& column)
{
    return column.position < 0 || column.position > maximumPosition(column);
}

void UIPickerView::mouseDown()
{
    if (_columns.empty())
        return;
    // The column keeps its speed here; movement passes it over while the touch is armed, so a
    // spinning drum stands still under the finger.
    _group = xToPicker(mouseX());
    _noSwipeCount = 0;
    _lastMouseY = mouseY();
    _touch.arm({this, &UIPickerView::mouseUp}, {this, &UIPickerView::mouseMove});
}

void UIPickerView::mouseMove()
{
    // The columns may have been replaced or cleared since the press.
    if (!hasIndex(_columns, _group))
        return;
    Column& column = _columns[_group];
    // An upward drag gives a positive step and turns toward later items. Beyond an end the drum
    // follows only 0.3 of the way.
    const double step = (_lastMouseY - mouseY()) * (outsideSlideRange(column) ? DAMPEN : 1);
    column.position += step;
    arrangePickerGroup(_group);

    if (std::abs(step) > DELTA_THRESHOLD) {
        // Steps in the same direction are averaged: a delta of 20 and a step of 10 give 15. A
        // reversal, or a start from 0, takes the new step as it is.
        column.delta = step * column.delta > 0 ? SMOOTH * column.delta + (1 - SMOOTH) * step : step;
        // One slow step keeps the speed, so a brief hesitation before release still flicks; the
        // second in a row clears it.
        _noSwipeCount = 0;
    } else if (++_noSwipeCount > 1) {
        column.delta = 0;
    }
    _lastMouseY = mouseY();
    column.moving = true;
}

void UIPickerView::mouseUp()
{
    _movement->start();
}

bool UIPickerView::advance(Column& column)
{
    // Beyond an end the speed is dropped and the distance halves each frame: -40 goes to -20, -10
    // and -5, and the next half, -2.5, is under the threshold and becomes 0. This is checked
    // before the fling, so a spin that overshoots turns back on the next frame.
    if (outsideSlideRange(column)) {
        const double end = column.position < 0 ? 0 : maximumPosition(column);
        column.position = (column.position + end) / 2;
        column.delta = 0;
        if (std::abs(column.position - end) >= DELTA_THRESHOLD)
            return true;
        column.position = end;
        return false;
    }
    if (std::abs(column.delta) > DELTA_THRESHOLD) {
        column.delta *= deltaToDecay(column.delta);
        column.position += column.delta;
        return true;
    }
    // Both ends are whole pitches, so snapping from inside the range cannot leave it.
    column.position = snapPosition(column.position);
    column.delta = 0;
    return false;
}

void UIPickerView::movement()
{
    bool unsettled = false;
    for (int group = 0; group < countOf(_columns); ++group) {
        Column& column = _columns[group];
        // A held column does not count as unsettled, so the timer may stop during a drag; mouseUp
        // starts it again.
        if (!column.moving || (_touch.armed() && group == _group))
            continue;
        column.moving = advance(column);
        unsettled = unsettled || column.moving;
        arrangePickerGroup(group);
    }
    if (unsettled)
        return;
    // Stopping comes before the event, so that a listener that calls layout can restart the timer.
    _movement->stop();
    dispatchEvent(CHANGE);
}

void UIPickerView::destructor()
{
    ZorSprite::destructor();
    removeEventListener(PointerEvent::DOWN, this, &UIPickerView::mouseDown);
    _touch.cancel();
    _movement->removeEventListener(AnimationTimer::TICK);
}

}  // namespace zorcomponents

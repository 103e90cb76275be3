/*
 * Draws the rows and the press highlight of a divided list, either whole or split into two halves.
 * `mouseDown` records the pressed half, which `drawHighlight` then uses to choose its side. Rows
 * are painted from the top down into the shared graphics of `_slider`: `_lastPosition` holds the
 * lower edge of the row before, and each drawing routine starts from it.
 */
#include "korbalt/ColumnDividedList.h"

#include "base/Number.h"

namespace korbalt {

namespace {

constexpr Rgb TICK_COLOUR = 0x333333;
constexpr double TICK_MARGIN = 8;

/// How far left of the middle the two halves of a highlight meet.
constexpr double SEAM = 2;

}  // namespace

void ColumnDividedList::mouseDown(const Event& event)
{
    UIDividedList::mouseDown(event);
    _firstColumn = _startMouse.x < _attributes.widthH() / 2;
}

void ColumnDividedList::drawHighlight()
{
    if (!_columnHighlights) {
        UIDividedList::drawHighlight();
        return;
    }
    const auto band = highlightBand();
    if (!band)
        return;
    // With a width of 320 the seam is at 158, so a left press lights 0 to 158 and a right press
    // 158 to 320.
    const double seam = _attributes.widthH() / 2 - SEAM;
    const Point top{_firstColumn ? 0 : seam, band->y + (_autoLayoutGroup ? 2 : 1)};
    const Point bottom{_firstColumn ? seam : _attributes.widthH(), band->bottom()};
    _highlightIsOn = true;
    _highlight->graphics().clear();
    _highlight->graphics().fillRect(_highlightColour, Rect::between(top, bottom));
}

void ColumnDividedList::drawCell(double position, int count, const Value& record)
{
    if (_columnHighlights)
        drawColumnCell(position, count, record);
    else
        drawTickedCell(position, count, record);
}

void ColumnDividedList::drawTickedCell(double position, int count, const Value& record)
{
    // Taken before the base class draws the row, so that the mark's place doesn't depend on what
    // that call does to `_lastPosition`.
    const double top = _lastPosition;
    const double rowHeight = position - top - (_attributes.style7() ? 0 : 1);
    UIDividedList::drawCell(position, count, record);
    // Drawn after the row, so that the row's fill can't cover it.
    if (record["$tick"].flag())
        drawTick(_width - SIZE - TICK_MARGIN, top + (rowHeight - HEIGHT) / 2, TICK_COLOUR);
}

void ColumnDividedList::drawColumnCell(double position, int count, const Value& record)
{
    if (!record.has("$leftColour") && !record.has("$rightColour")) {
        UIDividedList::drawCell(position, count, record);
        return;
    }
    const auto half = [&](std::string_view key) {
        // A half without a colour of its own falls back to the colour the whole row would have.
        const Rgb own = colourOf(record, key);
        return own != Attributes::TRANSPARENT ? own : rowColour(count, colourOf(record));
    };
    drawSimpleCellColumns(position, half("$leftColour"), half("$rightColour"));
    if (hasLines(record))
        drawLines(position);
    _cellTop = toInt32(position);
}

void ColumnDividedList::drawSimpleCellColumns(double position, Rgb leftColour, Rgb rightColour)
{
    const double top = _lastPosition + (_attributes.style7() ? 1 : 2);
    // Outside style 7, a row from 100 to 150 is filled from 102 to 151; the separator is drawn
    // afterwards, on top.
    const Rect left{0, top, _width / 2, position + 1 - top};
    if (leftColour != Attributes::TRANSPARENT)
        _slider->graphics().fillRect(leftColour, left);
    if (rightColour != Attributes::TRANSPARENT)
        _slider->graphics().fillRect(rightColour, left.translated(left.width, 0));
    drawSeparator(position);
    _lastPosition = toInt32(position);
}

void ColumnDividedList::drawTick(double x, double y, Rgb colour)
{
    Graphics& shape = _slider->graphics();
    shape.beginFill(colour);
    // The outline runs clockwise on screen only in part: from the short arm's left end down to the
    // elbow at (x + 6, y + 20), up to the tip at (x + 18, y), and back along the upper edge.
    shape.moveTo(x, y + HEIGHT - HEAD);
    shape.lineTo(x, y + HEIGHT - HEAD + WIDTH);
    shape.lineTo(x + HEAD, y + HEIGHT + WIDTH);
    shape.lineTo(x + SIZE, y + WIDTH);
    shape.lineTo(x + SIZE, y);
    shape.lineTo(x + HEAD, y + HEIGHT);
    shape.endFill();
}

}  // namespace korbalt

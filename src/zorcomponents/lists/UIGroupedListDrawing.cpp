/*
 * Paints the list's background, the box of each row and the highlight of the pressed one.
 * `drawCell` works downwards: it starts at `_cellTop`, takes `position` as the row's bottom and
 * leaves `_cellTop` there for the next row. `traceBox` outlines both the boxes and the highlight,
 * so the highlight is rounded at the same ends of a group.
 */
#include "zorcomponents/lists/UIGroupedList.h"

#include "base/Number.h"
#include "zorcomponents/core/Background.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIForm.h"

#include <algorithm>

namespace zorcomponents {

namespace {

Gradient stripes(Rgb colour, double width)
{
    return {.stops = {{colour, 1, 0}, {Colour::lighten(colour, 16), 1, 51}, {Colour::lighten(colour, 40), 1, 255}},
            .box = {width, width},
            .spread = Gradient::Spread::REPEAT};
}

}  // namespace

void UIGroupedList::drawComponent()
{
    graphics().clear();
    if (_attributes.style7())
        graphics().beginFill(_colours.empty() ? _colour : _colours.front());
    else if (_colours.empty())
        graphics().beginFill(Colour::BLACK, 0);
    else
        graphics().beginGradientFill(stripes(_colours.front(), STRIPE_WIDTH));
    // Drawn even when the fill has an alpha of 0, so that the graphics still span the whole list.
    graphics().drawRect(0, 0, _width, _height);
    graphics().endFill();
}

void UIGroupedList::drawCell(double position, int count, const Value& record)
{
    Graphics& shape = _slider->graphics();
    const bool flat = _attributes.style7();
    const bool last = count == _length - 1;
    const Rgb colour = boxColour(count, record);
    const double top = _cellTop;
    const double height = position - top;

    // Outside style 7 this fills the whole box in the border colour, and the smaller box painted
    // over it leaves the border showing.
    shape.beginFill(flat ? colour : _colour);
    traceBox(shape, count, {_cellLeft, top, _cellWidth + 1, height}, flat);

    // Between two rows the border is the top edge of the lower one alone.
    const double innerHeight = last ? height - 2 : count == 0 ? height - 1 : height;
    setColour(colour, top + 1, _cellWidth - 1, height - 2);
    // For rows 50 high the inner heights are 49 for the first, 50 for a middle one and 48 for the
    // last. A middle row's fill thus runs one pixel into the row below, which then paints its own
    // top edge there.
    traceBox(shape, count, {_cellLeft + 1, top + 1, _cellWidth - 1, innerHeight}, flat);

    const double right = _cellLeft + _cellWidth;
    if (hasLines(record))
        drawLines(position);
    if (hasArrow(count))
        drawArrow(right - PADDING, top + height / 2);
    if (flat && !last)
        shape.fillRect(_colour, {_lineGap, position - 1, right - _lineGap, 1});
    _cellTop = toInt32(position);
}

/// Adds a row's outline, rounded where the group ends, and ends the fill.
void UIGroupedList::traceBox(Graphics& shape, int count, const Rect& box, bool style7) const
{
    const int rows = rowCount();
    // Tested first, because a lone row is both the first and the last and needs all its corners
    // rounded.
    if (rows == 1)
        shape.drawRoundRect(box.x, box.y, box.width, box.height, RowStyle::loneCorner());
    else if (count == 0)
        curvedTop(shape, box.x, box.y, box.right(), box.bottom(), style7);
    else if (count == rows - 1)
        curvedBottom(shape, box.x, box.y, box.right(), box.bottom(), style7);
    else
        shape.drawRect(box.x, box.y, box.width, box.height);
    shape.endFill();
}

/// Unlike a plain list's, the colours do not cycle: the last one serves all further rows.
Rgb UIGroupedList::boxColour(int count, const Value& record) const
{
    if (const Rgb own = colourOf(record); own != Attributes::TRANSPARENT)
        return own;
    // Rows start at the second colour, as the first is the list's background. With three colours,
    // row 0 takes index 1, and row 1 and those after it take index 2.
    return _colours.size() > 1 ? _colours[std::min(countOf(_colours) - 1, count + 1)] : CELL_COLOUR;
}

void UIGroupedList::setColour(Rgb colour, double top, double width, double height)
{
    auto form = _cell.as<UIForm>();
    const Colours own = form ? form->attributes().backgroundColours() : Colours();
    // Two or more colours of the renderer make a gradient that reaches beyond the row by the
    // padding at both ends; a single one fills evenly.
    if (own.size() > 1)
        _slider->graphics().beginGradientFill(
            backgroundGradient(own, {0, top - UI::PADDING, width, height + 2 * UI::PADDING}));
    else
        _slider->graphics().beginFill(own.empty() ? colour : own.front());
}

std::optional<Rect> UIGroupedList::highlightBand() const
{
    const GroupPosition* group = currentGroup();
    if (!group || !highlightForIndex(_pressedCell))
        return {};
    // With a common pitch the index is enough to find the span. Rows of their own heights need
    // `_row`, which `pressRowAt` or `illuminate` sets beforehand.
    if (!_autoLayoutGroup)
        return Rect{0, group->top + _pressedCell * group->cellHeight, _width, group->cellHeight};
    if (!_row)
        return {};
    const double gap = _attributes.paddingV();
    // A row at 105 that is 30 high, with gaps of 5, gives a band from 100 to 140.
    return Rect{0, _row->y() - gap, _width, _row->height() + 2 * gap};
}

void UIGroupedList::drawHighlight()
{
    const auto band = highlightBand();
    if (!band)
        return;
    // With own heights the highlight starts one pixel lower but still ends at the band's bottom,
    // since the height shrinks by the same amount.
    const double inset = _autoLayoutGroup ? 1 : 0;
    const double width = rowCount() == 1 ? _cellWidth : _cellWidth + 1;
    _highlightIsOn = true;
    _highlight->graphics().clear();
    _highlight->graphics().beginFill(_highlightColour);
    traceBox(_highlight->graphics(), _pressedCell, {_cellLeft, band->y + inset, width, band->height - inset}, true);
}

}  // namespace zorcomponents

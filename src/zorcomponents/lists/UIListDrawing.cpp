/*
 * Paints everything of the list that is not a component, mostly on the slider's own graphics: row
 * fills, separators, arrows, column lines and the pull-down band. A repaint starts with initDraw,
 * which clears the canvas and puts _lastPosition at the top. Rows must then be drawn from top to
 * bottom, because each takes _lastPosition as its upper edge and leaves its own lower edge there
 * for the next.
 */
#include "zorcomponents/lists/UIList.h"

#include "base/Number.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/lists/UIRefresh.h"

namespace zorcomponents {

namespace {

constexpr Rgb REFRESH_BAND_COLOUR = 0xF9F9F9;

}  // namespace

void UIList::drawComponent()
{
    // Only the first colour is the background; rowColour deals out the others to the rows.
    UI::drawBackgroundColour(_colours.empty() ? Colours() : Colours{_colours.front()}, _width, _height, this);
}

void UIList::initDraw()
{
    _slider->graphics().clear();
    fillRefreshBand();
    _slider->graphics().fillRect(_colour, {0, static_cast<double>(_top), _width, 1});
    _lastPosition = _cellTop = _top;
}

void UIList::redrawCells()
{
    initDraw();
    // Rows with heights of their own have no common pitch, so autoLayout draws them as it stacks
    // them.
    if (_autoLayout)
        return;
    for (int i = 0; i < rowCount(); ++i)
        redrawCell(_cellHeight * (i + 1.0) + _top, i, _filteredData[i]);
}

void UIList::redrawCell(double position, int count, const Value& record)
{
    // A row that is not built leaves _cell as it was, so drawLines takes its columns from the form
    // used before.
    if (auto cell = _simple ? nullptr : rowCell(count))
        _cell = cell;
    drawCell(position, count, record);
}

void UIList::drawCell(double position, int count, const Value& record)
{
    drawSimpleCell(position, count, colourOf(record));
    if (hasLines(record))
        drawLines(position);
}

Rgb UIList::colourOf(const Value& record, std::string_view key)
{
    const Value colour = record[key];
    if (colour.isNumber())
        return toUint32(colour.number());
    return colour.isText() ? Colour::parse(colour.text()) : Attributes::TRANSPARENT;
}

Rgb UIList::rowColour(int count, Rgb own) const
{
    // With three colours turns is 2, so rows 0, 1, 2 take entries 1, 2, 1. One colour or none
    // gives no stripes.
    const int turns = countOf(_colours) - 1;
    return own == Attributes::TRANSPARENT && turns > 0 ? _colours[count % turns + 1] : own;
}

void UIList::drawSimpleCell(double position, int count, Rgb colour)
{
    if (const Rgb fill = rowColour(count, colour); fill != Attributes::TRANSPARENT) {
        // Starts below the previous separator so as not to paint over it: in style7, from 40 to 80
        // the fill covers 41 to 81, and the new separator is drawn on top.
        const double top = _lastPosition + (_attributes.style7() ? 1 : 2);
        _slider->graphics().fillRect(fill, {0, top, _width, position + 1 - top});
    }
    drawSeparator(position);
    // Needs the old _lastPosition to find the middle of the row, so the update comes last.
    dealWithArrows(count, position);
    _lastPosition = toInt32(position);
}

void UIList::drawSeparator(double position)
{
    const double left = _attributes.style7() ? _lineGap : 0;
    _slider->graphics().fillRect(_colour, {left, position, _width - left, 1});
}

bool UIList::hasArrow(int count) const
{
    // A positive _header takes the arrow from that many first rows, a negative one from the last:
    // with 10 rows and -2, rows 0 to 7 keep it.
    return _arrows && (_header > 0 ? count >= _header : count < rowCount() + _header);
}

void UIList::dealWithArrows(int count, double position)
{
    if (hasArrow(count))
        drawArrow(_width - _attributes.paddingH(), (_lastPosition + position) / 2);
}

void UIList::drawArrow(double x, double y)
{
    Graphics& shape = _slider->graphics();
    shape.beginFill(_arrowColour);
    shape.moveTo(x, y);
    shape.lineTo(x - ARROW, y - ARROW);
    if (_attributes.style7()) {
        shape.lineTo(x - ARROW, y - ARROW / 2);
        shape.lineTo(x - ARROW / 2, y);
        shape.lineTo(x - ARROW, y + ARROW / 2);
    }
    shape.lineTo(x - ARROW, y + ARROW);
    shape.endFill();
}

bool UIList::hasLines(const Value& record) const
{
    const Value own = record["$lines"];
    return own.isFlag() ? own.flag() : _lines && record.isRecord();
}

void UIList::drawLines(double position)
{
    auto form = _cell.as<UIForm>();
    if (!form)
        return;
    const double top = _cellTop;
    for (int column = 1; column < countOf(form->positions()); ++column) {
        const double x = form->x() + form->positions()[column] - form->attributes().paddingH() / 2;
        _slider->graphics().fillRect(_colour, {x, top, 1, position - top});
    }
}

void UIList::resizeRefresh()
{
    if (!_refresh)
        return;
    fillRefreshBand();
    _refresh->x((_width - _refresh->width()) / 2);
}

void UIList::fillRefreshBand()
{
    // The band lies at negative y, above the first row. Clearing the graphics wipes it too, hence
    // the call in initDraw.
    if (_refresh)
        _slider->graphics().fillRect(_colours.empty() ? REFRESH_BAND_COLOUR : _colours.back(), {0, -TOP, _width, TOP});
}

void UIList::restRefreshBand()
{
    if (_refresh)
        _refresh->changeState(PULL_DOWN_TEXT, false);
}

}  // namespace zorcomponents

/*
 * Turns a list into a spinning column that settles with an item centred in its window. `data` adds
 * a blank row at each end and works out `_offset`, the slider position that centres the first
 * item; the other positions are counted from there. After a release, `startMovement0` pulls back a
 * column that has gone past an end, and `stopMovement` eases one that halts between items onto the
 * nearest. `stopMovement0` then records the item and reports it. The window is drawn apart from
 * the rows: a mask cuts its outline, and `_spinner` lies on top with shading and the band.
 */
#include "zorcomponents/pickers/UIPicker.h"

#include "base/Number.h"
#include "zorcomponents/controls/UILabel.h"

#include <algorithm>
#include <cmath>

namespace zorcomponents {

namespace {

constexpr double STOP_SPEED = 4;
constexpr int BLANK_ROWS = 2;

// Gradient stops run from 0 to 255, so in a window 160 high this shade ends about 30 below the top
// edge.
constexpr double SPINNER_SHADE = 48;
constexpr double SHADE_ALPHA = 0.2;
constexpr Rgb OUTLINE_COLOUR = 0x333333;
constexpr double LINE = 1.5;
constexpr Rgb RAIL_COLOUR = 0xDDDDDD;
constexpr double RAIL_WIDTH = 3;

constexpr Rgb SPINNER_CURSOR_COLOUR = 0x666699;
constexpr Rgb SPINNER_CURSOR_COLOUR_DARK = 0x333399;
constexpr Rgb SPINNER_CURSOR_COLOUR_HIGHLIGHT = 0xCCCCFF;
constexpr double SPINNER_CURSOR_ALPHA = 0.3;
constexpr double SHADOW = 10;
constexpr Rgb GREYED_OUT_LIGHT = 0xCCCCCC;
constexpr Rgb GREYED_OUT_DARK = 0x999999;

/// The height of a rounded corner, and how far a rounded side bows in and out.
constexpr double CURVE = 10;
constexpr double WARP = 3;

// `span` is the length of the gradient and may be shorter than the rectangle, as it is for the
// shadow under the band.
void fillDownward(Graphics& graphics, const Rect& rect, std::vector<GradientStop> stops, double span)
{
    graphics.beginGradientFill({std::move(stops), {rect.width, span, GradientBox::DOWNWARD, rect.x, rect.y}});
    graphics.drawRect(rect.x, rect.y, rect.width, rect.height);
    graphics.endFill();
}

}  // namespace

void UIPicker::construct(Sprite* screen, const Xml& xml, const Attributes& attributes, bool left, bool right,
                         double pickerHeight, double cursorHeight)
{
    _left = left;
    _right = right;
    _pickerHeight = numberAttribute(xml, "height", pickerHeight > 0 ? pickerHeight : HEIGHT);
    _cursorHeight = numberAttribute(xml, "cursorHeight", cursorHeight > 0 ? cursorHeight : SPINNER_CURSOR_HEIGHT);
    _jogable = xml.isTrue("jogable");
    _spinner = make<Shape>();

    // The heights and `_spinner` are set first because the overrides of `data`, `drawComponent`
    // and `calculateMaximumSlide` use them and can be called from the base.
    UIList::construct(screen, xml, attributes);

    _deltaThreshold = STOP_SPEED;
    drawSpinner();
    addChild(_spinner);
}

void UIPicker::data(const Value& items)
{
    const Value rows = Value::listOf(items.items());
    rows.insert(0, Value::record({{"label", " "}}));
    rows.append(Value::record({{"label", " "}}));
    UIList::data(rows);

    // The first item is row 1, so its centre lies 1.5 cells down the content. With a window of 160
    // and cells of 40 the offset is 20: the row then spans 60 to 100, around the middle at 80.
    _offset = _pickerHeight / 2 - 1.5 * _cellHeight;
    // The limit depends on `_offset`, so it is worked out again now that the offset is known.
    calculateMaximumSlide();
    sliderY(_offset);
    // Adding the overlay again after the rows keeps it in front of them.
    addChild(_spinner);
}

Value UIPicker::row() const
{
    return _pressedCell >= 0 && _pressedCell < itemCount() ? _filteredData[_pressedCell + 1] : Value();
}

int UIPicker::itemCount() const
{
    return std::max(0, _count - BLANK_ROWS);
}

/// -1 when there are no items.
int UIPicker::nearestItem() const
{
    // With an offset of 20 and cells of 40, a slider at -70 gives -90 / 40 = -2.25, which rounds
    // to item 2.
    const int item = -toInt32(roundHalfUp((sliderY() - _offset) / _cellHeight));
    // The lower bound is applied first, so that an empty picker ends at -1; `std::clamp` does not
    // allow bounds in that order.
    return std::min(std::max(item, 0), itemCount() - 1);
}

double UIPicker::lastOffset() const
{
    // Five cells of 40 and an offset of 20 give 20 - 160 = -140, the slider position that centres
    // the last item.
    return _offset - _cellHeight * std::max(0, itemCount() - 1);
}

void UIPicker::calculateMaximumSlide()
{
    const double band = _refresh ? TOP : 0;
    const double contentHeight = _slider->height();
    _scrollerHeight = contentHeight - band;
    // `_count` includes the blank rows, which take up height in the content too.
    if (_count > 0 && (_cellHeight < 0 || _autoLayout))
        _cellHeight = toInt32((contentHeight - _top - band) / _count);
    _maximumSlide = std::max(0.0, -lastOffset());
}

void UIPicker::layout(const Attributes& attributes)
{
    UIList::layout(attributes);
    drawSpinner();
}

void UIPicker::scrollEnabled(bool value)
{
    // This must come before the base call: `greyOut` reads the old state from `scrollEnabled()`.
    // The redraw comes after it, because `drawBand` picks its colours by the new state.
    greyOut(!value);
    UIList::scrollEnabled(value);
    drawSpinner();
}

void UIPicker::greyOut(bool grey)
{
    const auto first = as<UILabel>(rowCell(0));
    // The style is saved only while the picker is still enabled or when none is stored, so
    // switching it off twice does not save the grey as the normal look.
    if (grey && first && (scrollEnabled() || !_defaultStyle))
        _defaultStyle = TextFormat{.colour = Colour::BLACK}.with(first->getTextFormat());
    if (!_defaultStyle)
        return;

    const TextFormat greyed{.face = _defaultStyle->face, .size = _defaultStyle->size, .colour = GREYED_OUT_LIGHT};
    for (int i = 0; i < _count; ++i) {
        if (const auto label = as<UILabel>(rowCell(i)))
            label->setTextFormat(grey ? greyed : *_defaultStyle);
    }
}

bool UIPicker::snapToCellCondition() const
{
    return sliderY() < _offset && sliderY() > lastOffset();
}

double UIPicker::snapToCellPosition() const
{
    // An empty picker has -1 as its nearest item, and 0 stands in for it here.
    return indexToScrollPosition(std::max(0, nearestItem()));
}

bool UIPicker::startMovement0()
{
    // Between the ends, both included, no target is set; `stopMovement` does the snapping later.
    // Beyond an end the nearest item is the first or the last, and the column heads for it.
    if (sliderY() <= _offset && sliderY() >= lastOffset())
        return false;
    _endSlider = snapToCellPosition();
    return true;
}

void UIPicker::stopMovement()
{
    if (snapToCellCondition()) {
        _endSlider = snapToCellPosition();
        const double distance = -_endSlider - sliderY();
        // A gap of one pixel or more starts the timer again, and the change is not reported until
        // a later call finds the column in place. A smaller gap is closed at once below. A
        // destroyed picker must not restart its timer.
        if (std::abs(distance) >= 1 && !_destroyed) {
            _delta = distance * BOUNCE;
            _moveTimer->start();
            return;
        }
        sliderY(-_endSlider);
    }
    stopMovement0();
}

void UIPicker::stopMovement0()
{
    UIList::stopMovement();
    // The item is stored before the event goes out, so that listeners calling `row` get the new
    // one.
    _pressedCell = nearestItem();
    dispatchEvent(Event::CHANGE);
}

Ref<DisplayObject> UIPicker::pressButton(bool)
{
    // Classic mode jogs here and the other mode in `mouseUp`, so one tap does not jog twice.
    if (_classic)
        jogPicker();
    return {};
}

void UIPicker::mouseUp(const Event& event)
{
    UIList::mouseUp(event);
    if (!_classic && _distance < THRESHOLD)
        jogPicker();
}

void UIPicker::jogPicker()
{
    if (!_jogable || !scrollEnabled() || itemCount() == 0)
        return;
    // The subtraction skips the leading blank row: a tap at 130 with cells of 40 hits row 3, which
    // is item 2. A tap on the leading blank gives -1 and is ignored, and one on the trailing blank
    // is cut to the last item.
    const int item = toInt32(std::floor(contentMouseY() / _cellHeight)) - 1;
    if (item >= 0 && item != _pressedCell)
        setIndex(std::min(item, itemCount() - 1), {.animate = true});
}

void UIPicker::illuminate(int, bool dispatch, bool show)
{
    if (_pressedCell < 0 || _pressedCell >= _count)
        return;
    if (show && _highlightPressed) {
        // `_pressedCell` counts items, hence the extra row. For item 2 and cells of 40 the fill
        // starts at `_top` + 121 and is 39 high, leaving the cell's first pixel line free.
        const double top = _top + (_pressedCell + 1) * _cellHeight;
        _highlight->graphics().fillRect(_highlightColour, {0, top + 1, _width, _cellHeight - 1.0});
    }
    activate(dispatch);
}

void UIPicker::drawComponent()
{
    graphics().clear();
    graphics().fillRect(elementOr(_colours, 0, Colour::WHITE), {0, 0, _width, _pickerHeight});
}

void UIPicker::drawSpinner()
{
    if (!_mask) {
        _mask = addNew<Shape>();
        mask(_mask);
    }
    Graphics& window = _mask->graphics();
    window.clear();
    window.beginFill(Colour::BLACK);
    // The mask and the visible outline come from the same path, so the rows are cut off exactly
    // along the border.
    drawShape(window);
    window.endFill();

    // The overlay is cleared once here, since `drawShading` and `drawBand` both add to it; the
    // band goes over the shading.
    _spinner->graphics().clear();
    drawShading();
    drawBand();
}

void UIPicker::drawShading()
{
    Graphics& overlay = _spinner->graphics();
    overlay.lineStyle(LINE, OUTLINE_COLOUR);
    overlay.beginGradientFill({{{_spinnerColour, 1, 0},
                                {_spinnerColour, SHADE_ALPHA, SPINNER_SHADE / 2},
                                {_spinnerColour, 0, SPINNER_SHADE},
                                {_spinnerColour, 0, 255 - SPINNER_SHADE},
                                {_spinnerColour, SHADE_ALPHA, 255 - SPINNER_SHADE / 2},
                                {_spinnerColour, 1, 255}},
                               {_width, _pickerHeight, GradientBox::DOWNWARD}});
    drawShape(overlay);
    overlay.endFill();
    // Without this the rails and the band would get the outline's border as well.
    overlay.noLine();

    for (double x : {1.0, _width - RAIL_WIDTH}) {
        fillDownward(overlay, {x, 0, RAIL_WIDTH, _pickerHeight},
                     {{Colour::BLACK, 1, 0},
                      {RAIL_COLOUR, 1, SPINNER_SHADE},
                      {RAIL_COLOUR, 1, 255 - SPINNER_SHADE},
                      {Colour::BLACK, 1, 255}},
                     _pickerHeight);
    }
}

void UIPicker::drawBand()
{
    Graphics& overlay = _spinner->graphics();
    const double half = _cursorHeight / 2;
    // A window of 160 and a cursor of 60 give an upper half from 50 to 80 and a lower one from 80
    // to 110.
    const Rect upper{0, _pickerHeight / 2 - half, _width, half};
    const Rect lower = upper.translated(0, half);

    if (scrollEnabled()) {
        fillDownward(overlay, upper,
                     {{SPINNER_CURSOR_COLOUR_HIGHLIGHT, SPINNER_CURSOR_ALPHA, 0},
                      {SPINNER_CURSOR_COLOUR, SPINNER_CURSOR_ALPHA, 255}},
                     half);
        overlay.fillRect(SPINNER_CURSOR_COLOUR_DARK, lower, SPINNER_CURSOR_ALPHA);
        overlay.fillRect(SPINNER_CURSOR_COLOUR, {0, upper.y, _width, LINE});
        overlay.fillRect(SPINNER_CURSOR_COLOUR, {0, lower.bottom() - 1, _width, LINE});
    } else {
        overlay.fillRect(GREYED_OUT_LIGHT, upper, SPINNER_CURSOR_ALPHA);
        overlay.fillRect(GREYED_OUT_DARK, lower, SPINNER_CURSOR_ALPHA);
    }
    // The shadow starts right below the band and fades out over `SHADOW`, though the rectangle is
    // half a cursor high.
    fillDownward(overlay, lower.translated(0, half), {{_spinnerColour, 1.0 / 3, 0}, {_spinnerColour, 0, 255}}, SHADOW);
}

void UIPicker::drawShape(Graphics& graphics, double x, double y, int partial) const
{
    const bool lowerHalf = partial > 0;
    const double right = x + _width;
    const double middle = y + _pickerHeight / 2;
    // The lower half starts one pixel above the middle and so overlaps the upper half.
    const double top = lowerHalf ? middle - 1 : y;
    const double bottom = partial < 0 ? middle : y + _pickerHeight - 1;
    const double lowerCorner = partial < 0 ? middle : bottom - CURVE;
    const double inset = CURVE + 2 * WARP;

    if (lowerHalf) {
        graphics.moveTo(right, top);
    } else {
        graphics.moveTo(_left ? x + inset : x, top);
        graphics.lineTo(_right ? right - inset : right, top);
    }

    if (_right) {
        if (lowerHalf) {
            graphics.curveTo(right, top, right - WARP, lowerCorner);
        } else {
            graphics.curveTo(right - 2 * WARP, top, right - WARP, top + CURVE);
            // The ends lie `WARP` inside the edge and the control point `WARP` outside, so halfway
            // along the curve the side just touches `right`.
            graphics.curveTo(right + WARP, middle, right - WARP, lowerCorner);
        }
        graphics.curveTo(right - 2 * WARP, bottom, right - inset, bottom);
    } else {
        graphics.lineTo(right, bottom);
    }

    if (!_left) {
        graphics.lineTo(x, bottom);
        graphics.lineTo(x, top);
        return;
    }
    graphics.lineTo(x + inset, bottom);
    graphics.curveTo(x + WARP, bottom, x + WARP, lowerCorner);
    graphics.curveTo(x - WARP, middle, x + WARP, lowerHalf ? top : top + CURVE);
    // The lower half has no corner at its top, as its side ends at the middle of the window.
    if (!lowerHalf)
        graphics.curveTo(x + WARP, top, x + inset, top);
}

}  // namespace zorcomponents

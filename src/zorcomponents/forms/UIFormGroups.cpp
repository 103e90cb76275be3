/*
 * Paints the rows of a group on a layer beneath the children and turns presses on them into
 * events. Each child that is placed leaves a GroupRow, so the rows can be painted again without a
 * layout. _press and _index together choose the highlighted row, and both have to be up to date
 * before a repaint. A press runs from groupClicked to resetGroupClicked or, when it is cancelled,
 * to groupClickCancel.
 */
#include "zorcomponents/forms/UIForm.h"

#include "base/Number.h"
#include "platform/input/InputEvents.h"
#include "zorcomponents/core/Background.h"
#include "zorcomponents/core/RowStyle.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/Arrangement.h"

#include <algorithm>

namespace zorcomponents {

namespace {

/// Adds the shape of a row, rounded where it begins or ends its group.
void traceRow(Graphics& graphics, const Rect& box, bool begin, bool end)
{
    if (begin && end)
        graphics.drawRoundRect(box.x, box.y, box.width, box.height, RowStyle::loneCorner());
    else if (begin)
        RowStyle::curvedTop(graphics, box.x, box.y, box.right(), box.bottom());
    else if (end)
        RowStyle::curvedBottom(graphics, box.x, box.y, box.right(), box.bottom());
    else
        graphics.drawRect(box.x, box.y, box.width, box.height);
    graphics.endFill();
}

}  // namespace

void UIForm::becomeGroup(bool pressable)
{
    _style = addNew<Sprite>();
    _style->name(GeneratedName::GROUP_LAYER);
    if (pressable)
        addEventListener(PointerEvent::DOWN, this, &UIForm::groupClicked);
    _localName = Arrangement::VERTICAL;
    _inGroup = true;
}

void UIForm::clearGroupRows()
{
    if (!_style)
        return;
    _groups.clear();
    _style->graphics().clear();
    // The layer goes back to the bottom, or its fills would cover the children.
    if (!_style->parent())
        addChildAt(_style, 0);
}

void UIForm::addGroupRow(DisplayObject* child, const Xml& element, const Arrangement& arrangement)
{
    const double gap = _attributes.paddingV();
    // With position 40, gap 6 and a child 30 high, the top is 40 - 3 - 1 = 36 and the height 36,
    // so the row ends at 72. If the next child starts at 76, its row begins exactly there.
    _groups.push_back({
        .index = arrangement.index(),
        .begin = arrangement.index() == 0,
        .end = arrangement.atLast(),
        .top = arrangement.position() - gap / 2 + GROUP_OFFSET,
        .height = arrangement.heightOf(*child) + gap,
        .child = as<UIForm>(child),
        .lines = isSwitchedOn(element, "lines"),
    });
    groupedBackground(_groups.back());
}

void UIForm::repaintGroupRows()
{
    _style->graphics().clear();
    for (const GroupRow& row : _groups)
        groupedBackground(row);
}

void UIForm::groupedBackground(const GroupRow& row)
{
    // The outline shows along the sides and the top of each row, and below the last.
    const bool single = row.begin && row.end;
    const double width = _attributes.width + 2 * UI::PADDING;
    Graphics& graphics = _style->graphics();
    graphics.beginFill(_attributes.colour());
    // The outline is a larger shape under a smaller one. A middle row from 36 to 72 is filled from
    // 37 to 72; as the last row its outline goes on to 73, and as a lone row it is filled from 37
    // to 71.
    traceRow(graphics, {0, row.top, width, row.height + (row.end && !single ? 1 : 0)}, row.begin, row.end);
    beginRowFill(row);
    traceRow(graphics, {1, row.top + 1, width - 2, row.height - (single ? 2 : 1)}, row.begin, row.end);
    if (row.lines && row.child)
        drawLines(*row.child.get(), row.top, row.height);
}

void UIForm::beginRowFill(const GroupRow& row)
{
    Graphics& graphics = _style->graphics();
    const Colours own = row.child ? row.child->attributes().backgroundColours() : Colours();
    const Colours& inTurn = _attributes.backgroundColours();
    // _index outlasts the press, so armed() is needed to end the highlight. With three colours in
    // turn, row 4 takes 4 % 3 = 1, the second.
    if (_press.armed() && row.index == _index)
        graphics.beginFill(RowStyle::HIGHLIGHT);
    else if (own.size() > 1)
        graphics.beginGradientFill(
            backgroundGradient(own, {0, row.top - UI::PADDING, width(), row.height + 2 * UI::PADDING}));
    else if (!own.empty())
        graphics.beginFill(own[0]);
    else
        graphics.beginFill(inTurn.empty() ? CELL_COLOUR : inTurn[row.index % countOf(inTurn)]);
}

void UIForm::drawLines(const UIForm& child, double top, double height)
{
    // Starts at 1, since no line goes before the first column. With the child at x 10, a position
    // of 100 and a padding of 8, the line is at 106.
    for (int column = 1; column < countOf(child.positions()); ++column) {
        const double left = child.x() + child.positions()[column] - _attributes.paddingH() / 2;
        _style->graphics().fillRect(_attributes.colour(), {left, top + 1, 1, height});
    }
}

bool UIForm::isRowPress(const Event& press) const
{
    if (fellOn(press, this))
        return false;
    if (fellOn(press, _style) || (press.target<UIForm>() && !_insideScroller))
        return true;
    const auto component = press.target<ZorSprite>();
    return component && !component->clickable();
}

int UIForm::rowUnderPointer() const
{
    const Point pointer{mouseX(), mouseY()};
    if (!_style->hitTestPoint(localToGlobal(pointer), true))
        return -1;
    // Searched from the last row up: with tops 0, 36 and 72, a pointer at 50 finds the row at 36.
    // The stored index is returned, since an element without a component has no entry in _groups.
    const auto row = std::find_if(_groups.rbegin(), _groups.rend(), [&](const auto& r) { return r.top < pointer.y; });
    return row == _groups.rend() ? -1 : row->index;
}

void UIForm::groupClicked(const Event& press)
{
    if (_press.armed() || !isRowPress(press))
        return;
    const int row = rowUnderPointer();
    if (row < 0 || std::ranges::count(_disable, row) > 0)
        return;
    // Set before the event, so that a listener reads the new row from index().
    _index = row;
    _press.arm({this, &UIForm::resetGroupClicked});
    repaintGroupRows();
    dispatchEvent(_classic ? CLICKED : CLICK_START);
}

void UIForm::resetGroupClicked(const Event& release)
{
    // A release on the form itself does not end the press; the tracker is armed again for the next
    // one.
    if (fellOn(release, this)) {
        _press.arm({this, &UIForm::resetGroupClicked});
        return;
    }
    repaintGroupRows();
    // A classic group has already sent CLICKED at the press.
    if (!_classic)
        dispatchEvent(CLICKED);
    dispatchEvent(CLICKED_END);
}

void UIForm::groupClickCancel()
{
    _press.cancel();
    repaintGroupRows();
    dispatchEvent(CLICK_CANCEL);
}

}  // namespace zorcomponents

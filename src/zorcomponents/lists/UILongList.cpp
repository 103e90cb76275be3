/*
 * Builds rows only as they are needed, over the row builders of the base list. New data builds one
 * screenful and paints the backgrounds of all further rows at a fixed pitch; after that
 * sliderMoved works out which rows are in view and adds those missing. With recycling on, rows out
 * of view are gathered first and handed out by newLabel and newRow in place of new ones.
 */
#include "zorcomponents/lists/UILongList.h"

#include "base/Number.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/forms/UIForm.h"

#include <algorithm>
#include <cmath>

namespace zorcomponents {

namespace {

template <class Cell>
Ref<Cell> takeLast(std::vector<Ref<Cell>>& cells)
{
    // The vector must not be empty; both callers test that first.
    auto cell = cells.back();
    cells.pop_back();
    return cell;
}

}  // namespace

void UILongList::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // Read first, so that it already holds during whatever the base construct sets off.
    _recycle = xml.isTrue("recycle");
    UIList::construct(screen, xml, attributes);
}

void UILongList::filteredData(const Value& value)
{
    // Keeps sliderMoved idle while the base changes the rows. The reuse lists are emptied as well,
    // since they would hold on to rows of the old data.
    _lazy = false;
    _lastStartIndex = -1;
    _recycleList.clear();
    _recycleLabel.clear();
    UIList::filteredData(value);
    _lazy = true;
    // A list that is already scrolled shows rows beyond the first screenful, so they are added at
    // once.
    if (sliderY() < 0)
        sliderMoved();
}

void UILongList::layout(const Attributes& attributes)
{
    // A taller view can need more rows although the first one is unchanged, so the early return in
    // sliderMoved must not apply.
    _lastStartIndex = -1;
    UIList::layout(attributes);
    sliderMoved();
}

void UILongList::simpleRenderers(const Value& value, std::optional<double> position)
{
    const double gap = 2 * _attributes.paddingV();
    buildFirstScreen(value, position.value_or(gap), gap, std::bind_front(&UILongList::labelCell, this));
}

void UILongList::customRenderers(const Value& value, std::optional<double> position)
{
    const double gap = _attributes.paddingV();
    buildFirstScreen(value, position.value_or(gap), gap, std::bind_front(&UILongList::customCell, this));
}

void UILongList::buildFirstScreen(const Value& value, double y, double gap, const RowBuilder& build)
{
    // The first row is built even if it does not fit, as the pitch is measured on built rows.
    for (_count = 0; _count < value.size() && (_count == 0 || y <= _attributes.height); ++_count) {
        y += build(value[_count], y)->height() + gap;
        drawCell(y, _count, value[_count]);
        y += gap;
    }
    // Only a negative pitch is replaced, so later data keeps the one found first. A lower edge of
    // 405 with _top 0 and 10 rows gives 40.
    if (_cellHeight < 0 && _count > 0)
        _cellHeight = toInt32((_slider->getBounds(_slider).bottom() - _top) / _count);
    // The remaining rows get their fills and separators now, without cells; buildMissing therefore
    // draws none.
    for (int i = _count; i < value.size(); ++i)
        drawCell((i + 1.0) * _cellHeight + _top, i, value[i]);
}

void UILongList::sliderMoved()
{
    if (!_lazy || _cellHeight <= 0 || _destroyed)
        return;
    // Scrolled to 410 with a pitch of 40 and _top 0, the first row is 10. Pulling down past the
    // top would give a negative index, hence the lower bound.
    const int first = std::max(0, toInt32(std::floor((scrollPositionY() - _top) / _cellHeight)));
    if (first == _lastStartIndex)
        return;
    _lastStartIndex = first;

    // A height of 400 at that pitch gives ceil(10.5), so 11 rows: one more than fit whole, as the
    // first may be cut off.
    const int end = toInt32(std::min<double>(first + std::ceil(_height / _cellHeight + 0.5), rowCount()));
    if (_recycle)
        setRecycleList(first, end);
    if (_simple)
        lazySimpleRenderers(_filteredData, first, end);
    else
        lazyCustomRenderers(_filteredData, first, end);
}

void UILongList::lazySimpleRenderers(const Value& value, int startIndex, int endIndex)
{
    const double gap = 2 * _attributes.paddingV();
    buildMissing(value, startIndex, endIndex, gap, std::bind_front(&UILongList::labelCell, this));
}

void UILongList::lazyCustomRenderers(const Value& value, int startIndex, int endIndex)
{
    const double gap = _attributes.paddingV();
    buildMissing(value, startIndex, endIndex, gap, std::bind_front(&UILongList::customCell, this));
}

void UILongList::buildMissing(const Value& value, int startIndex, int endIndex, double gap, const RowBuilder& build)
{
    // The loop borrows _count, because the builders name rows by it. Afterwards it returns to the
    // furthest row reached: after 21, a look back at rows 0 to 10 leaves 21.
    const int reached = std::max(_count, endIndex);
    changingRows([&] {
        for (_count = startIndex; _count < endIndex; ++_count) {
            if (!rowCell(_count))
                build(value[_count], static_cast<double>(_count) * _cellHeight + gap + _top);
        }
    });
    _count = reached;
}

bool UILongList::offScreen(const DisplayObject* cell) const
{
    // The slider's offset is negative when scrolled: a cell at 400, 30 high, under an offset of
    // -450 ends at -20 and is out of view.
    const double top = cell->y() + sliderY();
    return top + cell->height() < 0 || top > _height;
}

void UILongList::setRecycleList(int startIndex, int endIndex)
{
    std::vector<const DisplayObject*> needed;
    for (int i = startIndex; i < endIndex; ++i)
        needed.push_back(rowCell(i));

    // Leftovers from the last move may be in view again, so the lists are gathered anew.
    _recycleList.clear();
    _recycleLabel.clear();
    for (const auto& child : _slider->children()) {
        if (!offScreen(child) || std::ranges::find(needed, child.get()) != needed.end())
            continue;
        if (auto label = child.as<UILabel>(); label && _simple)
            _recycleLabel.push_back(label);
        else if (auto form = child.as<UIForm>())
            _recycleList.push_back(form);
    }
}

Ref<UILabel> UILongList::newLabel()
{
    if (_recycleLabel.empty())
        return UIList::newLabel();

    // A label carries on in the format of its last markup, which was another row's.
    auto label = takeLast(_recycleLabel);
    // Starting from a fresh field's format also resets what FORMAT does not set.
    label->defaultTextFormat(make<TextField>()->defaultTextFormat().with(FORMAT));
    return label;
}

Ref<DisplayObject> UILongList::newRow(const Xml& rendererXML)
{
    // customCell then moves, renames and refills a reused form like a new one.
    return _recycleList.empty() ? UIList::newRow(rendererXML) : Ref<DisplayObject>(takeLast(_recycleList));
}

}  // namespace zorcomponents

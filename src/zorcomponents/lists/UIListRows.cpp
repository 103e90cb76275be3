/*
 * Builds, names, refills and stacks the rows of a list. Each row is a child of the slider, found
 * again by a name made from its index, and _count is the index that the cell builders give to the
 * next row. buildRows goes through simpleRenderers for plain labels or customRenderers for rows
 * made from a renderer, and both draw a row's background once its height is known. setData writes
 * into rows that exist, and layoutRows fits them to a new size.
 */
#include "zorcomponents/lists/UIList.h"

#include "base/Markup.h"
#include "base/Number.h"
#include "zorcomponents/controls/UISearch.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/lists/UIRefresh.h"

#include <cmath>
#include <utility>

namespace zorcomponents {

std::string UIList::rowName(int index) const
{
    return "label_" + std::to_string(index) + _suffix;
}

Ref<DisplayObject> UIList::rowCell(int index) const
{
    return named(rowName(index));
}

void UIList::nameChild(DisplayObject* child, std::string_view name)
{
    // A reused row gives up its old name, or a lookup of the old index would still find it. The
    // entry stays if another child has taken that name since.
    if (named(child->name()) == child)
        _named.erase(child->name());
    child->name(name);
    _named[child->name()] = child;
}

Ref<DisplayObject> UIList::named(std::string_view name) const
{
    const auto found = _named.find(std::string(name));
    // The map does not keep rows alive: one that is gone reads as null, just like a name never
    // given.
    return found == _named.end() ? Ref<DisplayObject>() : found->second.lock();
}

void UIList::changingRows(const std::function<void()>& change)
{
    // Puts the former value back even if the change throws, and a nested call leaves the flag set
    // for the outer one.
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{_changingRows, std::exchange(_changingRows, true)};
    change();
}

void UIList::clearCells()
{
    // Runs from the front of the display list backwards, so removals do not shift the indices
    // still to come. It stops at the first of the highlight, search and refresh components, so
    // rows have to lie in front of them to be removed.
    for (int i = _slider->numChildren() - 1; i >= 0; --i) {
        auto child = _slider->getChildAt(i);
        if (child == _highlight.get() || child == _search.get() || child == _refresh.get())
            break;
        destroyComponent(child);
        _slider->removeChildAt(i);
    }
    _named.clear();
    _cell = _row = nullptr;
    _count = 0;
}

void UIList::buildRows(const Value& value)
{
    initDraw();
    changingRows([&] {
        if (_simple)
            simpleRenderers(value, _cellTop + 2 * _attributes.paddingV());
        else
            customRenderers(value, _cellTop + _attributes.paddingV());
    });
}

void UIList::simpleRenderers(const Value& value, std::optional<double> position)
{
    // With paddingV 5 and labels 20 high, the first label stands 10 below the top, its separator
    // at 40 and the next label at 50, which makes a pitch of 40.
    const double gap = 2 * _attributes.paddingV();
    double y = position.value_or(gap);
    _count = 0;
    for (const Value& record : value.items()) {
        const double height = std::ceil(labelCell(record, y)->height());
        y += height + gap;
        drawCell(y, _count, record);
        y += gap;
        _cellHeight = toInt32(height + 2 * gap);
        // Raised last, since labelCell names the row by _count and drawCell picks its stripe by
        // it.
        ++_count;
    }
}

void UIList::customRenderers(const Value& value, std::optional<double> position)
{
    const double gap = _attributes.paddingV();
    double y = position.value_or(gap);
    _count = 0;
    for (const Value& record : value.items()) {
        // Rounded up so that separators stay on whole pixels when the start is whole: a cell of
        // 30.4 with a gap of 5 moves y on by 36.
        y += std::ceil(customCell(record, y)->height() + gap);
        drawCell(y, _count, record);
        y += gap;
        ++_count;
    }
}

Ref<UILabel> UIList::newLabel()
{
    return make<UILabel>(_slider, _attributes.paddingH(), 0, "", FORMAT);
}

Ref<UILabel> UIList::labelCell(const Value& record, double position)
{
    auto label = newLabel();
    label->y(position);
    nameChild(label, rowName(_count));
    showLabelText(*label, labelOf(record));

    _textAlign = _attributes.textAlign();
    if (_textAlign) {
        label->setTextFormat({.align = _textAlign});
        label->defaultTextFormat({.align = _textAlign});
    }
    keepOnOneLine(*label);
    return label;
}

std::string UIList::labelOf(const Value& record) const
{
    return (record.isRecord() ? record[_labelField] : record).text();
}

void UIList::showLabelText(UILabel& label, const std::string& text) const
{
    if (isMarkup(text)) {
        label.xmlText(text);
    } else if (_font) {
        // Works on a copy, so that the text of one row does not pile up in the shared _font. As a
        // text node, characters such as < are not read as tags.
        Xml styled = _font.copy();
        if (!text.empty())
            styled.append(Xml::textNode(text));
        label.htmlText(styled.markup());
    } else {
        label.text(text);
    }
}

/// As high as its text, and as wide as the row.
void UIList::keepOnOneLine(UILabel& label) const
{
    // The first mode fits the box to the text, the second freezes it. Only then can the width be
    // set without the text deciding it again; the height just found remains.
    label.autoSize(TextField::AutoSize::LEFT);
    label.autoSize(TextField::AutoSize::NONE);
    label.width(cellWidth() - 2 * _attributes.paddingH());
}

Xml UIList::rendererFor(const Value& record)
{
    // A record can bring its own renderer as an element; anything else under that key falls back
    // to the list's.
    const Value own = record["$renderer"];
    return own.isElement() ? own.element() : _renderer;
}

Ref<DisplayObject> UIList::newRow(const Xml& rendererXML)
{
    // The container builder gets a copy, which keeps its changes out of the attributes shared by
    // all rows.
    Attributes cell = _rendererAttributes.copy();
    if (auto component = UI::isForm(rendererXML.name()) ? nullptr : UI::containers(_slider, rendererXML, cell)) {
        _slider->addChild(component);  // Scrollers and page stacks put themselves at the back.
        return component;
    }
    return UI::createForm(_slider, rendererXML, _rendererAttributes, true);
}

Ref<DisplayObject> UIList::customCell(const Value& record, double position)
{
    // Also kept in _cell, where drawLines looks for the columns when this row is drawn.
    auto cell = _cell = newRow(rendererFor(record));
    cell->moveTo(_cellRendererLeft + _attributes.paddingH(), std::ceil(position));
    // Pointer events then report the row itself and not a part inside it.
    if (auto container = cell.as<Sprite>())
        container->mouseChildren(false);
    nameChild(cell, rowName(_count));
    fillInValues(cell, record);
    return cell;
}

void UIList::fillInValues(DisplayObject* cell, const Value& record)
{
    auto container = as<IContainerUI>(cell);
    const auto fill = [&](const std::string& id, const Value& value) {
        // A cell that is no container is itself the only view, so it accepts just the label field
        // and ignores the record's other members.
        if (!container && id != _labelField)
            return;
        auto view = container ? container->findViewById(id) : Ref<DisplayObject>(cell);
        if (auto field = view.as<IFieldUI>())
            field->fillAsIs(value);
    };

    // A plain value has no members, so it goes to the view that bears the label field's name.
    if (!record.isRecord())
        fill(_labelField, record);
    for (const auto& [key, value] : record.members())
        fill(key, value);
}

// Refills existing rows from index on and stops at the first that cannot be refilled. True tells
// the caller that this happened; the rows before it already show their new values.
bool UIList::setData(const Value& value, int index)
{
    bool rowMissing = false;
    changingRows([&] {
        for (int i = 0; i < value.size() && !rowMissing; ++i)
            rowMissing = !refill(rowCell(index + i), value[i]);
    });
    if (_autoLayout)
        doLayout();
    return rowMissing;
}

bool UIList::refill(DisplayObject* cell, const Value& record)
{
    if (as<IContainerUI>(cell)) {
        fillInValues(cell, record);
        return true;
    }
    auto label = as<UILabel>(cell);
    if (!label)
        return false;
    label->xmlText(labelOf(record));
    // New text may have another height, so the label is measured again.
    if (_simple)
        keepOnOneLine(*label);
    return true;
}

void UIList::layoutRows()
{
    fitRendererAttributes();
    if (_autoLayout) {
        autoLayout();
        return;
    }
    // With a fixed pitch the rows keep their y and are only fitted to the new size: labels in a
    // simple list, components in the other kind.
    for (const auto& child : _slider->children()) {
        if (auto label = child.as<UILabel>(); label && _simple)
            keepOnOneLine(*label);
        else if (auto component = child.as<IComponentUI>(); component && !_simple && child != _search.get())
            component->layout(_rendererAttributes);
    }
}

void UIList::autoLayout()
{
    const double gap = _attributes.paddingV();
    double y = _top + gap;
    initDraw();
    for (int i = 0; i < rowCount(); ++i) {
        auto cell = rowCell(i);
        // A row that is not built takes no room and is not drawn.
        if (!cell)
            continue;
        // Laid out before its height is read, because a new width can change the height.
        if (auto component = cell.as<IComponentUI>())
            component->layout(_rendererAttributes);
        cell->y(y);
        y += std::ceil(cell->height() + gap);
        redrawCell(y, i, _filteredData[i]);
        y += gap;
    }
}

}  // namespace zorcomponents

/*
 * Builds the children of a layout element and places them in its rectangle, then places the same
 * children again at a relayout. Both passes walk the child nodes with a fresh Arrangement, which
 * gives out a cell, takes in the child's size and moves on to the next element. parseBlock stores
 * the children by node number and placeChildren finds them by the same number, so _xml and
 * _children have to change together. _given keeps the container's rectangle, while _attributes is
 * the working copy with its insets.
 */
#include "zorcomponents/forms/UIForm.h"

#include "base/Number.h"
#include "base/Text.h"
#include "platform/input/InputEvents.h"
#include "zorcomponents/binding/Model.h"
#include "zorcomponents/controls/UIImageLoader.h"
#include "zorcomponents/engine/ClassTable.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/Arrangement.h"

#include <algorithm>

namespace zorcomponents {

namespace {

/// Even an empty form has this much of a drawing, at its origin.
constexpr Rect ORIGIN_MARK{0, 0, 2, 2};

/// Applies `width` and `height`, and then a `size` such as "P300X200C".
void widthAndHeight(const Xml& xml, Attributes& attributes)
{
    attributes.width = numberAttribute(xml, "width", attributes.width);
    attributes.height = numberAttribute(xml, "height", attributes.height);

    // The size has the last word over width and height. "P300X200C" splits into "P300" and "200C":
    // the orientation letter is skipped, which gives 300, and the leading digits of the second
    // part give 200. Without the final C, or with other than two parts, it is ignored.
    const std::string size = toUpper(xml.attribute("size"));
    const auto sides = split(size, "X");
    if (!size.ends_with('C') || sides.size() != 2)
        return;
    const bool hasOrientation = size.starts_with('L') || size.starts_with('P');
    attributes.width = leadingNumber(substring(sides[0], hasOrientation ? 1 : 0));
    attributes.height = leadingNumber(sides[1]);
}

}  // namespace

void UIForm::construct(Sprite* screen, const Xml& xml, const Attributes& attributes, bool row, bool inGroup)
{
    _given = attributes;
    _localName = indexOf(xml.name(), "Horizontal") > 0 ? Arrangement::HORIZONTAL : xml.name();
    _inGroup = inGroup;
    _row = row || (inGroup && (_localName == Arrangement::HORIZONTAL || _localName == Arrangement::COLUMNS));
    readOptions(xml);
    // Comes before the build, because the group's rows are painted on the layer made here.
    if (_localName == "group" || _localName == "clickableGroup")
        becomeGroup(_localName == "clickableGroup");

    ZorMasking::construct(screen, xml, attributes);
    applyBorder(isSwitchedOn(xml, "border"));
    if (!_lazyRender)
        build();
    // Drawn after the build, since a background without colours clears the graphics.
    graphics().fillRect(Colour::BLACK, ORIGIN_MARK, 0);

    if (xml.child("model") || xml.child("sendModel"))
        _model = UI::ModelClass(this, xml.child("model"), xml.child("sendModel"));
    _autoLayout = _localName != "scrollVertical" && isSwitchedOn(xml, "autoLayout");
    if (_autoLayout)
        addEventListener(UIImageLoader::LOADED, this, &UIForm::doLayoutHandler);
}

void UIForm::readOptions(const Xml& xml)
{
    _classic = xml.isTrue("classic");
    _pickerHeight = numberAttribute(xml, "pickerHeight", _pickerHeight);
    _cursorHeight = numberAttribute(xml, "cursorHeight", _cursorHeight);
    _padding = numberAttribute(xml, "pickerPadding", UI::PADDING);
    _lazyRender = xml.isTrue("lazyRender");
    // Kept apart from _lazyRender, which turns false once the form is built.
    _recycle = _lazyRender && xml.isTrue("recycle");
}

// A group takes the inset at each call, so the rectangle must be fresh from ZorMasking, or the
// insets would add up. If UI::PADDING were 10 and the vertical padding 6, y would become 13 and a
// height of 100 would become 74, leaving 13 above and below.
void UIForm::applyBorder(bool wanted)
{
    if (!_style && (!wanted || _attributes.hasBorder()))
        return;
    _attributes.x += UI::PADDING;
    _attributes.y = UI::PADDING + _attributes.paddingV() / 2;
    _attributes.width -= 2 * UI::PADDING;
    _attributes.height -= 2 * UI::PADDING + _attributes.paddingV();
    _attributes.hasBorder(true);
}

void UIForm::build()
{
    parseBlock(_xml, _attributes, _localName, _row);
}

Ref<DisplayObject> UIForm::parseBlock(const Xml& xml, Attributes& attributes, std::string_view mode, bool row)
{
    attributes.parse(xml);
    widthAndHeight(xml, attributes);
    _mode = Arrangement::modeOf(xml, mode);
    clearGroupRows();

    const auto nodes = xml.children();
    _children.assign(nodes.size(), nullptr);
    Arrangement arrangement(xml, attributes, _mode);
    Ref<DisplayObject> last;
    for (int node = 0; node < countOf(nodes); ++node) {
        const Xml& element = nodes[node];
        if (!Arrangement::isLaidOut(element))
            continue;
        Attributes cell = arrangement.cell(element);
        if (const auto child = buildChild(element, cell)) {
            last = _children.at(node) = child;
            placeNewChild(child, element, cell, row);
            finishChild(child, element, arrangement);
        }
        // An element that built nothing still counts, so the row numbers of a group follow the
        // elements, not the components.
        arrangement.next();
    }

    // A row's height is known once its children exist, so they are placed a second time.
    // placeChildren also records the positions that a group needs for its lines, and calls
    // decorate itself.
    if (row)
        placeChildren();
    else
        decorate();
    return last;
}

// The order decides: containers are tried first, then forms, pickers and last a class for the tag.
// A form gets its cell at the origin, because the offset is applied to the form as a whole
// afterwards.
Ref<DisplayObject> UIForm::buildChild(const Xml& element, Attributes& cell)
{
    if (auto component = UI::containers(this, element, cell))
        return component;
    if (UI::isForm(element.name()))
        return UI::createForm(this, element, cell.copyAtOrigin(), _row, _inGroup);
    if (element.name() == "picker")
        return buildPicker(element, cell);
    return otherCommands(element, cell);
}

Ref<DisplayObject> UIForm::otherCommands(const Xml& xml, const Attributes& cell)
{
    auto object = ClassTable::build(*this, xml);
    if (!object)
        trace("The layout tag <" + xml.name() + "> names no component and no class");
    else if (cell.fillH())
        object->width(cell.widthH());
    return object;
}

void UIForm::placeNewChild(DisplayObject* child, const Xml& element, const Attributes& cell, bool row) const
{
    // Has to happen before finishChild, which asks whether the child takes room.
    if (const auto component = as<ZorSprite>(child); component && element.isFalse("includeInLayout"))
        component->includeInLayout(false);
    if (row)
        cell.initPosition(child);
    else
        cell.position(child, _inGroup);
    if (!cell.visible())
        showComponent(child, false);
}

void UIForm::finishChild(DisplayObject* child, const Xml& element, Arrangement& arrangement)
{
    // The row comes first: its top is read from the arrangement's position, which advance() moves
    // on.
    if (_style)
        addGroupRow(child, element, arrangement);
    if (included(child))
        arrangement.advance(*child, element);
}

bool UIForm::included(const DisplayObject* child)
{
    const auto* component = dynamic_cast<const ZorSprite*>(child);
    return !component || component->includeInLayout();
}

void UIForm::layout(const Attributes& attributes)
{
    _given = attributes;
    ZorMasking::layout(_given.copy(_xml));
    applyBorder(_xml.isTrue("border"));
    if (_lazyRender)
        return;
    // Read after the inset, so a width or height in the element is not reduced by the border.
    widthAndHeight(_xml, _attributes);
    placeChildren();
}

void UIForm::doLayout()
{
    // layout() assigns its argument to _given, so it is handed a copy.
    layout(Attributes(_given));
}

void UIForm::doLayoutHandler(const Event& event)
{
    // A cached picture is announced while a lazy form is still building.
    if (!_lazyRender)
        doLayout();
    // Keeps forms further out from laying out again for the same picture.
    event.stopPropagation();
}

void UIForm::placeChildren()
{
    // Measured before the arrangement is made, so that the cells are based on the row's real
    // height.
    if (_row)
        _attributes.height = height();
    clearGroupRows();
    _positions.clear();

    const auto nodes = _xml.children();
    Arrangement arrangement(_xml, _attributes, _mode);
    for (int node = 0; node < countOf(nodes); ++node) {
        const Xml& element = nodes[node];
        if (!Arrangement::isLaidOut(element))
            continue;
        // A child that has been taken out of the display is skipped, but its element still counts.
        if (const auto child = elementOr(_children, node); child && child->parent()) {
            layoutChild(child, element, arrangement.cell(element));
            finishChild(child, element, arrangement);
            _positions.push_back(child->x());
        }
        arrangement.next();
    }
    decorate();
}

void UIForm::layoutChild(DisplayObject* child, const Xml& element, const Attributes& cell) const
{
    const auto component = as<IComponentUI>(child);
    if (UI::isContainer(element.name()) || element.name() == "picker") {
        if (component)
            component->layout(cell);
        child->moveTo(cell.x, cell.y);
    } else if (component) {
        component->layout(UI::isForm(element.name()) ? cell.copyAtOrigin() : cell);
    } else if (cell.fillH()) {
        child->width(cell.widthH());
    }
    cell.position(child, _inGroup && !_row);
}

void UIForm::decorate()
{
    // The panel is sized by the children, so they must be in place by now. A group paints its rows
    // on a layer of its own instead.
    if (_hasPickers && _mode == Arrangement::COLUMNS)
        pickerBackground(_attributes);
    else if (!_inGroup && !_row && !base::contains(_localName, "scroll"))
        drawBackground();
}

void UIForm::drawBackground(const std::optional<Colours>& colours)
{
    const Colours& fill = colours ? *colours : _attributes.backgroundColours();
    const Rect& area = _attributes;
    const double margin = _attributes.hasBorder() ? UI::PADDING : 0;
    // At x 0 the height is measured down to the bottom edge: y 20 and height 100 give 120 + 10 =
    // 130. Elsewhere the inset is added back on both sides: width 80 with a margin of 10 gives
    // 100.
    if (fill.empty())
        graphics().clear();
    else if (area.x == 0)
        UI::drawBackgroundColour(fill, area.width, area.bottom() + TWEAK, this, margin);
    else
        UI::drawBackgroundColour(fill, area.width + 2 * margin, area.height + 2 * margin + TWEAK, this);
}

void UIForm::xml(const Xml& value)
{
    // The value becomes a child of a new form element, so its attributes belong to that child and
    // not to this form.
    const Xml form = Xml::element("form").append(value);
    clear();
    reset();
    _xml = form;
    if (!_lazyRender)
        build();
}

void UIForm::reset()
{
    _mode.clear();
    _height = -1;
    _index = -1;
    _positions.clear();
    _disable.clear();
}

void UIForm::includeComponent(std::string_view id, bool state)
{
    if (const auto component = findViewById<ZorSprite>(id)) {
        component->includeInLayout(state);
        component->isVisible(state);
    }
    doLayout();
}

void UIForm::isVisible(bool value)
{
    if (value && _lazyRender) {
        build();
        _lazyRender = false;
        dispatchEvent(LOADED);
    } else if (!value && _recycle) {
        // The flag is set again, so that the next showing builds the children anew from _xml.
        clear();
        _lazyRender = true;
        dispatchEvent(UNLOADED);
    }
    visible(value);
}

double UIForm::theWidth() const
{
    if (_pickerBackground)
        return width();
    double right = 0;
    for (const auto& child : children())
        right = std::max(right, child->x() + layoutWidth(child));
    return right;
}

double UIForm::theHeight() const
{
    if (_height > 0)
        return _height;
    // With a panel, _extra is UI::PADDING: if that were 12, children ending at 200 would give 200
    // + 12 - 10 = 202.
    return childrenBottom() + _extra - (_pickerBackground ? TWEAK : 0);
}

double UIForm::childrenBottom() const
{
    double bottom = 0;
    for (const auto& child : children()) {
        if (included(child))
            bottom = std::max(bottom, child->y() + layoutHeight(child));
    }
    return bottom;
}

Ref<DisplayObject> UIForm::findViewById(std::string_view id, int row, int group)
{
    return findAmongChildren(*this, id, row, group);
}

void UIForm::data(const Value& values)
{
    for (const auto& [id, value] : values.members()) {
        if (const auto field = findViewById<IFieldUI>(id))
            field->fill(value);
    }
    if (_autoLayout)
        doLayout();
}

std::vector<Ref<Sprite>> UIForm::pages()
{
    return {Ref<Sprite>(this)};
}

void UIForm::touchCancel()
{
    if (_style)
        groupClickCancel();
    // Runs over a copy, because a cancelled component may cause a rebuild that changes _children.
    for (const auto& child : std::vector(_children)) {
        if (const auto component = child.as<ZorSprite>())
            component->touchCancel();
    }
}

// The press is cancelled first, while its rows still exist. The panel's flag and extra height go
// with the children, or theHeight() would count a panel that is gone. clearGroupRows comes last,
// since it puts the group's layer back if that went with the children.
void UIForm::clear()
{
    _press.cancel();
    destroyChildren(*this);
    _children.clear();
    _hasPickers = _pickerBackground = false;
    _extra = 0;
    clearGroupRows();
}

void UIForm::destructor()
{
    removeEventListener(UIImageLoader::LOADED, this, &UIForm::doLayoutHandler);
    removeEventListener(PointerEvent::DOWN, this, &UIForm::groupClicked);
    UIForm::clear();
}

}  // namespace zorcomponents

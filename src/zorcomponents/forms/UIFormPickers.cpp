/*
 * Builds the pickers of a form and, when they stand in columns, paints one panel around them.
 * buildPicker sets the flag by which decorate() chooses the panel over the plain background.
 * pickerBackground runs once the pickers are placed and traces their shapes into each of its three
 * fills.
 */
#include "zorcomponents/forms/UIForm.h"

#include "base/Number.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/Arrangement.h"
#include "zorcomponents/pickers/UIPicker.h"

namespace zorcomponents {

namespace {

constexpr Rgb PANEL_COLOUR = 0x666666;

enum Outline { UPPER_HALF = -1, WHOLE = 0, LOWER_HALF = 1 };

}  // namespace

Ref<DisplayObject> UIForm::buildPicker(const Xml& element, const Attributes& cell)
{
    // In columns, only the outer sides are rounded.
    const auto nodes = element.parent().children();
    const bool inColumns = _mode == Arrangement::COLUMNS;
    _hasPickers = true;
    // For three pickers in columns the two flags are true and false, then both false, then false
    // and true.
    auto picker = make<UIPicker>(this, element, cell, !inColumns || element == nodes.front(),
                                 !inColumns || element == nodes.back(), _pickerHeight, _cursorHeight);
    picker->moveTo(cell.x, cell.y);
    return picker;
}

void UIForm::pickerBackground(const Attributes& attributes)
{
    const Colours& colours = attributes.backgroundColours();
    const Rgb colour = elementOr(colours, 0, PANEL_COLOUR);
    // theHeight() would not do here, because it depends on _extra and _pickerBackground, which are
    // set below. For an extent of 200 and a _padding of 10 the panel starts at -10, is 220 high,
    // and half is 109.
    const double extent = childrenBottom();
    const Rect panel = Rect{attributes.x, 0, attributes.width, extent}.inflated(UI::PADDING, _padding);
    const double half = (panel.height - 2) / 2;

    graphics().clear();
    graphics().beginFill(elementOr(colours, 1, colour));
    graphics().drawRect(panel.x, panel.y, panel.width, panel.height);
    // Has to run while this fill is open, before the next one begins.
    cutOuts(WHOLE);

    graphics().beginGradientFill({
        {{Colour::lighten(colour, 128), 1, 0}, {Colour::lighten(colour), 1, 102}, {Colour::darken(colour), 1, 255}},
        {panel.width, extent - TWEAK, GradientBox::DOWNWARD},
    });
    graphics().drawRect(panel.x + 1, panel.y + 1, panel.width - 2, half);
    cutOuts(UPPER_HALF);

    graphics().beginFill(elementOr(colours, 2, Colour::darken(colour, -16)));
    graphics().drawRect(panel.x + 1, panel.y + half, panel.width - 2, half);
    cutOuts(LOWER_HALF);
    graphics().endFill();

    _pickerBackground = true;
    _extra = UI::PADDING;
}

void UIForm::cutOuts(int partial)
{
    for (const auto& child : children()) {
        if (const auto picker = child.as<UIPicker>())
            picker->drawShape(graphics(), picker->x(), picker->y(), partial);
    }
}

}  // namespace zorcomponents

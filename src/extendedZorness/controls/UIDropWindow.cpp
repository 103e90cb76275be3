/*
 * Draws a window's panel, shadow and arrow as one call-out outline. The base class builds and lays
 * out the window, while the overrides here supply the background, which is drawn again whenever
 * the layout or the arrow changes.
 */
#include "extendedZorness/controls/UIDropWindow.h"

#include "base/Number.h"
#include "extendedZorness/controls/CallOutShape.h"
#include "platform/display/Shape.h"

namespace extendedZorness {

namespace {

enum ColourEntry { BODY, BODY_END, LINE, SHADOW };

constexpr int LINE_SHADE = -16;

}  // namespace

void UIDropWindow::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // Read before the base class builds the window, so that a background drawn during that step
    // has its arrow.
    _arrowPosition = numberAttribute(xml, "arrowPosition", 0);
    UIWindow::construct(screen, xml, attributes, numberAttribute(xml, "curve", CURVE), false);
    // The arrow and the shadow reach outside the panel, where a mask would cut them off.
    mask(nullptr);
    if (_iMask)
        removeChild(std::exchange(_iMask, nullptr));
}

void UIDropWindow::layout(const Attributes& attributes)
{
    const Colours& colours = attributes.backgroundColours();
    UIWindow::layout(attributes);
    drawBackground(colours.empty() ? _attributes.backgroundColours() : colours);
}

void UIDropWindow::arrowPosition(double value)
{
    const double furthest = _attributes.width - _curve;
    // With a width of 300 and a curve of 10, -400 becomes -290, while a positive value is kept as
    // it is.
    _arrowPosition = value < 0 && -value > furthest ? -furthest : value;
    drawBackground();
}

void UIDropWindow::drawBackground(const std::optional<Colours>& colours)
{
    const Colours list = colours.value_or(_attributes.backgroundColours());
    const Rect panel = _attributes.inflated(_curve, _curve);
    graphics().clear();
    // Drawn first, so that the panel covers all but the offset edge.
    graphics().fillRoundRect(elementOr(list, SHADOW, SHADOW_COLOUR), panel.translated(SHADOW_OFFSET, SHADOW_OFFSET),
                             2 * _curve, SHADOW_ALPHA);

    _colour = elementOr(list, BODY, FILL_COLOUR);
    if (hasIndex(list, BODY_END))
        graphics().beginGradientFill(Gradient::vertical(_colour, list[BODY_END], height()));
    else
        graphics().beginFill(_colour);
    graphics().lineStyle(OUTLINE, elementOr(list, LINE, Colour::darken(_colour, LINE_SHADE)), 1,
                         Graphics::Joints::ROUND, true);
    traceFrame(panel);
    graphics().endFill();
    graphics().noLine();
}

void UIDropWindow::traceFrame(const Rect& panel)
{
    graphics().moveTo(panel.x, panel.y + _curve);
    // With the panel at 0, 0 the path climbs to the tip at 20, -20 and comes down at 40, 0, in
    // place of the rounded corner.
    if (_arrowPosition == 0) {
        graphics().lineTo(panel.x + ARROW, panel.y - ARROW);
        graphics().lineTo(panel.x + 2 * ARROW, panel.y);
    } else {
        graphics().curveTo(panel.x, panel.y, panel.x + _curve, panel.y);
    }
    traceCallOut(graphics(), panel, _curve, _arrowPosition, ARROW);
}

}  // namespace extendedZorness

#include "zorcomponents/forms/UIWindow.h"

#include "base/Number.h"
#include "platform/display/Shape.h"

namespace zorcomponents {

namespace {

constexpr int GLOSS_LIGHT = 64;

void tracePanel(Graphics& graphics, const Rect& panel, double curve)
{
    graphics.drawRoundRect(panel.x, panel.y, panel.width, panel.height, curve);
}

}  // namespace

void UIWindow::construct(Sprite* screen, const Xml& xml, const Attributes& attributes, double curve, bool centre)
{
    _centred = centre;
    if (curve >= 0)
        _curve = curve;
    UIForm::construct(screen, xml, attributes);
    if (!xml.isTrue("alt") && !_attributes.style7()) {
        _iMask = addNew<Shape>();
        mask(_iMask);
    }
    drawBackground();
}

void UIWindow::resize(double width, double height)
{
    _xml.set("width", numberText(width)).set("height", numberText(height));
    doLayout();
}

Rect UIWindow::panel() const
{
    return _attributes.inflated(_curve, _curve);
}

void UIWindow::drawBackground(const std::optional<Colours>& colours)
{
    const Colours list = colours.value_or(_attributes.backgroundColours());
    graphics().clear();
    if (_iMask)
        drawMask();
    if (!_attributes.style7()) {
        graphics().fillRoundRect(elementOr(list, 3, SHADOW_COLOUR), panel().translated(SHADOW_OFFSET, SHADOW_OFFSET),
                                 _curve, SHADOW_ALPHA);
    }
    drawBody(list);
    if (_iMask)
        drawGloss();
    _lineColour = elementOr(list, 2, _lineColour);
    if (!_attributes.style7())
        drawOutline();
}

void UIWindow::drawMask()
{
    // Replacing the content takes the mask out with the other children.
    if (!_iMask->parent())
        addChild(_iMask);
    _iMask->graphics().clear();
    _iMask->graphics().fillRoundRect(Colour::BLACK, panel(), _curve);
}

void UIWindow::drawBody(const Colours& colours)
{
    _colour = elementOr(colours, 0, _attributes.style7() ? FILL_COLOUR7 : FILL_COLOUR);
    if (colours.size() > 1)
        graphics().beginGradientFill(Gradient::vertical(colours[0], colours[1], height()));
    else
        graphics().beginFill(_colour);
    tracePanel(graphics(), panel(), _curve);
    graphics().endFill();
}

void UIWindow::drawGloss()
{
    const double half = _attributes.width / 2;
    const Rect gloss{-half, OVERLAP - half, 4 * half, half};
    graphics().beginGradientFill({
        .stops = {{Colour::lighten(_colour, GLOSS_LIGHT), 1, 0}, {_colour, 1, 255}},
        .box = {gloss.width, gloss.height + OVERLAP, 0, gloss.x, gloss.y},
        .kind = Gradient::Kind::RADIAL,
    });
    graphics().drawEllipse(gloss.x, gloss.y, gloss.width, gloss.height);
    graphics().endFill();
}

void UIWindow::drawOutline()
{
    // The mask cuts off the outer half of the line.
    graphics().lineStyle(_iMask ? 2 * OUTLINE : OUTLINE, _lineColour);
    tracePanel(graphics(), panel(), _curve);
    graphics().noLine();
}

}  // namespace zorcomponents

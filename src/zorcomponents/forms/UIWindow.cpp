/*
 * Draws a form as a rounded window and keeps up to two buttons along its bottom. drawBackground
 * paints from back to front: shadow, body, gloss, outline and button bar. It runs again when a
 * button's text changes, so it first clears the former drawing. drawBody sets the _colour that the
 * gloss starts from, and _lineColour is settled before the outline and the bar use it.
 */
#include "zorcomponents/forms/UIWindow.h"

#include "base/Number.h"
#include "platform/display/Shape.h"
#include "zorcomponents/pages/UIBackButton.h"

namespace zorcomponents {

namespace {

constexpr int GLOSS_LIGHT = 64;

/// How far the buttons' tops lie above the bottom of the content.
constexpr double BUTTON_RISE = 30;

void tracePanel(Graphics& graphics, const Rect& panel, double curve)
{
    graphics.drawRoundRect(panel.x, panel.y, panel.width, panel.height, curve);
}

}  // namespace

void UIWindow::construct(Sprite* screen, const Xml& xml, const Attributes& attributes, double curve, bool centre)
{
    _centred = centre;
    // Set before the form is built, because building can already draw the panel.
    if (curve >= 0)
        _curve = curve;
    UIForm::construct(screen, xml, attributes);
    if (!xml.isTrue("alt") && !_attributes.style7()) {
        _iMask = addNew<Shape>();
        mask(_iMask);
    }
    if (xml.has("leftButton"))
        leftButtonText(xml.attribute("leftButton"));
    if (xml.has("rightButton"))
        rightButtonText(xml.attribute("rightButton"));
    // The mask is created after the build and stays empty until this drawing, even in a window
    // without buttons.
    drawBackground();
}

std::string UIWindow::leftButtonText() const
{
    return _leftButton ? _leftButton->text() : "";
}

void UIWindow::leftButtonText(std::string_view value)
{
    buttonText(_leftButton, value);
}

std::string UIWindow::rightButtonText() const
{
    return _rightButton ? _rightButton->text() : "";
}

void UIWindow::rightButtonText(std::string_view value)
{
    buttonText(_rightButton, value);
}

void UIWindow::buttonText(Ref<UIBackButton>& button, std::string_view text)
{
    if (button)
        button->text(text);
    else
        button = make<UIBackButton>(this, 0, 0, text, Colour::BLACK, /*forward=*/false, /*classic=*/false,
                                    /*arrow=*/false);
    // Set before the redraw, because the button bar depends on which buttons are visible.
    button->visible(!text.empty());
    placeButtons();
    drawBackground();
}

void UIWindow::placeButtons()
{
    // With width 300 and curve 32 both buttons are 182 wide: the left one runs from -32 to 150,
    // the right one from 150 to 332, the edge of the panel.
    const double middle = _attributes.width / 2;
    for (const auto& [button, left] : {std::pair(_leftButton, -_curve), std::pair(_rightButton, middle)}) {
        if (!button)
            continue;
        if (!button->parent())
            addChild(button);
        button->moveTo(left, _attributes.height - BUTTON_RISE);
        button->fixwidth(middle + _curve);
    }
}

void UIWindow::resize(double width, double height)
{
    // The layout reads the size from the element again, so a change to _attributes alone would be
    // lost.
    _xml.set("width", numberText(width)).set("height", numberText(height));
    doLayout();
}

Rect UIWindow::panel() const
{
    // At the origin, 300 by 200 with a curve of 32 gives a panel at -32, -32 of 364 by 264.
    return _attributes.inflated(_curve, _curve);
}

void UIWindow::drawBackground(const std::optional<Colours>& colours)
{
    const Colours list = colours.value_or(_attributes.backgroundColours());
    graphics().clear();
    if (_iMask)
        _iMask->graphics().clear();
    placeButtons();
    if (!_attributes.style7()) {
        graphics().fillRoundRect(elementOr(list, 3, SHADOW_COLOUR), panel().translated(SHADOW_OFFSET, SHADOW_OFFSET),
                                 _curve, SHADOW_ALPHA);
    }
    drawBody(list);
    if (_iMask) {
        drawMask();
        drawGloss();
    }
    // A line colour once given stays when a later list has none, while the fill falls back to its
    // default.
    _lineColour = elementOr(list, 2, _lineColour);
    if (!_attributes.style7())
        drawOutline();
    drawButtonBar();
}

void UIWindow::drawMask()
{
    // Replacing the content takes the mask out with the other children.
    if (!_iMask->parent())
        addChild(_iMask);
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
    // For a width of 300 the ellipse runs from -150 to 450 and from -126 down to 24, so its lowest
    // point lies OVERLAP below the top of the content. It is wider than the panel and relies on
    // the mask to cut it off.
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
    // Without this the fills of the button bar would be outlined too.
    graphics().noLine();
}

void UIWindow::drawButtonBar()
{
    const bool left = _leftButton && _leftButton->visible();
    const bool right = _rightButton && _rightButton->visible();
    const double top = _attributes.height - BUTTON_BAR_HEIGHT;
    if (left || right)
        graphics().fillRect(_lineColour, {-_curve, top, panel().width, 1});
    // The divider continues through the curve below the content, to the panel's lower edge.
    if (left && right)
        graphics().fillRect(_lineColour, {_attributes.width / 2, top + 1, 1, BUTTON_BAR_HEIGHT + _curve});
}

}  // namespace zorcomponents

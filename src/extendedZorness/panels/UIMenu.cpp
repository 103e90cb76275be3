/*
 * Builds and paints a caption button whose options come from XML elements or from a list of
 * values. The base menu is constructed first, because the caption and option list it makes are
 * then moved, refilled and scaled. The width is settled last, from the finished caption, and the
 * drawing depends on it.
 */
#include "extendedZorness/panels/UIMenu.h"

#include "extendedZorness/engine/UIe.h"
#include "widgets/menus/MyMenu.h"
#include "widgets/overlay/PrintAt.h"

#include <algorithm>

namespace extendedZorness {

namespace {

constexpr int BORDER_DARKENING = -64;
constexpr int TOP_LIGHTENING = 80;
constexpr int BOTTOM_DARKENING = -32;

std::vector<std::string> optionsOf(const Xml& xml)
{
    std::vector<std::string> labels;
    // An element without a label attribute is listed under its tag, so a "red" element labelled
    // "Warm" and a bare "blue" give "Warm" and "blue".
    for (const Xml& child : xml.elements())
        labels.push_back(child.has("label") ? child.attribute("label") : child.name());
    return labels;
}

}  // namespace

void UIMenu::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _attributes = attributes;
    const Colours& colours = attributes.backgroundColours();
    _colour = colours.empty() ? COLOUR : colours.front();
    MyTextMenu::construct(screen, attributes.x, attributes.y, std::nullopt, xml.attribute("value", "menu"),
                          xml.attribute("hint"), std::nullopt, std::nullopt, true, true);
    txt->x(CAPTION_X);

    if (const Xml items = xml.child("data"))
        xmlData(items);
    if (const Xml font = xml.child("font")) {
        _font = font;
        // Setting the caption to itself sends the text already shown through the font branch.
        text(text());
    }
    if (!isSwitchedOn(xml, "alt")) {
        txt->scaleTo(SCALE);
        mnu->scaleTo(SCALE);
    }
    // Measured after font and scale are applied: a caption 50 wide gives the minimum of 90, one 70
    // wide gives 102.
    _width = attributes.fillH() ? attributes.widthH() : std::max(txt->width() + EXTRA, WIDTH);
    drawComponent();
}

void UIMenu::text(std::string_view value)
{
    if (_font)
        txt->htmlText(UIe::inFont(_font, value));
    else
        MyTextMenu::text(value);
}

void UIMenu::data(const Value& list)
{
    std::vector<std::string> labels;
    for (const Value& item : list.items())
        labels.push_back(item.text());
    options(labels);
}

void UIMenu::xmlData(const Xml& xml)
{
    options(optionsOf(xml));
}

void UIMenu::drawComponent()
{
    const double w = _width;
    const double h = txt->height();
    Graphics& g = graphics();
    g.clear();
    g.fillRoundRect(Colour::darken(_colour, BORDER_DARKENING), {0, 0, w, h}, CURVE);

    // The gradient lies one pixel inside the darker rectangle, which stays visible as the border.
    g.beginGradientFill(Gradient{
        .stops = {{Colour::lighten(_colour, TOP_LIGHTENING), 1, 0},
                  {_colour, 1, 128},
                  {Colour::darken(_colour, BOTTOM_DARKENING), 1, 255}},
        .box = {.width = w - 2, .height = h - 2, .radians = GradientBox::DOWNWARD, .x = 1, .y = 1},
    });
    g.drawRoundRect(1, 1, w - 2, h - 2, CURVE);
    g.endFill();

    g.beginFill(ARROW_COLOUR);
    // With a width of 90 and a height of 30 the corners are (78, 12), (84, 12) and (81, 18).
    g.moveTo(w - 2 * ARROW_SIZE, (h - ARROW_SIZE) / 2);
    g.lineTo(w - ARROW_SIZE, (h - ARROW_SIZE) / 2);
    g.lineTo(w - 1.5 * ARROW_SIZE, (h + ARROW_SIZE) / 2);
    g.endFill();
}

}  // namespace extendedZorness

/*
 * Runs the extended engine on top of `UI`. `create` activates the engine when there is no pointer
 * overlay for the current stage, builds the layout, hooks up the skin blink and raises the overlay
 * last. The overlay, its stage, the blink helper and the flag for registered tags live in one
 * shared `State`. Call-outs and font helpers stand apart from that sequence.
 */
#include "extendedZorness/engine/UIe.h"

#include "base/ClassWide.h"
#include "base/Markup.h"
#include "extendedZorness/controls/UICutCopyPaste.h"
#include "extendedZorness/controls/UIDropWindow.h"
#include "extendedZorness/engine/ExtendedTags.h"
#include "extendedZorness/engine/SkinBlink.h"
#include "extendedZorness/engine/UIPanel.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "widgets/overlay/Cursor.h"
#include "widgets/overlay/HintText.h"

#include <cmath>

namespace extendedZorness {

namespace {

/// Hints are large, and sit above the finger.
constexpr int HINT_SIZE = 30;
constexpr double HINT_LIFT = 64;

struct State {
    /// Empty until the engine is activated. The overlay listens on the stage it was made for.
    Ref<Cursor> cursor;
    // Held weakly, so that remembering the stage does not keep it alive.
    Weak<Stage> cursorStage;
    bool extended = false;
    Ref<SkinBlink> skinBlink = make<SkinBlink>();
};

State& state()
{
    return resettable<State>();
}

Ref<Sprite> showWords(const Xml& data, Point point, double arrowPosition)
{
    UICutCopyPaste::Words words;
    for (const Xml& item : data.elements())
        words.push_back(item.attribute("value", item.name()));

    // The sign of `arrowPosition` picks the side, and its size is the distance from the bar's left
    // edge to the arrow. For a point at (100, 200), both 40 and -40 give x 60; -40 leaves the bar
    // below the point, 40 lifts it above, and 0 places it at the point with no room for an arrow.
    const double arrow = arrowPosition == 0 ? 0 : UICutCopyPaste::ARROW;
    auto bar = make<UICutCopyPaste>(UI::windowLayer(), point.x - std::abs(arrowPosition), point.y + arrow,
                                    arrowPosition, UICutCopyPaste::COLOUR, data.isTrue("alt"), words);
    // The lift needs the bar's height, which is known only once the bar is built.
    if (arrowPosition > 0)
        bar->y(bar->y() - bar->height() - arrow);
    return bar;
}

Ref<Sprite> showWindow(const Xml& layout, Point point, double arrowPosition)
{
    Attributes attributes;
    attributes.parse(layout);
    auto window = make<UIDropWindow>(UI::windowLayer(), layout, attributes);
    const double tip = arrowPosition == 0 ? UIDropWindow::ARROW : arrowPosition;
    // With point x 100, arrow position 40 and curve 10, the window goes to x 70.
    window->moveTo(point.x - tip + window->curve(), point.y + UIDropWindow::ARROW + window->curve());
    return window;
}

}  // namespace

void UIe::activate(Sprite* screen)
{
    FormClass = formFactory<UIPanel>;
    // Runs again for each new stage, but the tags are added only the first time.
    if (!state().extended)
        extend(extendedTags());
    state().extended = true;
    HintText::SIZE = HINT_SIZE;
    Cursor::HINT_Y = HINT_LIFT;
    // The old overlay listens on its former stage, so it is taken off before a new one replaces
    // it.
    if (state().cursor)
        state().cursor->removeFromParent();
    state().cursor = make<Cursor>(screen);
    state().cursorStage = Application::stage();
}

Ref<Sprite> UIe::create(Sprite* screen, const Xml& xml, double width, double height)
{
    if (!state().cursor || state().cursorStage != Application::stage().get())
        activate(screen);
    auto root = UI::create(screen, xml, width, height);
    listListener(root);
    ready(screen);
    return root;
}

void UIe::ready(Sprite* screen)
{
    screen->addChild(state().cursor);
}

Ref<Sprite> UIe::showCallOut(const Xml& xml, double x, double y)
{
    const double arrowPosition = numberAttribute(xml, "arrowPosition", 0);
    return xml.name() == "data" ? showWords(xml, {x, y}, arrowPosition) : showWindow(xml, {x, y}, arrowPosition);
}

void UIe::listListener(DisplayObject* component)
{
    state().skinBlink->watch(component);
}

std::string UIe::inFont(const Xml& font, std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> fontAttributes;
    for (const auto& [name, value] : font.attributes())
        fontAttributes.emplace_back(name, value);
    return Markup().open("font", fontAttributes).text(text).str();
}

TextFormat UIe::toTextFormat(const Xml& formatXML, const TextFormat& format)
{
    const auto sample = make<TextField>();
    sample->defaultTextFormat(format);
    // The field needs a character to carry the format, hence the single space; the base format
    // goes in first so that the tag's attributes override it.
    sample->htmlText(inFont(formatXML, " "));
    return sample->getTextFormat();
}

}  // namespace extendedZorness

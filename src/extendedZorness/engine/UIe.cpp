#include "extendedZorness/engine/UIe.h"

#include "base/Markup.h"
#include "extendedZorness/engine/ExtendedTags.h"
#include "extendedZorness/engine/UIPanel.h"
#include "widgets/overlay/Cursor.h"
#include "widgets/overlay/HintText.h"

namespace extendedZorness {

namespace {

/// Hints are large, and sit above the finger.
constexpr int HINT_SIZE = 30;
constexpr double HINT_LIFT = 64;

struct State {
    /// Empty until the engine is activated.
    Ref<Cursor> cursor;
};

State& state()
{
    return classWide<State>();
}

}  // namespace

void UIe::activate(Sprite* screen)
{
    FormClass = formFactory<UIPanel>;
    extend(extendedTags());
    HintText::SIZE = HINT_SIZE;
    Cursor::HINT_Y = HINT_LIFT;
    state().cursor = make<Cursor>(screen);
}

Ref<Sprite> UIe::create(Sprite* screen, const Xml& xml, double width, double height)
{
    if (!state().cursor)
        activate(screen);
    auto root = UI::create(screen, xml, width, height);
    ready(screen);
    return root;
}

void UIe::ready(Sprite* screen)
{
    screen->addChild(state().cursor);
}

TextFormat UIe::toTextFormat(const Xml& formatXML, const TextFormat& format)
{
    std::vector<std::pair<std::string, std::string>> fontAttributes;
    for (const auto& [name, value] : formatXML.attributes())
        fontAttributes.emplace_back(name, value);

    const auto sample = make<TextField>();
    sample->defaultTextFormat(format);
    sample->htmlText(Markup().open("font", fontAttributes).text(" ").str());
    return sample->getTextFormat();
}

}  // namespace extendedZorness

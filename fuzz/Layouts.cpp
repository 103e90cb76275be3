// Layouts through the engine: built, used a little, painted and cleared.

#include "drive/Monkey.h"
#include "extendedZorness/engine/UIe.h"
#include "fuzz/Target.h"
#include "support/Files.h"

#include <set>

namespace fuzz {

using namespace extendedZorness;

namespace {

struct Screen {
    drive::Driver driver{"<vertical/>"};
    Ref<Sprite> screen = UI::uiLayer()->parent();
};

}  // namespace

std::vector<std::string> seeds()
{
    std::set<std::string> layouts;
    for (const auto& file : std::filesystem::directory_iterator(support::sourceFile("examples")))
        layouts.insert(support::readFile(file));
    return {layouts.begin(), layouts.end()};
}

void run(std::string_view input)
{
    constexpr int GESTURES = 3;

    const Xml layout = Xml::parse(input);
    if (!layout)
        return;

    auto& [driver, screen] = classWide<Screen>();
    driver.resize(360, 640);
    try {
        UIe::create(screen, layout);
    } catch (const Error&) {
        // A layout that names an unknown picture is refused; what was built of it goes.
        return screen->removeChildren();
    }

    drive::Monkey monkey(driver, static_cast<unsigned>(input.size()));
    for (int gesture = 0; gesture < GESTURES; ++gesture)
        monkey.act();
    driver.host().paint();
    UI::clear();
}

}  // namespace fuzz

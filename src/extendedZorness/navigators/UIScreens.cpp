/*
 * Chooses one of several alternative pages by testing each page element's `size` against the
 * screen. The choice is made when the first page is set and again at each layout, where a new
 * result swaps the pages before the base class lays them out. Lookups try the names of the pages
 * first, then search inside the one on show.
 */
#include "extendedZorness/navigators/UIScreens.h"

#include "base/Number.h"
#include "base/Text.h"
#include "zorcomponents/core/Density.h"
#include "zorcomponents/engine/UI.h"

namespace extendedZorness {

namespace {

constexpr int DECIMAL = 10;

/// Whether a rectangle has at least that width ("480"), or that width and height ("480X320").
bool reaches(const Rect& area, std::string_view size)
{
    // A bare `L` or `P` leaves nothing after its letter, so the orientation alone decides.
    if (size.empty())
        return true;
    const auto sides = split(size, "X");
    return area.width >= leadingInteger(sides[0], DECIMAL) &&
           (sides.size() == 1 || area.height >= leadingInteger(sides[1], DECIMAL));
}

}  // namespace

bool UIScreens::useThisOne(std::string_view size)
{
    std::string rule = toUpper(size);
    if (rule.ends_with("DPI"))
        return coversDensity(rule);
    if (rule.ends_with('C'))
        rule.pop_back();

    const Rect& screen = UI::attributes();
    // A square screen passes this test and the one for `P`.
    if (rule.starts_with('L'))
        return screen.width >= screen.height && reaches(screen, rule.substr(1));
    if (rule.starts_with('P'))
        return screen.width <= screen.height && reaches(screen, rule.substr(1));
    return reaches(screen, rule);
}

int UIScreens::whichScreenIndex() const
{
    const auto alternatives = pageElements(_xml);
    // Runs from the end, so with sizes 0, 320 and 480 a screen 400 wide fails index 2 and takes
    // index 1. Index 0 is the fallback and is not tested.
    for (int i = countOf(alternatives) - 1; i > 0; --i) {
        if (useThisOne(alternatives[i].attribute("size")))
            return i;
    }
    return 0;
}

void UIScreens::setInitialPage()
{
    if (!_pages.empty())
        show(whichScreenIndex());
}

void UIScreens::show(int index)
{
    _page = index;
    _thisPage = _pages[index];
    setVisible(_thisPage, true);
}

void UIScreens::layout(const Attributes& attributes)
{
    if (const int chosen = whichScreenIndex(); chosen != _page && hasIndex(_pages, chosen)) {
        // `show` overwrites `_page` and `_thisPage`, so the old page has to be hidden first.
        setVisible(currentPage(), false);
        show(chosen);
        dispatchEvent(SCREEN_CHANGED);
    }
    UIPages::layout(attributes);
}

Ref<DisplayObject> UIScreens::findViewById(std::string_view id, int row, int group)
{
    for (const auto& page : _pages) {
        if (page->name() == id)
            return page;
    }
    const auto shown = currentPage().as<IContainerUI>();
    return shown ? shown->findViewById(id, row, group) : nullptr;
}

void UIScreens::touchCancel()
{
    if (const auto component = componentOf(currentPage()).as<ZorSprite>())
        component->touchCancel();
}

}  // namespace extendedZorness

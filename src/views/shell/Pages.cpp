#include "views/shell/Pages.h"

#include "base/ClassWide.h"
#include "base/Number.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/UI.h"

#include <string>
#include <utility>

namespace views {

namespace {

constexpr int SLIDE_FRAMES = 4;

/// Where the member stands: the mode, and the page and tab page shown or to come.
struct Place {
    std::string mode;
    int page = -1;
    int tabPage = -1;
    bool operator==(const Place&) const = default;
};

struct State {
    Weak<UIPages> pages;
    Weak<UIPages> tabpages;
    Place seen;
    int moves = 0;
};

State& state()
{
    return resettable<State>();
}

void bindTabPages()
{
    state().tabpages = UI::findViewById<UIPages>("tabpages");
}

Place here()
{
    const auto pages = Pages::pages();
    const auto tabs = Pages::tabpages();
    return {SlideOutNavigation::mode(), pages ? pages->pageToCome() : -1, tabs ? tabs->pageToCome() : -1};
}

/// A touch on pages in motion (a tab of the bar that the chat slides over) would act on a page that is going away, and
/// its change would wait for the slide's end: the pages take touches again once they have come to rest.
void holdTouchesWhileSliding(UIPages* pages)
{
    pages->addEventListener(Event::CHANGE, [pages] { pages->mouseChildren(!pages->sliding()); });
    pages->addEventListener(UIPages::COMPLETE, [pages] { pages->mouseChildren(true); });
}

/// The top-level move comes first, because it may be what builds the tab pages.
void showTabPage(int page, std::string_view transition)
{
    Pages::pages()->goToPage(Pages::TABS, transition);
    Pages::goToTabPage(page);
}

}  // namespace

void Pages::construct(Sprite*)
{
    UIPages::STEPS = SLIDE_FRAMES;
    const auto pages = UI::findViewById<UIPages>("pages");
    state().pages = pages;
    holdTouchesWhileSliding(pages.get());
    whenBuilt(TABS, bindTabPages);
    Application::stage()->addEventListener(UIPages::STARTING, noteWhereTheMemberIs);
}

int Pages::moves()
{
    noteWhereTheMemberIs();
    return state().moves;
}

void Pages::noteWhereTheMemberIs()
{
    State& s = state();
    if (Place place = here(); place != s.seen) {
        s.seen = std::move(place);
        ++s.moves;
    }
}

Ref<UIPages> Pages::pages()
{
    return state().pages.lock();
}

Ref<UIPages> Pages::tabpages()
{
    return state().tabpages.lock();
}

bool Pages::showing(int page, int tabPage)
{
    if (pages()->pageToCome() != page)
        return false;
    const auto tabs = tabpages();
    return tabPage < 0 || (tabs && tabs->pageToCome() == tabPage);
}

Ref<UIForm> Pages::page(int number)
{
    return as<UIForm>(elementOr(pages()->pages(), number));
}

Ref<UIForm> Pages::built(int number)
{
    auto form = page(number);
    if (!form->visible()) {
        form->isVisible(true);
        form->visible(false);
    }
    return form;
}

void Pages::whenBuilt(int number, const Handler& handler)
{
    page(number)->addEventListener(UIForm::LOADED, handler);
}

void Pages::goToTabPage(int page, std::string_view transition)
{
    if (const auto stack = tabpages())
        stack->goToPage(page, transition);
}

void Pages::goToDataGrid(std::string_view transition)
{
    showTabPage(DATA_SCREEN, transition);
    SlideOutNavigation::enableTabs(true);
}

void Pages::goToExtraDataGrid(std::string_view transition)
{
    showTabPage(EXTRA_GRID, transition);
}

void Pages::goToLeagueMenu(std::string_view transition)
{
    showTabPage(LEAGUE_LIST, transition);
    SlideOutNavigation::enableTabs(false);
}

void Pages::goToNotLeagueMenu(std::string_view transition)
{
    showTabPage(LEAGUE_LIST, transition);
}

}  // namespace views

#pragma once

#include "base/Handler.h"
#include "base/Ref.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/pages/UIPages.h"

#include <string_view>

namespace views {

/// The numbers of the client's pages and the moves between them. The layout that holds them all is in `PageMap.h`.
class Pages {
public:
    Pages() = delete;

    /// The top-level pages.
    enum Page : int { SIGN_IN, WELCOME, TABS, ADMIN, MESSAGES, FILTERS, TEXT_ENTRY };

    /// The pages above the tab bar.
    enum TabPage : int { LEAGUE_LIST, DATA_SCREEN, EXTRA_GRID };

    /// Precedes the construction of every other screen.
    static void construct(Sprite* screen);

    static Ref<UIPages> pages();

    /// Empty until `TABS` has been shown.
    static Ref<UIPages> tabpages();

    /// Whether the top-level page is the one shown, or being slid to, or asked for during a slide to come at its end,
    /// and under `TABS` the tab page too, when one is named.
    static bool showing(int page, int tabPage = -1);

    /// How many times the member has gone to another page of either stack, or the shell to another mode. A reply that
    /// would open a page over where it was asked for compares it with the count taken once the ask, with the moves
    /// that the ask makes itself, was under way: a member who went away and came back meanwhile has moved on.
    static int moves();

    /// Counts a move when the member stands elsewhere than at the last count: the shell calls it as its mode changes,
    /// and the stacks as they start a change.
    static void noteWhereTheMemberIs();

    /// The form of a top-level page. It holds no controls until the page is first shown.
    static Ref<UIForm> page(int number);

    /// The same with its controls, which are built now if need be. The page stays as hidden or shown as it was.
    static Ref<UIForm> built(int number);

    /// Calls the handler when the page is first shown, after those that were registered before it.
    static void whenBuilt(int number, const Handler& handler);

    /// Does nothing until `TABS` has been shown.
    static void goToTabPage(int page, std::string_view transition = "");

    // These go to `TABS` with the transition, and then to a tab page at once.

    /// Also enables the league's tabs.
    static void goToDataGrid(std::string_view transition = "");
    static void goToExtraDataGrid(std::string_view transition = "");

    /// Also disables the league's tabs.
    static void goToLeagueMenu(std::string_view transition = "");

    /// The league list's page, for a screen that borrows the list: the tabs stay as they are.
    static void goToNotLeagueMenu(std::string_view transition = "");
};

}  // namespace views

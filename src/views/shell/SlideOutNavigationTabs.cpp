#include "model/transport/LiveScoringRequest.h"
#include "model/transport/PollingRequest.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "views/data/DataGrids.h"
#include "views/entry/Admin.h"
#include "views/entry/Login.h"
#include "views/filters/FilterPages.h"
#include "views/messages/ForumInput.h"
#include "views/roster/PlayerProfile.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/Pages.h"
#include "views/shell/Shell.h"
#include "views/shell/SubMenu.h"
#include "zorcomponents/engine/UI.h"

#include <map>
namespace views {

namespace {

using Navigation = SlideOutNavigation;

void stopLiveScoring()
{
    LiveScoringRequest::stopPolling();
    LiveScoring::buttonsVisible(false);
}

/// Selects a tab. Live scoring never outlives its own.
void selectTab(int index)
{
    if (index != Navigation::SCORING_TAB)
        stopLiveScoring();
    shell().member.tabIndex = index;
    if (shell().tabBar)
        shell().tabBar->index(index);
}

/// The tab whose screen the mode shows; none for a mode that no tab opens.
Navigation::Tab tabOfMode(std::string_view mode)
{
    static const std::map<std::string_view, Navigation::Tab> TABS{
        {"", Navigation::LEAGUES_TAB},
        {Navigation::LEAGUE_HISTORY_MODE, Navigation::LEAGUES_TAB},
        {Navigation::STANDINGS_MODE, Navigation::HOME_TAB},
        {Navigation::PLAYERS_MODE, Navigation::PLAYERS_TAB},
        {Navigation::TEAM_ROSTER_MODE, Navigation::TEAM_TAB},
        {Navigation::TEMPORARY_TEAM_ROSTER_MODE, Navigation::TEAM_TAB},
        {Navigation::MOVE_PLAYER_MODE, Navigation::TEAM_TAB},
        {Navigation::DROP_PLAYER_MODE, Navigation::TEAM_TAB},
        {Navigation::LIVE_SCORING_MODE, Navigation::SCORING_TAB},
        {Navigation::PENDING_TRANSACTIONS_MODE, Navigation::TRANSACTIONS_TAB},
        {Navigation::PENDING_TRADES_MODE, Navigation::TRANSACTIONS_TAB},
        {Navigation::PROPOSE_TRADE_MODE, Navigation::TRANSACTIONS_TAB},
        {Navigation::TRANSACTION_HISTORY_MODE, Navigation::TRANSACTIONS_TAB},
        {Navigation::CHAT_MODE, Navigation::CHAT_TAB},
    };
    const auto found = TABS.find(mode);
    return found == TABS.end() ? Navigation::NO_TAB : found->second;
}

/// The tab of the screen that shows again when what a tab opened over it goes: the data screen decides by the tab
/// what a row tap opens, so it must be the tab of the mode. In a mode of no tab, the tab pressed before.
int tabBeneath()
{
    const auto& member = shell().member;
    const Navigation::Tab ofMode = tabOfMode(member.mode);
    return ofMode != Navigation::NO_TAB ? ofMode : member.lastTabIndex;
}

/// The tabs whose page opens over the screen and gives its tab back when it goes.
bool opensOver(int index)
{
    return index == Navigation::REPORT_TAB || index == Navigation::ADMIN_TAB;
}

/// The tabs that show something over the screen, which stays as it was until the member chooses from it. The screen
/// is covered meanwhile, so its polling stops.
bool showsOver(int index)
{
    return index == Navigation::TRANSACTIONS_TAB || index == Navigation::HELP_TAB;
}

/// Polling ends with the tab that is left, and only when another takes its place.
void stopPollingOfTabLeft(int left, int index)
{
    if (left == index)
        return;
    stopLiveScoring();
    PollingRequest::stopPolling();
}

void notePress(int index)
{
    auto& member = shell().member;

    // Cancelling the call-out returns only to a tab bar that the member has used.
    const bool returnsToNone = index == Navigation::TRANSACTIONS_TAB && !member.tabPressed;
    member.lastTabIndex = returnsToNone ? Navigation::NO_TAB : member.tabIndex;
    member.tabIndex = index;
    member.tabPressed = true;
}

void showDataScreen()
{
    shell().send(Navigation::REFRESH_GRID);
    Pages::goToTabPage(Pages::DATA_SCREEN);
}

void showOwnRoster()
{
    if (Navigation::mode() == Navigation::TEMPORARY_TEAM_ROSTER_MODE)
        Navigation::cancelMode();
    else
        Navigation::teamRosterMode();
    showDataScreen();
}

void showLiveScoring()
{
    LiveScoring::liveSummaryListClear();
    Navigation::liveScoringMode();
    shell().send(Navigation::SHOW_LIVE_SCORING);
    Pages::goToNotLeagueMenu(UIPages::SLIDE_LEFT);
}

void showChat()
{
    shell().send(Navigation::CHAT_MODE);
    shell().setMode(Navigation::CHAT_MODE);
    ForumInput::chat();
}

void showAdministration()
{
    if (!shell().member.administrator)
        return;
    Pages::pages()->goToPage(Pages::ADMIN, UIPages::SLIDE_UP);
    Admin::showInfo();
}

void runTab(int index)
{
    switch (index) {
    case Navigation::LEAGUES_TAB:
        return Navigation::leaguesListMode();
    case Navigation::HOME_TAB:
        Navigation::standingsMode();
        return showDataScreen();
    case Navigation::PLAYERS_TAB:
        PlayerProfile::playerProfileListClear();
        Navigation::playersMode();
        return showDataScreen();
    case Navigation::TEAM_TAB:
        return showOwnRoster();
    case Navigation::SCORING_TAB:
        return showLiveScoring();
    case Navigation::TRANSACTIONS_TAB:
        return SubMenu::showMenu(Application::stage()->mouseX() * UI::scale());
    case Navigation::CHAT_TAB:
        return showChat();
    case Navigation::HELP_TAB:
        shell().send(Navigation::SHOW_HELP);
        return shell().openHelp();
    case Navigation::LOGOUT_TAB:
        return Login::logout();
    case Navigation::REPORT_TAB:
        ForumInput::reportBug();
        return Navigation::restoreTabBar();
    case Navigation::ADMIN_TAB:
        showAdministration();
        return Navigation::restoreTabBar();
    }
}

}  // namespace

void Shell::tabPressed()
{
    const int index = Navigation::tabBarIndex();
    // A page that opens over the screen leaves the screen as it was, its choices, team and polls, for when it goes.
    const bool opensPage = opensOver(index);

    if (!opensPage && !showsOver(index))
        Navigation::leaveScreen();
    // The tab left is the one that the help view covered; a page over the screen lets that screen go on beneath it, as
    // it does when the help view closes by the back key.
    if (opensPage)
        Navigation::clearWebView();
    else if (shell().closeHelp() && shell().member.tabIndex == Navigation::HELP_TAB)
        shell().member.tabIndex = shell().member.lastTabIndex;
    notePress(index);
    shell().tabBar->showSelected();
    if (!opensPage)
        stopPollingOfTabLeft(shell().member.lastTabIndex, index);
    runTab(index);
}

void SlideOutNavigation::leaveScreen()
{
    shell().send(CLEAR_STATE);
    DataGrids::dataGrids()->scrollPositionX(0);
    for (const char* collection : {"teamRoster", "players", "liveScoring"})
        FilterPages::clearFilter(collection);
}

void Shell::uncoverTab()
{
    if (shell().member.tabIndex == Navigation::HELP_TAB)
        selectTab(tabBeneath());
}

int SlideOutNavigation::tabBarIndex()
{
    return shell().tabBar ? shell().tabBar->index() : NO_TAB;
}

void SlideOutNavigation::tabBarIndex(int index)
{
    // The tab pressed before the last one has nothing to do with what is showing now.
    stopPollingOfTabLeft(shell().member.tabIndex, index);
    selectTab(index);
}

void SlideOutNavigation::restoreTabBar()
{
    if (tabBeneath() != NO_TAB)
        restoreTabButton();
}

void SlideOutNavigation::restoreTabButton()
{
    selectTab(tabBeneath());
}

void SlideOutNavigation::enableTabs(bool state)
{
    if (!shell().tabBar)
        return;
    shell().tabBar->enableLeagueTabs(state);
    shell().tabBar->adminVisible(shell().member.administrator);
}

void SlideOutNavigation::enableAdmin()
{
    shell().member.administrator = true;
}

void SlideOutNavigation::doEnableAdmin()
{
    enableAdmin();
    if (shell().tabBar)
        shell().tabBar->adminVisible(true);
}

}  // namespace views

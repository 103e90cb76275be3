/*
 * Switches the frame between its modes and answers the buttons that cover the tab bar. A mode
 * usually starts by recording itself, resetting the bar, and then adding its own subtext,
 * signpost, layer and tab. The current mode is the shared state that the rest consults: it decides
 * what Apply and Cancel do and how the bar is rebuilt once the profile's segments go. Some modes
 * return early when they are already current, so the rebuilding has to work round that.
 */
#include "base/Text.h"
#include "model/transport/LiveScoringRequest.h"
#include "views/data/DataGrids.h"
#include "views/entry/LeagueMenu.h"
#include "views/roster/GridPopUp.h"
#include "views/roster/ProposeTrade.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/Pages.h"
#include "views/shell/Shell.h"

namespace views {

namespace {

using Navigation = SlideOutNavigation;
using Layer = TabBar::Layer;

constexpr std::string_view LEAGUE_HOME = "League Home";
constexpr std::string_view PLAYERS_TO_ADD = "Players to add to your team";
constexpr std::string_view PENDING_TRANSACTIONS = "Pending Transactions";

bool inMode(std::string_view mode)
{
    return shell().member.mode == mode;
}

// The mode is set first because `resetNavBar` reads it to decide whether the arrows stay. The
// reset also clears the signpost and puts the team's name in the subtext, so callers set theirs
// afterwards.
void startMode(std::string_view mode)
{
    shell().setMode(mode);
    Navigation::resetNavBar();
}

void startRosterMode(std::string_view mode)
{
    startMode(mode);
    Navigation::showIcons();
    GridPopUp::dropButtonVisible(true);
}

void startModeOnce(std::string_view mode, int tab)
{
    if (inMode(mode))
        return;
    startMode(mode);
    Navigation::tabBarIndex(tab);
}

void showSubtext(std::string_view text)
{
    if (shell().header)
        shell().header->subtext(text);
}

void showLayer(Layer layer, bool visible = true)
{
    if (shell().tabBar)
        shell().tabBar->show(layer, visible);
}

void replaceProfileLayer(Layer layer)
{
    showLayer(Layer::PROFILE, false);
    showLayer(layer);
}

/// The modes that do nothing while they are current are forgotten first, so that they run in full.
void rebuildBar()
{
    auto& member = shell().member;
    // A copy, because `dropMode` and `playersMode` take a view and assign it to
    // `member.playerName`; the view must not point into the string being written.
    const std::string playerName = member.playerName;

    if (inMode(Navigation::MOVE_PLAYER_MODE)) {
        Navigation::moveMode();
    } else if (inMode(Navigation::TEMPORARY_TEAM_ROSTER_MODE)) {
        // `teamRosterMode` keeps this mode and then only selects the tab, so the reset has to be
        // done here.
        Navigation::resetNavBar();
        Navigation::teamRosterMode();
    } else if (inMode(Navigation::DROP_PLAYER_MODE)) {
        Navigation::dropMode(playerName);
    } else if (inMode(Navigation::PLAYERS_MODE)) {
        // Cleared directly and not through `setMode`, so no move is counted: when the place is
        // next noted, the mode is the same as before.
        member.mode.clear();
        Navigation::playersMode(playerName);
    } else if (inMode(Navigation::PENDING_TRANSACTIONS_MODE)) {
        member.mode.clear();
        Navigation::pendingTransactionsMode();
    } else if (inMode(Navigation::LIVE_SCORING_MODE)) {
        member.mode.clear();
        Navigation::liveScoringMode();
        replaceProfileLayer(Layer::TABS);
    } else if (inMode(Navigation::PROPOSE_TRADE_MODE)) {
        // Calling `proposeTradeMode` again would run `ProposeTrade::start` in the middle of a
        // trade, so only the layers are swapped.
        replaceProfileLayer(Layer::CANCEL_AND_APPLY);
        DataGrids::dataGrids()->clearHighlightRow();
    } else if (inMode(Navigation::TEAM_ROSTER_MODE)) {
        Navigation::cancelMode();
        // `cancelMode` has just reset the header, so the stored warning is applied after it.
        Navigation::errorIconVisible(member.errorVisible);
    } else if (inMode(Navigation::TRANSACTION_HISTORY_MODE)) {
        replaceProfileLayer(Layer::TABS);
        Navigation::filterButtonVisible(false);
    } else {
        Navigation::cancelMode();
    }
}

}  // namespace

void Shell::setMode(std::string_view mode)
{
    // The old mode moves to `lastMode`: going from standings to players leaves standings there.
    // Setting players once more would leave players in both, and `restoreMode` would then change
    // nothing.
    member.lastMode = std::exchange(member.mode, mode);
    Pages::noteWhereTheMemberIs();
}

std::string SlideOutNavigation::mode()
{
    return shell().member.mode;
}

std::string SlideOutNavigation::lastMode()
{
    return shell().member.lastMode;
}

std::string SlideOutNavigation::signpost()
{
    return shell().member.signpost;
}

void SlideOutNavigation::signpost(std::string_view value)
{
    shell().member.signpost = replaceAll(value, "\r", " ");
}

void SlideOutNavigation::standingsMode()
{
    startMode(STANDINGS_MODE);
    showSubtext(LEAGUE_HOME);
    tabBarIndex(HOME_TAB);
}

void SlideOutNavigation::cancelMode()
{
    startRosterMode(TEAM_ROSTER_MODE);
    // The roster is the Team tab's, whichever screen it replaces: a claim confirmed from another mode shows it too.
    tabBarIndex(TEAM_TAB);
}

void SlideOutNavigation::teamRosterMode()
{
    if (!inMode(DROP_PLAYER_MODE) && !inMode(TEMPORARY_TEAM_ROSTER_MODE))
        cancelMode();
    // Matters for the drop and temporary modes, which skip `cancelMode` and so have not had the
    // tab selected.
    tabBarIndex(TEAM_TAB);
}

void SlideOutNavigation::temoraryTeamRosterMode()
{
    startRosterMode(TEMPORARY_TEAM_ROSTER_MODE);
    tabBarIndex(TEAM_TAB);
}

void SlideOutNavigation::moveMode()
{
    startMode(MOVE_PLAYER_MODE);
    showLayer(Layer::CANCEL_AND_APPLY);
    if (shell().header)
        shell().header->refreshVisible(false);
    GridPopUp::dropButtonVisible(false);
    signpost("Move players and click apply");
    tabBarIndex(TEAM_TAB);
}

void SlideOutNavigation::dropMode(std::string_view playerName)
{
    startMode(DROP_PLAYER_MODE);
    showLayer(Layer::DROP_CANCEL);
    shell().member.playerName = playerName;
    GridPopUp::dropButtonVisible(false);
    signpost("Drop player in exhange for " + shell().member.playerName);
    tabBarIndex(TEAM_TAB);
}

void SlideOutNavigation::playersMode(std::string_view playerName)
{
    // The name counts as well as the mode. Opening the players with no name and then for an
    // exchange runs in full, while a repeat with the same name returns here.
    if (inMode(PLAYERS_MODE) && playerName == shell().member.playerName)
        return;

    startMode(PLAYERS_MODE);
    shell().member.playerName = playerName;
    showSubtext(PLAYERS_TO_ADD);
    if (!playerName.empty())
        signpost("Player in exchange for " + shell().member.playerName);
    tabBarIndex(PLAYERS_TAB);
    // Without a name there is no exchange to give up, so the Cancel layer is hidden.
    showLayer(Layer::PLAYERS_CANCEL, !playerName.empty());
}

void SlideOutNavigation::pendingTransactionsMode()
{
    if (inMode(PENDING_TRANSACTIONS_MODE))
        return;
    startMode(PENDING_TRANSACTIONS_MODE);
    showSubtext(PENDING_TRANSACTIONS);
    tabBarIndex(TRANSACTIONS_TAB);
}

void SlideOutNavigation::pendingTradesMode()
{
    startModeOnce(PENDING_TRADES_MODE, TRANSACTIONS_TAB);
}

void SlideOutNavigation::proposeTradeMode()
{
    if (inMode(PROPOSE_TRADE_MODE))
        return;

    // The steps of `startMode` are taken apart here so that `ProposeTrade::start` runs with the
    // mode already set but before the bar is reset.
    shell().setMode(PROPOSE_TRADE_MODE);
    ProposeTrade::start();
    resetNavBar();
    if (shell().tabBar)
        shell().tabBar->cancelText("Cancel Trade");
    // Apply starts blank and disabled, until a later call with true gives it the label " Next ".
    proposeTradeEnableNext(false);
    showLayer(Layer::CANCEL_AND_APPLY);
    showSubtext("Propose Trade");
    tabBarIndex(TRANSACTIONS_TAB);
}

void SlideOutNavigation::transactionHistoryMode()
{
    startModeOnce(TRANSACTION_HISTORY_MODE, TRANSACTIONS_TAB);
}

void SlideOutNavigation::leagueHistoryMode()
{
    startModeOnce(LEAGUE_HISTORY_MODE, LEAGUES_TAB);
}

// Does not reset the bar, which is why `rebuildBar` swaps the profile layer for the tabs itself in
// this mode.
void SlideOutNavigation::liveScoringMode()
{
    if (inMode(LIVE_SCORING_MODE))
        return;
    shell().setMode(LIVE_SCORING_MODE);
    tabBarIndex(SCORING_TAB);
}

void SlideOutNavigation::leaguesListMode()
{
    // Written directly, since `setMode` would overwrite `lastMode`.
    shell().member.mode.clear();
    Pages::noteWhereTheMemberIs();
    LeagueMenu::leaguesListClear();
    Pages::goToTabPage(Pages::LEAGUE_LIST, UIPages::SLIDE_RIGHT);
    enableTabs(false);
    shell().send(REFRESH_LEAGUES);
    LiveScoringRequest::stopPolling();
    LiveScoring::buttonsVisible(false);
}

void SlideOutNavigation::restoreMode()
{
    // The mode comes first, because both the tab to restore and the fate of the arrows depend on
    // it. `lastMode` is left as it is, so a second call stays in the same mode.
    shell().member.mode = shell().member.lastMode;
    Pages::noteWhereTheMemberIs();
    restoreTabBar();
    resetNavBar();
    // These modes replace the team's name, which the reset has just put in the subtext; the others
    // keep it.
    if (inMode(PLAYERS_MODE))
        showSubtext(PLAYERS_TO_ADD);
    else if (inMode(STANDINGS_MODE))
        showSubtext(LEAGUE_HOME);
    else if (inMode(PENDING_TRANSACTIONS_MODE))
        showSubtext(PENDING_TRANSACTIONS);
}

bool SlideOutNavigation::goBack()
{
    if (inMode(STANDINGS_MODE))
        return false;
    standingsMode();
    shell().send(REFRESH_GRID);
    return true;
}

void SlideOutNavigation::resetCancel()
{
    shell().send(CLEAR_STATE);
    standingsMode();
    shell().send(REFRESH_GRID);
    Pages::goToDataGrid();
}

void SlideOutNavigation::buttonsLayerVisible(bool value)
{
    if (shell().tabBar)
        shell().tabBar->showOnly(value ? Layer::CANCEL_AND_APPLY : Layer::TABS);
}

void SlideOutNavigation::profilePagesLayerVisible(bool value)
{
    if (!shell().tabBar)
        return;
    if (value)
        shell().tabBar->showOnly(Layer::PROFILE);
    else
        rebuildBar();
}

// The plain tabs do not count as a layer, and before the tab bar exists the answer is false.
bool SlideOutNavigation::layerVisible()
{
    const auto bar = shell().tabBar;
    return bar && (bar->shows(Layer::CANCEL_AND_APPLY) || bar->shows(Layer::PLAYERS_CANCEL) ||
                   bar->shows(Layer::DROP_CANCEL) || bar->shows(Layer::PROFILE));
}

void SlideOutNavigation::proposeTradeEnableNext(bool value)
{
    if (!shell().tabBar)
        return;
    // The label goes along with the enabling, so a disabled button is also blank.
    shell().tabBar->applyText(value ? " Next " : "");
    shell().tabBar->applyEnabled(value);
}

void SlideOutNavigation::finishButton()
{
    if (shell().tabBar)
        shell().tabBar->applyText(" Finish ");
}

void Shell::applyPressed()
{
    if (inMode(Navigation::PROPOSE_TRADE_MODE)) {
        ProposeTrade::proposeTradeNext();
    } else if (inMode(Navigation::PENDING_TRANSACTIONS_MODE)) {
        // Only the buttons go: the mode stays on the pending transactions while the cancels are
        // sent.
        Navigation::buttonsLayerVisible(false);
        shell().send(Navigation::APPLY_CANCELS);
    } else {
        shell().send(Navigation::APPLY);
        // After a move this goes on to the member's roster, but a drop or temporary roster keeps
        // its mode.
        Navigation::teamRosterMode();
    }
}

void Shell::cancelPressed()
{
    if (inMode(Navigation::PROPOSE_TRADE_MODE)) {
        Navigation::resetCancel();
    } else if (inMode(Navigation::PENDING_TRANSACTIONS_MODE)) {
        // The marked cancels are put back before the tabs return, and the mode stays the same.
        DataGrids::restoreCancels();
        Navigation::buttonsLayerVisible(false);
    } else if (inMode(Navigation::TEMPORARY_TEAM_ROSTER_MODE)) {
        Navigation::standingsMode();
    } else {
        // Sent before `cancelMode`, while the mode being given up is still the current one.
        shell().send(Navigation::CANCEL);
        Navigation::cancelMode();
    }
}

void Shell::playersCancelPressed()
{
    // Changes neither mode nor layer itself; that is left to whoever listens on the screen.
    shell().send(Navigation::CANCEL);
}

}  // namespace views

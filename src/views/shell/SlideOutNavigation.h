#pragma once

#include "base/Xml.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

#include <string>
#include <string_view>

namespace views {

/// The frame round a league's views: the header, the tab bar with the buttons that cover it, and the help view. Its
/// mode and its selected tab tell the other screens and the controller what the data screen is showing.
///
/// Until the tab pages are first shown there are no controls, and whatever would touch them does nothing.
/// All names are plain text.
class SlideOutNavigation {
public:
    SlideOutNavigation() = delete;

    // Sent on the screen.
    static constexpr std::string_view REFRESH_GRID = "refresh";
    static constexpr std::string_view REFRESH_LEAGUES = "refreshLeagues";
    static constexpr std::string_view APPLY = "apply";
    static constexpr std::string_view CANCEL = "cancel";
    static constexpr std::string_view APPLY_CANCELS = "applyCancels";
    static constexpr std::string_view ARROW_FORWARD = "arrowForward";
    static constexpr std::string_view ARROW_BACK = "arrowBack";
    static constexpr std::string_view CLEAR_STATE = "clearState";
    static constexpr std::string_view SHOW_FILTER = "showFilter";
    static constexpr std::string_view SHOW_MESSAGES = "showMessages";
    static constexpr std::string_view SHOW_LIVE_SCORING = "showLiveScoring";
    static constexpr std::string_view SHOW_HELP = "showHelp";
    static constexpr std::string_view NOT_YET = "notYet";

    /// Both an event and a mode.
    static constexpr std::string_view CHAT_MODE = "chatMode";

    // The modes. That of the league list is "".
    static constexpr std::string_view STANDINGS_MODE = "standingsMode";
    static constexpr std::string_view TEAM_ROSTER_MODE = "teamRosterMode";
    static constexpr std::string_view TEMPORARY_TEAM_ROSTER_MODE = "temporaryTeamRosterMode";
    static constexpr std::string_view MOVE_PLAYER_MODE = "movePlayerMode";
    static constexpr std::string_view DROP_PLAYER_MODE = "dropPlayerMode";
    static constexpr std::string_view PLAYERS_MODE = "playersMode";
    static constexpr std::string_view PENDING_TRANSACTIONS_MODE = "pendingTransactionsMode";
    static constexpr std::string_view PENDING_TRADES_MODE = "pendingTradesMode";
    static constexpr std::string_view PROPOSE_TRADE_MODE = "proposeTradeMode";
    static constexpr std::string_view TRANSACTION_HISTORY_MODE = "transactionHistoryMode";
    static constexpr std::string_view LEAGUE_HISTORY_MODE = "leagueHistoryMode";
    static constexpr std::string_view LIVE_SCORING_MODE = "liveScoringMode";

    enum Tab : int {
        NO_TAB = -1,
        LEAGUES_TAB,
        HOME_TAB,
        PLAYERS_TAB,
        TEAM_TAB,
        SCORING_TAB,
        TRANSACTIONS_TAB,
        CHAT_TAB,
        HELP_TAB,
        LOGOUT_TAB,
        REPORT_TAB,
        ADMIN_TAB,
    };

    /// The data screen under its header, and the tab bar.
    static Xml SLIDE_OUT_NAVIGATION();
    static Xml SCROLLING_TABS();

    static void construct(Sprite* screen);

    /// Forgets the mode, the tabs pressed, the names and the administrator flag.
    static void endSession();

    // The tab bar.

    /// Writing selects a tab without pressing it, and stops the polling of the tab that is left.
    static int tabBarIndex();
    static void tabBarIndex(int index);

    /// Both select the tab of the mode shown, or in a mode of no tab the one from before the last press. Without one,
    /// the first does nothing and the second selects none.
    static void restoreTabBar();
    static void restoreTabButton();
    /// The transactions menu went without a choice: the screen beneath gets its tab back and goes on as it was, its
    /// live scores polled again (pressing Trans stopped them).
    static void transactionsMenuCancelled();

    /// Forgets what the screen that is left had chosen: its team, filters, page and the claim under way. A tab press
    /// does so unless what it opens lies over the screen; the transactions menu does so once an entry is chosen.
    static void leaveScreen();

    /// Governs the tabs that need a league, and shows the Admin tab exactly to an administrator.
    static void enableTabs(bool state);

    /// Both make the member an administrator. The tab shows at the next `enableTabs`, or at once.
    static void enableAdmin();
    static void doEnableAdmin();

    // The header.

    /// The league's name.
    static std::string headingText();
    static void headingText(std::string_view value);

    /// Shows a plain or rich text as the heading until the next reset, cut to the room that there is.
    static void setHeadingText(std::string_view value);

    static void teamName(std::string_view value);
    static void sportsImage(std::string_view sport);
    static void errorIconVisible(bool value);
    static void filterButtonVisible(bool value);
    static void showIcons();

    /// Puts the header and the tab bar into the plain state from which every mode starts.
    static void resetNavBar();

    // The modes.

    static std::string mode();
    /// The mode before the last change, which `restoreMode` goes back to.
    static std::string lastMode();

    /// The instruction that the mode shows above the grids: plain text, on one line.
    static std::string signpost();
    static void signpost(std::string_view value);

    static void standingsMode();

    /// The member's own roster, with the tab left as it is.
    static void cancelMode();

    /// Keeps the drop mode and the temporary one.
    static void teamRosterMode();
    static void temoraryTeamRosterMode();
    static void moveMode();
    static void dropMode(std::string_view playerName);

    // These do nothing while their mode, and for the first its name, is current.
    static void playersMode(std::string_view playerName = "");
    static void pendingTransactionsMode();
    static void pendingTradesMode();
    static void proposeTradeMode();
    static void transactionHistoryMode();
    static void leagueHistoryMode();
    static void liveScoringMode();

    /// Neither changes the previous mode.
    static void leaguesListMode();
    static void restoreMode();

    /// Returns to the league home; false when that is showing already.
    static bool goBack();

    /// Gives up what was begun and returns to the league home.
    static void resetCancel();

    // What covers the tab bar.

    /// The Cancel and Apply pair.
    static void buttonsLayerVisible(bool value);

    /// The profile's segments. Hiding them brings back the bar of the current mode.
    static void profilePagesLayerVisible(bool value);
    static bool layerVisible();

    static void proposeTradeEnableNext(bool value);
    static void finishButton();

    // The period arrows and the help view.

    static void drawArrows(bool back = true, bool forward = true);

    /// Empty until the tab pages are first shown.
    static Ref<Sprite> arrows();

    /// Closes the help view; false when none was open.
    static bool clearWebView();

    /// Ignored while no help view is open.
    static void webText(std::string_view html);
};

}  // namespace views

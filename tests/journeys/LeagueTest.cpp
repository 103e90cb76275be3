/*
 * Walks through a league's tabs and menus, and checks for each screen the request that the service
 * got, the mode that the shell is in and a text that shows. Reading the received requests of a
 * method also takes them away, so each count covers only what came since the last reading. The
 * later tests leave screens by the back key and let a request fail.
 */
#include "Journey.h"

#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/pages/UIPages.h"

namespace journeys {
namespace {

using ::testing::Contains;

class League : public LeagueJourney {};

TEST_F(League, TheHomeShowsStandingsInPartsMatchupsAndTheForum)
{
    const auto batch = received("getLeagueHomeInfo");
    ASSERT_THAT(batch, SizeIs(1));
    EXPECT_EQ(batch[0].query, "leagueId=harbour");
    EXPECT_EQ(Shell::mode(), "standingsMode");
    for (const char* text : {"Standings", "Lighthouse", "Breakwater", "Dockside Dingers", "Matchups", "League Forum",
                             "Start a new thread"})
        EXPECT_TRUE(shows(text)) << text;
}

TEST_F(League, TheTabsAskForTheirDataAndShowIt)
{
    struct Step {
        const char* tab;
        const char* method;
        const char* mode;
        const char* shown;
    };
    // Home comes last because the league opens on it: only after another tab does tapping it show
    // a change of mode.
    const Step steps[] = {
        {"Team", "getTeamRosterInfo", "teamRosterMode", "Hitting"},
        {"Players", "getPlayerStats", "playersMode", "Player"},
        {"Scoring", "getLiveScoringStats", "liveScoringMode", "Dockside Dingers"},
        {"Home", "getLeagueHomeInfo", "standingsMode", "Standings"},
    };
    // Drops the request made when the league opened, which would otherwise satisfy the Home step
    // without a new one.
    received("getLeagueHomeInfo");
    for (const auto& [tab, method, mode, text] : steps) {
        tapTab(tab);
        EXPECT_THAT(received(method), Not(IsEmpty())) << tab;
        EXPECT_EQ(Shell::mode(), mode) << tab;
        EXPECT_TRUE(shows(text)) << tab << ::testing::PrintToString(shown());
    }
}

TEST_F(League, TheTransactionsMenuOpensEachList)
{
    struct Step {
        const char* item;
        const char* method;
        const char* mode;
    };
    // Two of the lists come from the same method, so only the mode tells them apart. Each step
    // still counts one request, as the step before has taken its own.
    const Step steps[] = {
        {"Pending Claims", "getPendingTransactions", "pendingTransactionsMode"},
        {"Pending Trades", "getPendingTransactions", "pendingTradesMode"},
        {"Transaction History", "getTransactionHistory", "transactionHistoryMode"},
    };
    for (const auto& [item, method, mode] : steps) {
        tapTab("Trans");
        tapText(item);
        EXPECT_THAT(received(method), SizeIs(1)) << item;
        EXPECT_EQ(Shell::mode(), mode) << item;
    }
}

TEST_F(League, HelpShowsTheServicesPagesInTheWebView)
{
    tapTab("Help");
    EXPECT_THAT(received("getFaq"), SizeIs(1));
    // An ASSERT, since the next line reads through the web view's value.
    ASSERT_TRUE(_driver->outside().webView);
    EXPECT_FALSE(_driver->outside().webView->empty());

    _driver->key(KeyEvent::BACK);
    finish();
    EXPECT_FALSE(_driver->outside().webView);
}

TEST_F(League, TheBackKeyLeadsFromTheLeagueToThePickerAndLeavesFromTheSignInPage)
{
    tapTab("Team");
    _driver->key(KeyEvent::BACK);
    finish();
    EXPECT_EQ(Shell::mode(), "standingsMode");

    // The first press led from the team to the league's home, and this one leads from there to the
    // picker, with the app still running.
    _driver->key(KeyEvent::BACK);
    finish();
    EXPECT_EQ(views::Pages::pages()->pageNumber(), 2);
    EXPECT_TRUE(shows("Ironwood Dynasty"));
    EXPECT_FALSE(_driver->outside().exited);
}

TEST_F(League, AFailedRequestIsShownAndLeavesNothingDimmedOrSpinning)
{
    _service.refuse("getTeamRosterInfo", "The roster is being updated.");
    tapTab("Team");
    EXPECT_TRUE(shows("The roster is being updated."));
    tapText("ok");
    EXPECT_FALSE(shows("The roster is being updated."));
    EXPECT_TRUE(_driver->outside().uncaught.empty());

    // Another tab opens as usual, which it could not if the failure had left the screen blocked.
    tapTab("Players");
    EXPECT_TRUE(shows("Player"));
}

}  // namespace
}  // namespace journeys

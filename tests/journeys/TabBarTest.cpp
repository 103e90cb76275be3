#include "Journey.h"

#include "platform/text/TextField.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/WindowLayer.h"

#include <fmt/format.h>

#include <utility>

namespace journeys {
namespace {

using zorcomponents::WindowLayer;

class TabBar : public LeagueJourney {
protected:
    /// A tab pressed and let go, with nothing after it heard yet.
    void pressTab(std::string_view label)
    {
        const auto field = _driver->findText(label);
        ASSERT_TRUE(field) << screen();
        const Point centre = drive::Driver::centreOf(field.get());
        _driver->down(centre.x, centre.y);
        _driver->frames(6);
        _driver->up(centre.x, centre.y);
    }

    /// A tap whose reply is not waited for.
    void tapBeforeTheReply(Point point)
    {
        _driver->down(point.x, point.y);
        _driver->frames(6);
        _driver->up(point.x, point.y);
    }

    Point centreOf(std::string_view text)
    {
        const auto field = _driver->findText(text);
        EXPECT_TRUE(field) << text << ": " << screen();
        return field ? drive::Driver::centreOf(field.get()) : Point{};
    }

    /// Taps the button, and taps again where it was that many frames later, with no reply heard in between.
    void tapTwice(std::string_view text, int framesBetween)
    {
        const Point centre = centreOf(text);
        tapBeforeTheReply(centre);
        _driver->frames(framesBetween);
        tapBeforeTheReply(centre);
    }

    /// A line-up move on the roster, which Apply will send.
    void moveAPlayer()
    {
        tapText("Hugo Umbrell");
        tapText("Move Player");
        tapText("Silas Inglewick");
        ASSERT_TRUE(shows("Move players and click apply")) << screen();
    }

    /// The change went out once, and the member is still on its screen, under its tab, with nothing else asked for.
    void expectTheChangeAlone(const char* method, std::string_view mode, const std::string& what)
    {
        EXPECT_THAT(received(method), SizeIs(1)) << what;
        EXPECT_EQ(Pages::pages()->pageNumber(), Pages::TABS) << what;
        EXPECT_EQ(Shell::mode(), mode) << what;
        for (const char* other : {"getLiveScoringStats", "getLeagueHomeInfo", "getPlayerStats"})
            EXPECT_EQ(received(other).size(), 0U) << what << ": " << other;
    }

    /// A team's row of the standings opens the team's roster, as it does only while Home is selected.
    void expectTheStandingsAnswer()
    {
        EXPECT_EQ(Shell::tabBarIndex(), Shell::HOME_TAB);
        tapTopmost("Night Ferry");
        EXPECT_EQ(Shell::mode(), Shell::TEMPORARY_TEAM_ROSTER_MODE) << screen();
    }
};

TEST_F(TabBar, CancellingTheTransactionsMenuGivesBackTheTabOfTheLeagueHome)
{
    // The first press of all, and then the same tab pressed twice: neither leaves its own tab selected.
    for (const int times : {1, 2}) {
        for (int time = 0; time < times; ++time) {
            tapTab("Trans");
            tapText("Cancel");
        }
        EXPECT_EQ(Shell::mode(), Shell::STANDINGS_MODE) << times;
        expectTheStandingsAnswer();
        tapTab("Home");
    }
}

TEST_F(TabBar, AMessageClosedOverTheTransactionsMenuLeavesTheMenuInCharge)
{
    _driver->resize(720, 900);  // Every tab on screen.
    const Point logout = centreOf("Logout");

    // The pool's read fails while the menu is open, and its message comes over the menu.
    _service.holdThenCut("getPlayerStats");
    tapBeforeTheReply(centreOf("Players"));
    _driver->waitUntil([&] { return !_service.messages("getPlayerStats").empty(); });
    pressTab("Trans");
    _driver->frames(6);
    _service.release();
    finish();
    ASSERT_TRUE(shows("Pending Claims")) << screen();
    tapText("ok");

    // The tabs beneath stay out of reach until the menu has been answered: Logout signs nobody out.
    EXPECT_TRUE(WindowLayer::instance().dimmed());
    tap(logout);
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::TABS) << screen();

    tapText("Transaction History");
    EXPECT_EQ(Shell::mode(), Shell::TRANSACTION_HISTORY_MODE);
    EXPECT_FALSE(WindowLayer::instance().dimmed());
    tapTab("Home");
    EXPECT_EQ(Shell::mode(), Shell::STANDINGS_MODE);
}

TEST_F(TabBar, ASecondTapOnApplyFindsTheTabsThatApplyUncoveredResting)
{
    // The tab beneath Apply is Scoring on the narrow screen and Logout on the wide one.
    for (const auto& [width, height] : {std::pair{360, 640}, std::pair{720, 900}}) {
        _driver->resize(width, height);
        tapTab("Team");
        for (const int framesBetween : {1, 24}) {
            const std::string what = fmt::format("{} wide, {} frames apart", width, framesBetween);
            moveAPlayer();
            received("getLeagueHomeInfo");
            tapTwice("Apply", framesBetween);
            finish();
            expectTheChangeAlone("confirmOrExecuteTeamRosterChanges", Shell::TEAM_ROSTER_MODE, what);
            EXPECT_EQ(Shell::tabBarIndex(), Shell::TEAM_TAB) << what;
        }
    }

    // Once the roster has come, the tabs take presses again.
    tapTab("Home");
    EXPECT_EQ(Shell::mode(), Shell::STANDINGS_MODE);
}

/// Only a tap where the button stood finds the tabs that it uncovered untouchable: a tab tapped elsewhere at once,
/// while the change is on its way, takes the tap.
TEST_F(TabBar, ATabTappedElsewhereRightAfterCancelTakesTheTap)
{
    tapTab("Team");
    tapText("Hugo Umbrell");
    tapText("Drop / Claim");
    ASSERT_EQ(Shell::mode(), Shell::PLAYERS_MODE);
    const Point cancel = centreOf("Cancel");
    const Point home = centreOf("Home");
    ASSERT_GT((home - cancel).length(), 40) << screen();

    _driver->down(cancel.x, cancel.y);
    _driver->frames(2);
    _driver->up(cancel.x, cancel.y);
    _driver->frames(2);
    _driver->down(home.x, home.y);
    _driver->frames(2);
    _driver->up(home.x, home.y);
    finish();
    EXPECT_EQ(Shell::mode(), Shell::STANDINGS_MODE) << screen();
    EXPECT_EQ(Shell::tabBarIndex(), Shell::HOME_TAB);
}

TEST_F(TabBar, ASecondTapOnTheApplyOfPendingClaimsFindsTheTabsResting)
{
    tapTab("Leagues");
    tapText("Ironwood Dynasty");
    const auto claims = _service.call(standin::account::DEMO, standin::FOOTBALL_LEAGUE, "getPendingTransactions",
                                      {{"txType", "CLAIM"}});
    tapTab("Trans");
    tapText("Pending Claims");
    tapRowButton(claims["tables"][0]["rows"][0]["cols"][0]["name"].get<std::string>());
    tapText("Delete");
    received("getLeagueHomeInfo");
    tapTwice("Apply", 1);
    finish();
    expectTheChangeAlone("changePendingClaimDetails", Shell::PENDING_TRANSACTIONS_MODE, "claims");
}

}  // namespace
}  // namespace journeys

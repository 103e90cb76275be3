/*
 * Drives the app through a simulated member and checks which tab the bar marks once a view laid
 * over another is left, or a new session begins. Each test opens screens by their tabs, leaves
 * them by the back key, and compares the shell's tab index with the screen that should lie
 * beneath. Requests reaching the service serve as a second witness that this screen is live again,
 * not merely marked. The counts rely on received() handing over each request once, so a bare call
 * discards earlier ones.
 */
#include "Journey.h"

#include "extendedZorness/controls/UIIcons.h"
#include "views/shell/SlideOutNavigation.h"

namespace journeys {
namespace {

class Tabs : public LeagueJourney {
protected:
    /// The tab bar shows the selected tab's label whole.
    bool showsSelectedTab() const
    {
        for (const auto& tabs : _driver->all<extendedZorness::UIIcons>()) {
            const int index = tabs->index();
            // The index is checked before it subscripts labels(), so a bar with nothing selected
            // is passed over.
            if (tabs->name() != "slidingTabs" || index < 0 || index >= static_cast<int>(tabs->labels().size()))
                continue;
            const Rect box = tabs->labels()[index]->getBounds(nullptr);
            // The first bar that qualifies decides. On a stage 800 wide, a label spanning 760 to
            // 820 counts as cut off.
            return box.x >= 0 && box.right() <= _driver->stage()->stageWidth();
        }
        return false;
    }

    // Asserting that Help was selected first keeps a later check of the tab beneath from passing
    // when Help never opened.
    void leaveHelpByTheBackKey()
    {
        tapTab("Help");
        ASSERT_EQ(Shell::tabBarIndex(), Shell::HELP_TAB);
        _driver->key(KeyEvent::BACK);
        finish();
    }
};

TEST_F(Tabs, HelpLeftByTheBackKeyGivesTheTabBackToTheScreenBeneath)
{
    leaveHelpByTheBackKey();
    EXPECT_EQ(Shell::tabBarIndex(), Shell::HOME_TAB);
    received("getTeamRosterInfo");
    tapTopmost("Foghorn Nine");
    EXPECT_THAT(received("getTeamRosterInfo"), SizeIs(1)) << screen();
    EXPECT_EQ(Shell::mode(), "temporaryTeamRosterMode");

    tapTab("Team");
    leaveHelpByTheBackKey();
    EXPECT_EQ(Shell::tabBarIndex(), Shell::TEAM_TAB);
    tapText("Hugo Umbrell");
    EXPECT_TRUE(shows("Move Player")) << screen();
}

TEST_F(Tabs, HelpLeftByTheBackKeyOverLiveScoresLetsThemGoOn)
{
    tapTab("Scoring");
    leaveHelpByTheBackKey();
    EXPECT_EQ(Shell::tabBarIndex(), Shell::SCORING_TAB);
    EXPECT_THAT(received("getLiveScoringStats"), SizeIs(2));  // The first view, and one more after the help.
    // Exactly one request in this span shows that polling resumed, and that leaving help did not
    // start a second poll beside the first.
    _driver->wait(21000);
    finish();
    EXPECT_THAT(received("getLiveScoringStats"), SizeIs(1));
    tapText("Foghorn Nine");
    EXPECT_TRUE(shows("ACTIVE")) << screen();
}

TEST_F(Tabs, AProblemReportOverTheHelpViewGivesTheTabBackToTheLiveScoresBeneath)
{
    tapTab("Scoring");
    tapTab("Help");
    tapTab("Report");
    EXPECT_FALSE(_driver->outside().webView);
    _driver->key(KeyEvent::BACK);
    finish();
    EXPECT_EQ(Shell::tabBarIndex(), Shell::SCORING_TAB);
    EXPECT_TRUE(showsSelectedTab()) << screen();
    received("getLiveScoringStats");
    _driver->wait(21000);
    finish();
    EXPECT_THAT(received("getLiveScoringStats"), SizeIs(1));
}

TEST_F(Tabs, HelpPressedTwiceIsStillLeftForTheScreenBeneath)
{
    // The helper taps Help again, so a single back key must pass both presses and reach Team.
    tapTab("Team");
    tapTab("Help");
    leaveHelpByTheBackKey();
    EXPECT_EQ(Shell::tabBarIndex(), Shell::TEAM_TAB);
}

TEST_F(Tabs, TheSelectedTabIsBroughtIntoSight)
{
    tapTab("Chat");
    _driver->key(KeyEvent::BACK);
    finish();
    EXPECT_EQ(Shell::tabBarIndex(), Shell::HOME_TAB);
    EXPECT_TRUE(showsSelectedTab()) << screen();

    tapTab("Report");
    _driver->key(KeyEvent::BACK);
    finish();
    EXPECT_EQ(Shell::tabBarIndex(), Shell::HOME_TAB);
    EXPECT_TRUE(showsSelectedTab()) << screen();
}

TEST_F(Tabs, ANewSessionShowsTheBarFromItsStart)
{
    tapTab("Logout");
    signIn(standin::account::DEMO);
    EXPECT_EQ(Shell::tabBarIndex(), Shell::LEAGUES_TAB);
    EXPECT_TRUE(showsSelectedTab()) << screen();
    tapText("Harbour Lights League");
    EXPECT_EQ(Shell::tabBarIndex(), Shell::HOME_TAB);
    EXPECT_TRUE(showsSelectedTab()) << screen();
}

TEST_F(Tabs, ATabPressedWhileTheChatSlidesOverTheBarDoesNothing)
{
    // Unlike tapTab, this never calls finish(), so the next press can land while the slide still
    // runs.
    const auto press = [&](std::string_view label, int frames) {
        const auto tab = _driver->findText(label);
        ASSERT_TRUE(tab) << label;
        const Point centre = drive::Driver::centreOf(tab.get());
        _driver->down(centre.x, centre.y);
        _driver->frames(frames);
        _driver->up(centre.x, centre.y);
    };
    _driver->resize(800, 900);  // Every tab on show.
    finish();
    press("Chat", 2);
    _driver->frames(1);
    press("Team", 0);
    finish();
    // Drops the requests made on opening, leaving only later polls for the last check.
    received("getLeagueChatMsgs");

    EXPECT_EQ(Shell::mode(), "chatMode");
    EXPECT_EQ(Shell::tabBarIndex(), Shell::CHAT_TAB);
    EXPECT_THAT(received("getTeamRosterInfo"), SizeIs(0));
    _driver->wait(4000);
    finish();
    EXPECT_THAT(received("getLeagueChatMsgs"), Not(IsEmpty())) << "the chat polls on";
}

}  // namespace
}  // namespace journeys

/*
 * Checks the navigation shell through what a user would see and what the screen sends. Modes are
 * entered through static calls on the navigation, and the outcome is read from the frontmost
 * bottom layer, the heading, the subtext and the recorded events. Navigation state carries over
 * from step to step within a test, so the order of the steps is part of what is checked.
 */
#include "views/shell/SlideOutNavigation.h"

#include "platform/text/TextField.h"
#include "views/Screens.h"
#include "zorcomponents/engine/UI.h"

namespace views {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using Navigation = SlideOutNavigation;

class NavigationShell : public Screens {
protected:
    /// The frontmost of the layers along the bottom that is shown.
    static std::string topLayer()
    {
        // Listed from front to back, and the first visible one wins: the sliding tabs are reported
        // only when nothing listed before them is shown.
        for (const char* id : {"profileLayer", "cancelDropMode", "cancelPlayers", "buttonsLayer", "slidingTabsLayer"}) {
            if (UI::findViewById(id)->visible())
                return id;
        }
        return "";
    }

    // There may be several texts under the view; the last is taken, so there must be at least one.
    std::string heading() const { return _driver->texts(_driver->find("teamName")).back(); }
    std::string subtext() const { return _driver->find<TextField>("smallText")->text(); }
};

TEST_F(NavigationShell, EachModeHasItsBarAndGetsItBackAfterAProfile)
{
    struct Case {
        void (*enter)();
        std::string mode;
        int tab;
        std::string layer;
        std::string subtext;
        std::string signpost;
    };
    // The cases run one after another on the same shell, so a mode must also undo what the one
    // before it left: the subtext has to return from "Propose Trade" to "Gulls". The carriage
    // return in "Ann\rC" must come out as a space.
    const Case cases[] = {
        {Navigation::teamRosterMode, "teamRosterMode", 3, "slidingTabsLayer", "Gulls", ""},
        {Navigation::moveMode, "movePlayerMode", 3, "buttonsLayer", "Gulls", "Move players and click apply"},
        {Navigation::temoraryTeamRosterMode, "temporaryTeamRosterMode", 3, "slidingTabsLayer", "Gulls", ""},
        {[] { Navigation::dropMode("Ann\rC"); }, "dropPlayerMode", 3, "cancelDropMode", "Gulls",
         "Drop player in exhange for Ann C"},
        {[] { Navigation::playersMode("Bob"); }, "playersMode", 2, "cancelPlayers", "Players to add to your team",
         "Player in exchange for Bob"},
        {[] { Navigation::playersMode(); }, "playersMode", 2, "slidingTabsLayer", "Players to add to your team", ""},
        {Navigation::pendingTransactionsMode, "pendingTransactionsMode", 5, "slidingTabsLayer", "Pending Transactions",
         ""},
        {Navigation::proposeTradeMode, "proposeTradeMode", 5, "buttonsLayer", "Propose Trade", ""},
        {Navigation::transactionHistoryMode, "transactionHistoryMode", 5, "slidingTabsLayer", "Gulls", ""},
        {Navigation::liveScoringMode, "liveScoringMode", 4, "slidingTabsLayer", "Gulls", ""},
    };
    open();
    Navigation::teamName("Gulls");

    for (const Case& each : cases) {
        const auto expected = std::tuple(each.mode, each.tab, each.layer, each.subtext, each.signpost);
        const auto shown = [this] {
            return std::tuple(Navigation::mode(), Navigation::tabBarIndex(), topLayer(), subtext(),
                              Navigation::signpost());
        };
        each.enter();
        EXPECT_EQ(shown(), expected);

        // A profile covers the bar of the current mode without ending the mode, so closing it must
        // bring back all five values, not just the layer.
        Navigation::profilePagesLayerVisible(true);
        EXPECT_EQ(topLayer(), "profileLayer");
        Navigation::profilePagesLayerVisible(false);
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(NavigationShell, ApplyAndCancelActByTheMode)
{
    struct Case {
        void (*enter)();
        const char* button;
        Texts events;
        std::string mode;
    };
    // Pending transactions start with the sliding tabs in front, so the buttons have to be raised
    // by hand. In this state apply sends applyCancels instead of apply, cancel sends nothing, and
    // the mode stays as it was.
    const auto markAClaim = [] {
        Navigation::pendingTransactionsMode();
        Navigation::buttonsLayerVisible(true);
    };
    const Case cases[] = {
        {Navigation::moveMode, "apply", {"apply"}, "teamRosterMode"},
        {Navigation::moveMode, "cancel", {"cancel"}, "teamRosterMode"},
        {[] { Navigation::dropMode("Ann"); }, "cancelDropMode", {"cancel"}, "teamRosterMode"},
        {markAClaim, "apply", {"applyCancels"}, "pendingTransactionsMode"},
        {markAClaim, "cancel", {}, "pendingTransactionsMode"},
        {Navigation::proposeTradeMode, "cancel", {"clearState", "refresh"}, "standingsMode"},
    };
    open();

    for (const Case& each : cases) {
        each.enter();
        tap(each.button);
        // Reading the events also empties the record, so a case sees only its own. Their order
        // counts: clearState comes before refresh.
        EXPECT_EQ(sent(), each.events) << each.button;
        EXPECT_EQ(Navigation::mode(), each.mode);
        EXPECT_FALSE(Navigation::layerVisible());
    }
}

TEST_F(NavigationShell, RestoringSkipsTheLeagueListAndLeavesThePreviousMode)
{
    open();
    Navigation::standingsMode();
    // Entering the same mode twice must not make it its own predecessor: the mode before it is
    // still the standings.
    Navigation::playersMode();
    Navigation::playersMode();
    Navigation::leaguesListMode();

    // The second round shows that restoring does not swap back and forth: once at the standings,
    // it stays there.
    for (int i = 0; i < 2; ++i) {
        Navigation::restoreMode();
        EXPECT_EQ(Navigation::mode(), "standingsMode");
        EXPECT_EQ(subtext(), "League Home");
    }
}

TEST_F(NavigationShell, NamesShowAsTheyAreAndALongOneIsCutToTheScreen)
{
    open();
    // Names that look like markup must appear letter for letter, with neither the tags nor a lone
    // "<" swallowed.
    for (const std::string name : {"<b>A</b> & B", "1 < 2"}) {
        Navigation::headingText(name);
        EXPECT_EQ(heading(), name);
        Navigation::teamName(name);
        Navigation::teamRosterMode();
        EXPECT_EQ(heading(), name);
        EXPECT_EQ(subtext(), name);
    }

    const std::string longName = "The Worshipful Company of Armchair Managers";
    Navigation::headingText(longName);
    EXPECT_THAT(heading(), EndsWith(".."));
    // The cut heading must stay under 220 wide.
    EXPECT_LT(_driver->find("teamName")->width(), 360 - 140);

    // With more room the whole name must return, so the full text has to outlive the cutting.
    _driver->resize(640, 360);
    EXPECT_EQ(heading(), longName);
}

TEST_F(NavigationShell, OnlyADrawnArrowReportsATap)
{
    open();
    const auto arrows = Navigation::arrows();
    // A known position lets both tap points be worked out once, while neither arrow is drawn yet.
    arrows->moveTo(100, 200);
    const Point back = arrows->localToGlobal({25, 20});
    const Point forward = arrows->localToGlobal({75, 20});

    // The first flag is for the back arrow, the second for the forward one. Of the four taps only
    // the second and the fourth meet a drawn arrow, hence two events in that order.
    Navigation::drawArrows(false, true);
    tap(back);
    tap(forward);
    Navigation::drawArrows(true, false);
    tap(forward);
    tap(back);
    EXPECT_THAT(sent(), ElementsAre("arrowForward", "arrowBack"));

    // The back arrow is drawn at this point, so the silence comes from the movement: a press that
    // travels 100 down is no tap.
    _driver->drag(back, back + Point{0, 100});
    EXPECT_THAT(sent(), IsEmpty());
}

}  // namespace
}  // namespace views

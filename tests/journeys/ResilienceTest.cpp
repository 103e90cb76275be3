/*
 * Puts the client through refusals, replies with parts missing or too many, polling, the back key
 * and the background, and checks that it ends in a usable state. Each test arranges the service's
 * answer before the tap that causes the request, then looks at the texts shown, the shell's mode
 * or the requests received. Reading the received requests also clears them, so the polling tests
 * depend on the order of those calls.
 */
#include "Journey.h"

#include "extendedZorness/grids/UISimpleDataGrid.h"
#include "extendedZorness/scrollers/UIScrollTouchGrids.h"
#include "platform/text/TextField.h"
#include "views/data/DataGrids.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/WindowLayer.h"
#include "zorcomponents/pages/UIPages.h"

#include <cstdlib>

namespace journeys {
namespace {

using zorcomponents::WindowLayer;

/// Longer than live scoring's 20-second poll.
constexpr double PAST_A_POLL = 45'000;

class Resilience : public Journey {
protected:
    // Both helpers read the one WindowLayer instance, so a dimming or spinner left behind by
    // whichever view is seen here.
    bool dimmed() const { return WindowLayer::instance().dimmed(); }
    bool spinning() const { return WindowLayer::instance().spinning(); }
};

TEST_F(Resilience, ASignInReplyWithAnErrorMessageIsARefusalAndStoresNothing)
{
    _service.editEnvelope("login", [](standin::Json& envelope) {
        // Only the errors of the first response are set, to a list with one object holding the
        // text; the rest of the sign-in reply stays. The client must therefore go by the errors
        // and not by the presence of data.
        envelope["responses"][0]["errors"] = standin::Json::array({{{"text", "The service is resting."}}});
    });
    signIn(standin::account::DEMO);
    EXPECT_TRUE(shows("The service is resting."));
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN);
    // No getRefObject may follow, which shows that the client did not carry on as if signed in.
    EXPECT_THAT(received("getRefObject"), IsEmpty());
}

TEST_F(Resilience, AOneLeagueAccountStillFindsItsLeagueInThePicker)
{
    signIn(standin::account::SINGLE);
    ASSERT_EQ(Shell::mode(), "standingsMode");
    tapTab("Leagues");
    EXPECT_TRUE(shows("Harbour Lights League")) << ::testing::PrintToString(shown());
}

TEST_F(Resilience, LivePollingEndsWithTheScoringTab)
{
    openLeague(standin::account::DEMO, "Harbour Lights League");
    tapTab("Scoring");
    // Takes the request made on opening the tab off the record, so that the check after the wait
    // can be met only by polling.
    ASSERT_THAT(received("getLiveScoringStats"), Not(IsEmpty()));
    // 45 seconds hold two whole 20-second polls, so the result does not hang on where in the
    // interval the wait begins.
    _driver->wait(PAST_A_POLL);
    finish();
    ASSERT_THAT(received("getLiveScoringStats"), Not(IsEmpty())) << "the scores are live and polled";

    _driver->key(KeyEvent::BACK);
    finish();
    // Called for its effect: requests made before the tab was left are dropped, or they would fail
    // the emptiness check below.
    received("getLiveScoringStats");
    _driver->wait(PAST_A_POLL);
    finish();
    EXPECT_THAT(received("getLiveScoringStats"), IsEmpty());
    EXPECT_NE(Shell::mode(), "liveScoringMode");
}

TEST_F(Resilience, LivePollingRestsInTheBackground)
{
    openLeague(standin::account::DEMO, "Harbour Lights League");
    tapTab("Scoring");
    _driver->background();
    // Drops what was asked before the client went to the background, leaving only requests made
    // while it rests there.
    received("getLiveScoringStats");
    _driver->wait(PAST_A_POLL);
    finish();
    EXPECT_THAT(received("getLiveScoringStats"), IsEmpty());

    _driver->foreground();
    _driver->wait(PAST_A_POLL);
    finish();
    EXPECT_THAT(received("getLiveScoringStats"), Not(IsEmpty()));
}

TEST_F(Resilience, TheBackKeyFirstClosesTheRowPopUpAndDoesNothingElse)
{
    openLeague(standin::account::DEMO, "Harbour Lights League");
    tapTab("Team");
    tapText("Hugo Umbrell");
    ASSERT_TRUE(shows("Move Player"));

    _driver->key(KeyEvent::BACK);
    finish();
    EXPECT_FALSE(shows("Move Player"));
    // An unchanged mode shows that the pop-up used up the key press, and that the page beneath did
    // not also go back.
    EXPECT_EQ(Shell::mode(), "teamRosterMode");
    EXPECT_FALSE(dimmed());
}

TEST_F(Resilience, ADisabledVersionOrALiveViewWithoutSummaryLeavesNothingTurning)
{
    _service.reportOldVersion("login", "", true);
    signIn(standin::account::DEMO);
    EXPECT_FALSE(spinning());
    EXPECT_FALSE(dimmed());
}

TEST_F(Resilience, ALiveViewWithoutSummaryLeavesNothingTurning)
{
    openLeague(standin::account::DEMO, "Harbour Lights League");
    // The reply still succeeds but its data is an empty object, so the client meets a missing
    // summary and not a refusal.
    _service.edit("getLiveScoringStats", [](standin::Json& data) { data = standin::Json::object(); });
    tapTab("Scoring");
    EXPECT_FALSE(spinning());
    EXPECT_FALSE(dimmed());
}

TEST_F(Resilience, TheTransactionsMenuFitsTheScreenWithoutAResize)
{
    openLeague(standin::account::DEMO, "Harbour Lights League");
    tapTab("Trans");
    for (const char* item : {"Propose Trade", "Pending Claims", "Pending Trades", "Transaction History", "Cancel"}) {
        const auto field = _driver->findText(item);
        // Must stop the test here, as the field is dereferenced next to find its centre.
        ASSERT_TRUE(field) << item;
        const Point centre = drive::Driver::centreOf(field.get());
        EXPECT_GT(centre.x, 0) << item;
        EXPECT_LT(centre.x, _driver->stage()->stageWidth()) << item;
    }
}

TEST_F(Resilience, AfterAFailedRequestTheOldGridDoesNotStandUnderTheNewMode)
{
    openLeague(standin::account::DEMO, "Harbour Lights League");
    tapTab("Team");
    ASSERT_TRUE(shows("Hugo Umbrell"));

    _service.refuse("getPlayerStats", "The pool is closed.");
    tapTab("Players");
    tapText("ok");
    // The mode changes even though the read failed, which is why the roster's rows must be gone:
    // they would otherwise stand under the players' tab.
    EXPECT_EQ(Shell::mode(), "playersMode");
    EXPECT_FALSE(shows("Hugo Umbrell")) << ::testing::PrintToString(shown());
}

TEST_F(Resilience, AMessageDuringAToastOutlivesIt)
{
    openLeague(standin::account::DEMO, "Harbour Lights League");
    tapTab("Team");
    tapText("Hugo Umbrell");
    tapText("Move Player");
    tapText("Silas Inglewick");
    // The roster is read again after the move, while "Move Completed" shows.
    _service.refuse("getTeamRosterInfo", "The roster is being updated.");
    tapText("Apply");

    // The move was made, and is told beside the refusal.
    EXPECT_TRUE(shows("The roster is being updated.")) << ::testing::PrintToString(shown());
    // The short-lived notice of the move must not take the refusal down with it, nor be lost to
    // it.
    EXPECT_TRUE(shows("Move Completed"));
    tapText("ok");
    EXPECT_FALSE(dimmed());
}

TEST_F(Resilience, BeyondSevenGridsTheFirstSevenShow)
{
    openLeague(standin::account::DEMO, "Harbour Lights League");
    _service.edit("getTeamRosterInfo", [](standin::Json& data) {
        // A copy, not a reference: push_back on the same array may move its elements and leave a
        // reference dangling. Eight copies on top of the groups already there make at least nine,
        // more than the grids can show.
        const standin::Json group = data["rosterDisplayMap"][0];
        for (int copy = 0; copy < 8; ++copy)
            data["rosterDisplayMap"].push_back(group);
    });
    tapTab("Team");

    const auto grids = views::DataGrids::dataGrids()->dataGrids();
    const auto shown = std::ranges::count_if(grids, [](const auto& grid) { return grid->visible(); });
    EXPECT_EQ(shown, views::DataGrids::NUMBER_OF_GRIDS);
    EXPECT_TRUE(this->shows("Hitting"));
}

}  // namespace
}  // namespace journeys

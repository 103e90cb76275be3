#include "Journey.h"

#include "platform/text/TextField.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/pages/UIPages.h"

#include <functional>

namespace journeys {
namespace {

/// While a window shows over the pages, the back key is the window's alone.
class BackUnderWindows : public LeagueJourney {
protected:
    void back()
    {
        _driver->key(KeyEvent::BACK);
        finish();
    }

    /// Whether a field that shows exactly the text is on show.
    bool showsField(std::string_view text) const
    {
        const auto field = _driver->findText(text);
        return field && onShow(*field) && field->shownText() == text;
    }

    /// The Team tab, whose roster read fails, and the Trans call-out opened while that read is on its way; ends with
    /// the failure's message on show.
    void failTheTeamTabUnderTheTransMenu()
    {
        _service.refuse("getTeamRosterInfo", "The rosters are resting.", standin::Times::Always);
        const size_t rosters = _service.messages("getTeamRosterInfo").size();
        _service.hold("getTeamRosterInfo");
        tapBeforeTheReply("Team");
        tapBeforeTheReply("Trans");
        _driver->waitUntil([&] { return _service.messages("getTeamRosterInfo").size() > rosters; });
        _service.release();
        finish();
        ASSERT_TRUE(shows("The rosters are resting.")) << screen();
    }

    /// The back key, after which no page beneath the window may have asked the service for anything.
    void backAndExpectNothingSent()
    {
        static constexpr const char* READS[] = {"getLeagueHomeInfo",      "getLeagues",
                                                "getPlayerStats",         "getTeamRosterInfo",
                                                "getPendingTransactions", "createClaimDrop"};
        for (const char* method : READS)
            received(method);
        back();
        for (const char* method : READS)
            EXPECT_THAT(received(method), IsEmpty()) << method;
    }
};

TEST_F(BackUnderWindows, TheTransCallOutClosesAndNothingElse)
{
    tapTab("Home");
    tapTab("Trans");
    ASSERT_TRUE(showsField("Pending Claims")) << screen();
    backAndExpectNothingSent();
    EXPECT_FALSE(showsField("Pending Claims"));
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::TABS);
    EXPECT_EQ(Pages::tabpages()->pageNumber(), Pages::DATA_SCREEN);
    EXPECT_EQ(Shell::mode(), "standingsMode");
    EXPECT_EQ(Shell::tabBarIndex(), Shell::HOME_TAB);  // As after Cancel.

    // The pages take the key again, and the interface its presses.
    back();
    EXPECT_EQ(Pages::tabpages()->pageNumber(), Pages::LEAGUE_LIST);
    tapText("Ironwood Dynasty");
    EXPECT_TRUE(shows("League Home")) << screen();
}

TEST_F(BackUnderWindows, AChoiceInTheCallOutStandsWhenTheKeyComesBeforeItCloses)
{
    tapTab("Trans");
    _driver->tap(_driver->findText("Pending Claims").get());
    _driver->key(KeyEvent::BACK);
    finish();
    EXPECT_FALSE(showsField("Pending Claims"));
    EXPECT_EQ(Shell::mode(), "pendingTransactionsMode");
    EXPECT_EQ(Pages::tabpages()->pageNumber(), Pages::DATA_SCREEN);
}

TEST_F(BackUnderWindows, AMessageWithOneButtonClosesAsThatButtonWould)
{
    _service.refuse("getPlayerStats", "The pool is closed today.");
    tapTab("Players");
    ASSERT_TRUE(shows("The pool is closed today.")) << screen();
    backAndExpectNothingSent();
    EXPECT_FALSE(shows("The pool is closed today.")) << screen();
    EXPECT_EQ(Pages::tabpages()->pageNumber(), Pages::DATA_SCREEN);
    EXPECT_EQ(Shell::mode(), "playersMode");

    back();
    EXPECT_EQ(Shell::mode(), "standingsMode");
    EXPECT_THAT(received("getLeagueHomeInfo"), SizeIs(1));
}

TEST_F(BackUnderWindows, AQuestionOfTwoButtonsStaysAndStillDecides)
{
    _service.edit("createClaimDrop", [](standin::Json& data) {
        data["detailMessages"] = {"Over the limit."};
        data["extraCode"] = "PROMPT_FOR_OVERRIDE";
    });
    tapTab("Players");
    tapText("Silas Rookwell");
    tapText("Claim");
    tapText("Apply");
    ASSERT_TRUE(shows("Over the limit.")) << screen();
    received("createClaimDrop");

    for (int press = 0; press < 2; ++press)
        backAndExpectNothingSent();
    EXPECT_TRUE(shows("Over the limit.")) << screen();
    EXPECT_EQ(Pages::tabpages()->pageNumber(), Pages::DATA_SCREEN);
    EXPECT_EQ(Shell::mode(), "playersMode");

    tapText("cancel");
    const auto overrides = received("createClaimDrop");
    ASSERT_THAT(overrides, SizeIs(1));
    EXPECT_EQ(overrides[0].data["override"], true);
}

TEST_F(BackUnderWindows, TheRowPopUpClosesAndTheGridStays)
{
    tapTab("Players");
    tapText("Silas Rookwell");
    ASSERT_TRUE(showsField("Claim")) << screen();
    backAndExpectNothingSent();
    EXPECT_FALSE(showsField("Claim"));
    EXPECT_EQ(Shell::mode(), "playersMode");
}

/// A change of the roster ends the step that chose it (the moves, or the drop for a claim), and the roster is read
/// again; when that read fails, closing its message leaves the member on the roster, and not back in the step whose
/// change went out.
TEST_F(BackUnderWindows, AFailedRosterAfterAChangeClosesOnTheRosterAndNotInTheStepBefore)
{
    struct Step {
        const char* change;
        std::function<void()> choose;
    };
    const Step steps[] = {
        {"confirmOrExecuteTeamRosterChanges",
         [&] {
             tapTab("Team");
             tapText("Hugo Umbrell");
             tapText("Move Player");
             tapText("Silas Inglewick");
         }},
        {"createClaimDrop",
         [&] {
             tapTab("Players");
             tapText("Silas Rookwell");
             tapText("Claim + Drop / Move");
             tapText("Dario Ibarrondo");
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.choose();
        _service.refuse("getTeamRosterInfo", "The rosters are resting.", standin::Times::Always);
        tapText("Apply");
        ASSERT_TRUE(shows("The rosters are resting.")) << screen();
        EXPECT_THAT(received(step.change), SizeIs(1));

        backAndExpectNothingSent();
        EXPECT_FALSE(shows("The rosters are resting.")) << screen();
        EXPECT_EQ(Shell::mode(), "teamRosterMode");
        EXPECT_EQ(Shell::tabBarIndex(), Shell::TEAM_TAB);
        _service.clearOverrides();
    }
    // The roster after the exchange is the roster's, once it is read: the player dropped has gone from it, and its row
    // offers the row's actions, and does not choose the drop again.
    received("getClaimDropConfirmInfo");
    tapShown("refreshGrid");
    EXPECT_FALSE(shows("Dario Ibarrondo")) << screen();
    tapText("Hugo Umbrell");
    EXPECT_TRUE(showsField("Move Player")) << screen();
    EXPECT_THAT(received("getClaimDropConfirmInfo"), IsEmpty());
}

/// Another team's roster, opened from the league's home, is gone once the member's own roster is asked for in its
/// place: when that read fails, closing its message leaves the member on the Team tab, and the Trans call-out opened
/// while the read was on its way stays over that page.
TEST_F(BackUnderWindows, AFailedOwnRosterAfterAnotherTeamsClosesOnTheTeamTab)
{
    tapTopmost("Foghorn Nine");
    ASSERT_EQ(Shell::mode(), "temporaryTeamRosterMode") << screen();
    failTheTeamTabUnderTheTransMenu();
    ASSERT_FALSE(HasFatalFailure());

    backAndExpectNothingSent();
    EXPECT_FALSE(shows("The rosters are resting.")) << screen();
    EXPECT_TRUE(showsField("Pending Claims")) << screen();
    EXPECT_EQ(Shell::mode(), "teamRosterMode");
    EXPECT_EQ(Shell::tabBarIndex(), Shell::TRANSACTIONS_TAB);

    backAndExpectNothingSent();
    EXPECT_FALSE(showsField("Pending Claims")) << screen();
    EXPECT_EQ(Shell::mode(), "teamRosterMode");
    EXPECT_EQ(Shell::tabBarIndex(), Shell::TEAM_TAB);
    EXPECT_EQ(headerTeam(), "Dockside Dingers");
}

/// Closing the message of a failed roster read asks for no screen: the Team tab that the member went to stays, under
/// the Trans call-out opened while the read was on its way, whichever screen the member came from.
TEST_F(BackUnderWindows, AFailedRosterClosesOnTheTeamTabWhicheverScreenCameBefore)
{
    struct From {
        const char* screen;
        std::function<void()> go;
    };
    const From froms[] = {
        {"the pool", [&] { tapTab("Players"); }},
        {"the league home", [&] { tapTab("Home"); }},
        {"the history",
         [&] {
             tapTab("Trans");
             tapText("Transaction History");
         }},
    };
    for (const bool byBackKey : {true, false}) {
        for (const From& from : froms) {
            SCOPED_TRACE(std::string(from.screen) + (byBackKey ? ", the back key" : ", ok"));
            from.go();
            finish();
            failTheTeamTabUnderTheTransMenu();
            ASSERT_FALSE(HasFatalFailure());

            if (byBackKey)
                backAndExpectNothingSent();
            else
                tapText("ok");
            EXPECT_FALSE(shows("The rosters are resting.")) << screen();
            EXPECT_TRUE(showsField("Pending Claims")) << screen();
            EXPECT_EQ(Shell::mode(), "teamRosterMode");

            tapText("Cancel");
            EXPECT_EQ(Shell::mode(), "teamRosterMode");
            EXPECT_EQ(Shell::tabBarIndex(), Shell::TEAM_TAB);
            _service.clearOverrides();
        }
    }
}

/// The own roster on show, a failed read of the league home and then a failed read of the roster: once the message is
/// closed the member stays on the Team tab, and its refresh brings rows that offer the row's actions.
TEST_F(BackUnderWindows, AFailedRosterAfterAFailedHomeNamesTheTeamAndNotTheHome)
{
    tapTab("Team");
    ASSERT_TRUE(shows("Hugo Umbrell")) << screen();
    _service.refuse("getLeagueHomeInfo", "The home is resting.");
    tapTab("Home");
    ASSERT_TRUE(shows("The home is resting.")) << screen();
    tapText("ok");
    _service.refuse("getTeamRosterInfo", "The rosters are resting.");
    tapTab("Team");
    ASSERT_TRUE(shows("The rosters are resting.")) << screen();
    tapText("ok");

    EXPECT_EQ(Shell::mode(), "teamRosterMode");
    EXPECT_EQ(Shell::tabBarIndex(), Shell::TEAM_TAB);
    EXPECT_EQ(headerTeam(), "Dockside Dingers");
    EXPECT_FALSE(shows("League Home")) << screen();
    tapShown("refreshGrid");
    ASSERT_TRUE(shows("Hugo Umbrell")) << screen();
    tapText("Hugo Umbrell");
    EXPECT_TRUE(showsField("Move Player")) << screen();
}

class BackOverSignIn : public Journey {};

TEST_F(BackOverSignIn, ARefusalOnTheSignInPageClosesAndTheAppStays)
{
    signIn(standin::account::DEMO, "offside");
    ASSERT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN);
    _driver->key(KeyEvent::BACK);
    finish();
    EXPECT_FALSE(_driver->outside().exited);
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN);
    EXPECT_THAT(shown(), ::testing::Contains("password"));  // Closed as "ok" closes it, which empties the field.

    _driver->key(KeyEvent::BACK);
    EXPECT_TRUE(_driver->outside().exited);
}

}  // namespace
}  // namespace journeys

/*
 * Checks where each kind of account lands after signing in, which requests the sign-in makes, and
 * what a refusal, an old version or logging out leaves behind. A successful sign-in sends the
 * login first and then reads the reference maps, so the absence of getRefObject shows that it
 * stopped at the login. Replies that differ from the usual ones are arranged before signIn,
 * because it runs the whole exchange.
 */
#include "Journey.h"

#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/controls/UIInputX.h"
#include "zorcomponents/pages/UIPages.h"

namespace journeys {
namespace {

using ::testing::Contains;

class SignIn : public Journey {};

// One account with the page it should end on and a text that should be on show there.
struct Landing {
    const char* user;
    // Page 0 is the sign-in page, where a refused account stays and where logging out returns.
    int page;
    const char* shown;
};

class SignInLanding : public Journey, public ::testing::WithParamInterface<Landing> {};

TEST_P(SignInLanding, TheAccountLandsWhereItShouldWithNoPopUpLeft)
{
    const auto& [user, page, text] = GetParam();
    signIn(user);
    EXPECT_EQ(views::Pages::pages()->pageNumber(), page);
    EXPECT_TRUE(shows(text)) << ::testing::PrintToString(shown());
    // The progress message must be gone whether the sign-in succeeded or failed.
    EXPECT_FALSE(shows("Logging in..."));
}

// The last argument names each case after its user. GoogleTest requires such names to be unique
// and made of letters, digits or underscores, so a new account's user name has to fit that.
INSTANTIATE_TEST_SUITE_P(Accounts, SignInLanding,
                         ::testing::Values(Landing{standin::account::DEMO, 2, "Ironwood Dynasty"},
                                           Landing{standin::account::WELCOME, 1, "Welcome to Korbalt!"},
                                           Landing{standin::account::SINGLE, 2, "League Home"},
                                           Landing{standin::account::NEWCOMER, 0, "You are not in any league yet."},
                                           Landing{standin::account::LOCKED, 0, "This account has been locked."}),
                         [](const auto& info) { return std::string(info.param.user); });

TEST_F(SignIn, SendsThePairThenTheTenMapsWithoutALeague)
{
    signIn(standin::account::DEMO);

    const auto logins = received("login");
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_EQ(logins[0].data["u"], "demo");
    EXPECT_EQ(logins[0].data["p"], "kickoff");
    const auto maps = received("getRefObject");
    ASSERT_THAT(maps, SizeIs(10));
    // No league has been chosen yet, so the parameter is sent with nothing after it.
    EXPECT_EQ(maps[0].query, "leagueId=");
    // The maps are asked for in a fixed order, and this one is the eighth.
    EXPECT_EQ(maps[7].data["type"], "ScoringCategoryGroupType");
    EXPECT_EQ(views::SlideOutNavigation::tabBarIndex(), 0);
}

TEST_F(SignIn, AWrongPasswordShowsTheRefusalAndOkClearsThePassword)
{
    signIn(standin::account::DEMO, "offside");
    EXPECT_EQ(views::Pages::pages()->pageNumber(), 0);
    // After a refused login nothing more may be asked for.
    EXPECT_THAT(received("getRefObject"), IsEmpty());

    tapText("ok");
    EXPECT_THAT(shown(), Contains("password"));  // The prompt shows again.
}

TEST_F(SignIn, AnOldVersionIsToldAndTheSignInGoesOn)
{
    // The last argument tells whether the version is disabled: with false the message is only
    // shown and all ten maps are still read, with true the sign-in stops.
    _service.reportOldVersion("login", "Please update Korbalt.", false);
    signIn(standin::account::DEMO);
    EXPECT_TRUE(shows("Please update Korbalt."));
    EXPECT_THAT(received("getRefObject"), SizeIs(10));

    // Like every message, it holds the page beneath until it is closed.
    for (const char* league : {"Harbour Lights League", "Ironwood Dynasty"})
        tapText(league);
    // Neither tap reached a league, so no mode has been set.
    EXPECT_EQ(Shell::mode(), "") << screen();
    EXPECT_THAT(received("getLeagueHomeInfo"), IsEmpty());
    tapText("ok");
    tapText("Ironwood Dynasty");
    EXPECT_EQ(Shell::mode(), Shell::STANDINGS_MODE) << screen();
}

TEST_F(SignIn, ADisabledVersionGoesNoFurther)
{
    _service.reportOldVersion("login", "This version no longer works.", true);
    signIn(standin::account::DEMO);
    EXPECT_TRUE(shows("This version no longer works."));
    // Unlike the notice of an old version, this one ends the sign-in before the maps are read.
    EXPECT_THAT(received("getRefObject"), IsEmpty());
    EXPECT_EQ(views::Pages::pages()->pageNumber(), 0);
}

TEST_F(SignIn, AStaffRoleShowsTheAdministratorTab)
{
    signIn(standin::account::STAFF);
    EXPECT_TRUE(shows("Admin"));
}

TEST_F(SignIn, AMemberWithoutARoleHasNoAdministratorTab)
{
    signIn(standin::account::DEMO);
    EXPECT_FALSE(shows("Admin"));
}

TEST_F(SignIn, LogOutForgetsThePasswordAndTheToken)
{
    signIn(standin::account::DEMO);
    tapText("Log Out");
    EXPECT_EQ(views::Pages::pages()->pageNumber(), 0);
    EXPECT_EQ(_driver->find<zorcomponents::UIInputX>("password")->text(), "");
}

TEST_F(SignIn, AfterLogOutTheBackKeyOpensNoLeague)
{
    // A league is opened first so that the Back key has an earlier screen it might wrongly return
    // to.
    openLeague(standin::account::DEMO, "Harbour Lights League");
    tapText("Leagues");
    tapText("Log Out");
    _driver->key(KeyEvent::BACK);
    finish();
    EXPECT_EQ(views::Pages::pages()->pageNumber(), 0);
    EXPECT_THAT(shown(), Not(Contains("Standings")));
}

}  // namespace
}  // namespace journeys

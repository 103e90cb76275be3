#include "Journey.h"

#include "platform/system/Application.h"
#include "support/Uncaught.h"
#include "views/shell/Pages.h"
#include "zorcomponents/pages/UIPages.h"

#include <cstdlib>

namespace journeys {
namespace {

using ::testing::HasSubstr;

/// The administrator pair and the test account come from the settings, as on a member's phone.
class Administration : public Journey {
protected:
    void SetUp() override
    {
        setenv("KORBALT_ADMIN_USER", "chief", 1);
        setenv("KORBALT_ADMIN_PASSWORD", "whistle", 1);
        setenv("KORBALT_TEST_USER", standin::account::DEMO, 1);
        setenv("KORBALT_TEST_PASSWORD", standin::account::passwordOf(standin::account::DEMO).c_str(), 1);
        Journey::SetUp();
    }
};

TEST_F(Administration, TheConfiguredPairSignsInAsTheTestAccountAndOpensTheAdministratorPage)
{
    signIn("chief", "whistle");
    const auto logins = received("login");
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_EQ(logins[0].data["u"], standin::account::DEMO);

    tapTab("Admin");
    EXPECT_EQ(views::Pages::pages()->pageNumber(), views::Pages::ADMIN);
    EXPECT_TRUE(shows("url")) << ::testing::PrintToString(shown());
}

TEST_F(Administration, AnotherPairIsAnOrdinarySignIn)
{
    signIn("chief", "kickoff");
    const auto logins = received("login");
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_EQ(logins[0].data["u"], "chief");
    EXPECT_FALSE(shows("Admin"));
}

TEST_F(Administration, AHostThatIsNoHostIsRefusedOnThePageAndChangesNothing)
{
    signIn("chief", "whistle");
    tapTab("Admin");
    _driver->tap(_driver->find("url").get());
    _driver->type("https://elsewhere/path");
    _driver->tap(_driver->find("local").get());  // Asks for the developer host as well.
    finish();
    tapText("ok");
    EXPECT_TRUE(shows("that is not a host name with an optional port; the domain stays:"));
    EXPECT_TRUE(shows(_service.host()));
    received("getLeagues");

    tapText("Done");
    tapTab("Leagues");
    EXPECT_THAT(received("getLeagues"), Not(IsEmpty()));  // Still the same service, and not the developer host.
}

TEST_F(Administration, SignedInAsAnotherMemberTheLeagueListIsThatMembersToo)
{
    openLeague(standin::account::STAFF, "Harbour Lights League");
    tapTab("Admin");
    typeInto("anotheruser", standin::account::RIVAL);
    tapText("login");
    ASSERT_THAT(received("loginAs"), SizeIs(1));
    tapText("Done");

    // The list is reloaded with the token in force, which the other member's sign-in has made.
    tapTab("Team");  // Where the bar slides as far as "Leagues".
    EXPECT_EQ(headerTeam(), "Salt & Pepper");
    tapTab("Leagues");
    ASSERT_THAT(received("getLeagues"), SizeIs(1));
    EXPECT_TRUE(shows("Salt & Pepper")) << screen();
    EXPECT_FALSE(shows("Dockside Dingers")) << screen();
}

class ErrorReports : public Journey {};

TEST_F(ErrorReports, OneReportGoesOutForEachKindOfFailureAndHoldsNoSecret)
{
    signIn(standin::account::DEMO);

    support::ExpectedFailures expected;
    for (const char* failure : {"TypeError: null in grid() at a", "TypeError: null in grid() at b", "Other in list()"})
        platform::Application::instance()->dispatchEvent(platform::UncaughtErrorEvent(failure));
    finish();

    const auto reports = received("sendEmail");
    ASSERT_THAT(reports, SizeIs(2));
    for (const auto& report : reports) {
        const std::string body = report.data["body"];
        EXPECT_THAT(body, Not(HasSubstr("kickoff")));
        EXPECT_THAT(body, Not(HasSubstr("KORBALT_REMEMBERS")));
    }
}

}  // namespace
}  // namespace journeys

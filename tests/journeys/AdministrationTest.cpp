#include "Journey.h"

#include "korbalt/UITextView.h"
#include "platform/system/Application.h"
#include "support/Uncaught.h"
#include "views/shell/Pages.h"
#include "zorcomponents/pages/UIPages.h"

#include <cstdlib>

namespace journeys {
namespace {

using ::testing::Contains;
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

/// A token is a key to a member's account that only the host which gave it may hear: another host, even one chosen
/// on this page, is a new service to which the member is a stranger until signing in there.
TEST_F(Administration, AChangedHostHearsNoTokenOfTheHostBeforeAndASignInThereStartsAfresh)
{
    const auto hostOf = [](const standin::Message& message) {
        for (const auto& [name, value] : message.headers) {
            if (name == "Host")
                return value;
        }
        return std::string();
    };
    // Where each token came from, and where each went.
    const auto tokensHeard = [&] {
        std::map<std::string, std::string> givenBy;
        std::vector<std::pair<std::string, std::string>> heard;
        for (const auto& exchange : _service.exchanges()) {
            const standin::Message& message = exchange.messages.at(0);
            for (const auto& [name, value] : message.headers) {
                if (name == "Cookie")
                    heard.emplace_back(value, hostOf(message));
            }
            for (const auto& [name, value] : exchange.response.headers) {
                if (name == "Set-Cookie")
                    givenBy[value.substr(0, value.find(';'))] = hostOf(message);
            }
        }
        std::vector<std::pair<std::string, std::string>> givenAndHeardAt;
        for (const auto& [token, host] : heard)
            givenAndHeardAt.emplace_back(givenBy[token], host);
        return givenAndHeardAt;
    };
    const std::string before = _service.host();
    const std::string chosen = _service.host(standin::loopback::SITE);

    signIn("chief", "whistle");
    tapTab("Admin");
    typeInto("url", chosen);
    tapText("ok");
    EXPECT_TRUE(shows(chosen)) << screen();
    tapText("Done");
    tapTab("Leagues");
    EXPECT_TRUE(shows("You are not signed in.")) << screen();
    tapText("ok");
    const auto lists = received("getLeagues");
    ASSERT_THAT(lists, SizeIs(1));
    EXPECT_EQ(hostOf(lists[0]), chosen);

    tapTab("Logout");
    signIn(standin::account::DEMO);
    EXPECT_TRUE(shows("Harbour Lights League")) << screen();
    tapText("Harbour Lights League");
    EXPECT_TRUE(shows("Standings")) << screen();

    const auto heard = tokensHeard();
    EXPECT_THAT(heard, Contains(std::pair(before, before)));
    EXPECT_THAT(heard, Contains(std::pair(chosen, chosen)));
    for (const auto& [givenBy, heardAt] : heard)
        EXPECT_EQ(givenBy, heardAt) << "a token of " << givenBy << " went to " << heardAt;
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

TEST_F(Administration, SignedInAsAnotherMemberNothingTypedBeforeIsOfferedInTheirName)
{
    openLeague(standin::account::STAFF, "Harbour Lights League");
    const auto typeReplyAndPost = [&](std::string_view text) {
        tapTopmost("Trade deadline");
        tapText("Same here.");
        tapText("Reply");
        typeInto("threadText", text);
        tapText("Post");
    };
    const auto offeredOnReply = [&] {
        tapTopmost("Trade deadline");
        tapText("Same here.");
        tapText("Reply");
        return _driver->find<korbalt::UITextView>("threadText")->text();
    };
    // Neither the reply nor the report is confirmed, so each waits to be put back where it was typed.
    _service.replace("postLeagueForumMsg", {.status = 502, .body = "<html><body>Bad gateway</body></html>"});
    typeReplyAndPost("Staff only");
    tapText("ok");
    _driver->key(KeyEvent::BACK);
    finish();
    _service.answerEmpty("sendFeedback");
    tapTab("Report");
    typeInto("threadText", "Seen by staff");
    tapText("Send");
    tapText("ok");

    tapTab("Admin");
    typeInto("anotheruser", standin::account::RIVAL);
    tapText("login");
    tapText("Done");
    tapTab("Report");
    EXPECT_EQ(_driver->find<korbalt::UITextView>("threadText")->text(), "") << screen();
    _driver->key(KeyEvent::BACK);
    finish();
    tapTab("Home");
    EXPECT_EQ(offeredOnReply(), "") << screen();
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

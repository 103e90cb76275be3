#include "Journey.h"

#include "korbalt/UITextView.h"
#include "zorcomponents/controls/UIInput.h"
#include "zorcomponents/engine/WindowLayer.h"

#include <functional>

namespace journeys {
namespace {

using zorcomponents::WindowLayer;

constexpr auto FEEDBACK = "sendFeedback";
constexpr auto CHAT = "postLeagueChatMsg";
constexpr auto POST = "postLeagueForumMsg";
constexpr auto CLAIM = "createClaimDrop";
constexpr auto LINE_UP = "confirmOrExecuteTeamRosterChanges";
constexpr auto TRADE = "acceptTrade";

constexpr auto NOT_CONFIRMED = "did not confirm";

class Writes : public LeagueJourney {
protected:
    /// Sends a change of that method from the league home as a member would.
    void sendChange(const std::string& method)
    {
        const std::map<std::string, std::function<void()>> changes = {
            {FEEDBACK,
             [&] {
                 tapTab("Report");
                 typeInto("threadText", "It froze");
                 tapText("Send");
             }},
            {CHAT,
             [&] {
                 tapTab("Chat");
                 typeInto("threadText", "Anyone there?");
                 _driver->key(KeyEvent::ENTER);
             }},
            {POST,
             [&] {
                 tapText("Start a new thread");
                 typeInto("threadTitle", "Draft day");
                 typeInto("threadText", "Who is in?");
                 tapText("Post");
             }},
            {CLAIM,
             [&] {
                 tapTab("Players");
                 tapText("Silas Rookwell");
                 tapText("Claim");
                 tapText("Apply");
             }},
            {LINE_UP,
             [&] {
                 tapTab("Team");
                 tapText("Hugo Umbrell");
                 tapText("Move Player");
                 tapText("Silas Inglewick");
                 tapText("Apply");
             }},
            {TRADE,
             [&] {
                 tapTab("Trans");
                 tapText("Pending Trades");
                 tapText("Jonas Quarrie");
                 tapText("Accept");
             }},
        };
        changes.at(method)();
        finish();
    }

    /// Whatever message stands open closes, and nothing is left dimmed or turning.
    void closeMessage()
    {
        tapText("ok");
        EXPECT_FALSE(WindowLayer::instance().dimmed()) << screen();
        EXPECT_FALSE(WindowLayer::instance().spinning());
    }

    std::string message() const { return _driver->find<korbalt::UITextView>("threadText")->text(); }
    std::string title() const { return _driver->find<zorcomponents::UIInput>("threadTitle")->text(); }
};

class UnconfirmedChange : public Writes, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnconfirmedChange, GoesOutOnceAndTheMemberIsToldToLookBeforeTryingAgain)
{
    _service.answerEmpty(GetParam());
    sendChange(GetParam());
    _driver->wait(60000);
    finish();

    EXPECT_THAT(received(GetParam()), SizeIs(1));
    EXPECT_TRUE(shows(NOT_CONFIRMED)) << screen();
    closeMessage();
}

INSTANTIATE_TEST_SUITE_P(Changes, UnconfirmedChange, ::testing::Values(FEEDBACK, CHAT, POST, CLAIM, LINE_UP, TRADE),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(Writes, AReadAnsweredEmptyIsAskedForAgain)
{
    _service.answerEmpty("getTeamRosterInfo");
    tapTab("Team");
    EXPECT_THAT(received("getTeamRosterInfo"), SizeIs(2));
    EXPECT_TRUE(shows("Dario Ibarrondo")) << screen();
    EXPECT_FALSE(shows(NOT_CONFIRMED));
}

TEST_F(Writes, UnconfirmedChatLinesStayInTheFieldInTheOrderTypedAndAConfirmedOneDoesNot)
{
    // The second line is typed before the first is answered.
    _service.answerEmpty(CHAT, standin::Times::Always);
    _service.hold(CHAT);
    tapTab("Chat");
    typeInto("threadText", "Anyone there?");
    _driver->key(KeyEvent::ENTER);
    _driver->waitUntil([&] { return !_service.messages(CHAT).empty(); });
    _driver->type("Hello?");
    _driver->key(KeyEvent::ENTER);
    _service.release();
    finish();
    closeMessage();
    EXPECT_THAT(received(CHAT), SizeIs(2));
    EXPECT_EQ(message(), "Anyone there? Hello?");

    _service.clearOverrides();
    _driver->tap(_driver->find("threadText").get());
    _driver->key(KeyEvent::ENTER);
    finish();
    EXPECT_THAT(received(CHAT), SizeIs(1));
    EXPECT_EQ(message(), "");
    EXPECT_THAT(shown(), HasTextWith("Anyone there? Hello?")) << screen();
}

TEST_F(Writes, AnUnconfirmedForumPostIsThereWhenThePageOpensAgain)
{
    _service.answerEmpty(POST);
    sendChange(POST);
    closeMessage();

    tapText("Start a new thread");
    EXPECT_EQ(title(), "Draft day");
    EXPECT_EQ(message(), "Who is in?");
    tapText("Post");
    EXPECT_THAT(received(POST), SizeIs(2));

    // Once confirmed, the page opens empty.
    tapText("Start a new thread");
    EXPECT_EQ(message(), "");
}

TEST_F(Writes, UnconfirmedTextsOfDifferentPagesEachWaitForTheirOwn)
{
    _service.answerEmpty(POST);
    sendChange(POST);
    closeMessage();
    _service.answerEmpty(FEEDBACK);
    sendChange(FEEDBACK);
    closeMessage();

    tapTab("Report");
    EXPECT_EQ(message(), "It froze");
    _driver->key(KeyEvent::BACK);
    finish();
    tapTab("Home");
    tapText("Start a new thread");
    EXPECT_EQ(title(), "Draft day");
    EXPECT_EQ(message(), "Who is in?");
}

TEST_F(Writes, AnUnconfirmedReportWaitsForItsPageInEveryLeagueButNotForAnotherMember)
{
    const auto sendUnconfirmed = [&](std::string_view text) {
        _service.answerEmpty(FEEDBACK);
        tapTab("Report");
        typeInto("threadText", text);
        tapText("Send");
        closeMessage();
    };
    const auto expectPutBack = [&](std::string_view text) {
        tapTab("Report");
        EXPECT_EQ(message(), text) << screen();
        _driver->key(KeyEvent::BACK);
        finish();
    };

    // Typed on the league picker, then in a league, each is put back in the league opened next.
    tapTab("Leagues");
    sendUnconfirmed("Typed on the picker");
    tapText("Harbour Lights League");
    expectPutBack("Typed on the picker");
    sendUnconfirmed("Typed in a league");
    tapTab("Leagues");
    tapText("Ironwood Dynasty");
    expectPutBack("Typed in a league");

    sendUnconfirmed("Mine alone");
    tapTab("Logout");
    openLeague(standin::account::RIVAL, "Harbour Lights League");
    expectPutBack("");
}

/// The client is configured with a site of its own, under which the stand-in answers as under its other names.
class Redirects : public Writes {
protected:
    void SetUp() override
    {
        setenv("KORBALT_SERVICE_HOST", _service.host(standin::loopback::SITE).c_str(), 1);
        setenv("KORBALT_CA_FILE", _service.caFile().c_str(), 1);
        start();
    }

    standin::HttpResponse movedTo(const std::string& name) const
    {
        return {.status = 302, .headers = {{"Location", "https://" + _service.host(name) + "/kolm/req"}}};
    }

    /// The hosts that the requests went to, each once, in order.
    Texts hostsReached() const
    {
        Texts hosts;
        for (const auto& request : _service.requests()) {
            if (request.method != "POST")
                continue;
            const std::string host = request.header("Host").value_or("");
            if (std::ranges::find(hosts, host) == hosts.end())
                hosts.push_back(host);
        }
        return hosts;
    }
};

TEST_F(Redirects, ASignInSentToAnotherSiteSendsNothingThereAndTheMemberIsTold)
{
    _service.replace("login", movedTo(standin::loopback::OTHER_SITE));
    signIn(standin::account::DEMO);
    EXPECT_TRUE(shows("another site")) << screen();
    EXPECT_FALSE(shows(standin::loopback::OTHER_SITE)) << screen();
    EXPECT_THAT(received("login"), SizeIs(1));
    closeMessage();

    // The user name stays; the password is typed again.
    _driver->tap(_driver->find("password").get());
    _driver->type(standin::account::passwordOf(standin::account::DEMO));
    tapText("Login");
    EXPECT_TRUE(shows("Harbour Lights League")) << screen();
    EXPECT_THAT(hostsReached(), ::testing::ElementsAre(_service.host(standin::loopback::SITE)));
}

TEST_F(Redirects, ARedirectWithinTheSiteMovesTheSessionAndAChangeFollowsItOnlyOnce)
{
    _service.replace("login", movedTo(standin::loopback::SUBDOMAIN));
    openLeague(standin::account::DEMO, "Harbour Lights League");
    EXPECT_TRUE(shows("Standings")) << screen();
    EXPECT_THAT(received("login"), SizeIs(2));
    const std::string moved = _service.host(standin::loopback::SUBDOMAIN);
    EXPECT_THAT(hostsReached(), ::testing::ElementsAre(_service.host(standin::loopback::SITE), moved));
    const auto homes = received("getLeagueHomeInfo");
    ASSERT_THAT(homes, Not(IsEmpty()));
    EXPECT_THAT(homes.back().headers,
                ::testing::Contains(::testing::Pair("Cookie", ::testing::HasSubstr("KORBALT_REMEMBERS="))));

    _service.replace(FEEDBACK, movedTo(standin::loopback::SUBDOMAIN), standin::Times::Always);
    sendChange(FEEDBACK);
    EXPECT_THAT(received(FEEDBACK), SizeIs(2));
    EXPECT_TRUE(shows("more than once")) << screen();
    closeMessage();
}

}  // namespace
}  // namespace journeys

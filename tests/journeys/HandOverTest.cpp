#include "Journey.h"

#include "zorcomponents/controls/UIInput.h"

#include <functional>

namespace journeys {
namespace {

constexpr auto CLAIM = "createClaimDrop";
constexpr auto TRADE = "acceptTrade";
constexpr auto LINE_UP = "confirmOrExecuteTeamRosterChanges";
constexpr auto CHAT = "getLeagueChatMsgs";

constexpr auto REFUSED_SIGN_IN = "The user name or password is incorrect.";

/// The back key walks out of a league to the sign-in page without signing out, and hands the phone to whoever signs in
/// next, while replies to what the member who left asked for are still on their way.
class HandOver : public LeagueJourney {
protected:
    /// Back, as often as it takes to reach the sign-in page, while a held reply stays away.
    void walkOut()
    {
        for (int step = 0; step < MOST_STEPS_OUT && Pages::pages()->pageNumber() != Pages::SIGN_IN; ++step) {
            _driver->key(KeyEvent::BACK);
            _driver->frames(SLIDE_FRAMES);
        }
        ASSERT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN) << screen();
    }

    /// Clears the form that the last member filled, and signs in.
    void signInAgain(const std::string& user, const std::string& password)
    {
        for (const char* field : {"username", "password"}) {
            const auto input = _driver->find<zorcomponents::UIInput>(field);
            _driver->tap(input.get());
            for (std::size_t left = input->text().size(); left > 0; --left)
                _driver->key(KeyEvent::BACKSPACE);
        }
        signIn(user, password);
    }

    static constexpr int MOST_STEPS_OUT = 6;
    static constexpr int SLIDE_FRAMES = 30;
};

/// A change whose reply comes only once the member has walked out, and what it tells the member who made it.
struct LateChange {
    const char* name;
    const char* method;
    bool replyLost;
    const char* outcome;
};

const LateChange LATE_CHANGES[] = {
    {"Claim", CLAIM, false, "Silas Rookwell was claimed."},
    {"UnconfirmedClaim", CLAIM, true, "did not confirm"},
    {"Trade", TRADE, false, "The trade has been accepted."},
    {"LineUp", LINE_UP, false, "Move Completed"},
};

class ChangeHandedOver : public HandOver, public ::testing::WithParamInterface<std::tuple<LateChange, const char*>> {
protected:
    /// Makes the change as a member would, up to the last tap, whose reply the service keeps.
    void startChange(const LateChange& change)
    {
        const std::map<std::string, std::function<void()>> toTheLastTap = {
            {CLAIM,
             [&] {
                 tapTab("Players");
                 tapText("Silas Rookwell");
                 tapText("Claim");
                 tapBeforeTheReply("Apply");
             }},
            {TRADE,
             [&] {
                 tapTab("Trans");
                 tapText("Pending Trades");
                 tapText("Jonas Quarrie");
                 tapBeforeTheReply("Accept");
             }},
            {LINE_UP,
             [&] {
                 tapTab("Team");
                 tapText("Hugo Umbrell");
                 tapText("Move Player");
                 tapText("Silas Inglewick");
                 tapBeforeTheReply("Apply");
             }},
        };
        if (change.replyLost)
            _service.holdThenCut(change.method);
        else
            _service.hold(change.method);
        toTheLastTap.at(change.method)();
        _driver->waitUntil([&] { return !_service.messages(change.method).empty(); });
    }
};

/// The outcome belongs to the member who made the change: it waits, unseen on the sign-in page, until that member has
/// signed in again, also past a refused attempt, and goes with the phone to no one else.
TEST_P(ChangeHandedOver, TheOutcomeWaitsForTheMemberWhoMadeTheChangeAndNoOneElseSeesIt)
{
    const auto& [change, next] = GetParam();
    const bool sameMember = std::string(next) == standin::account::DEMO;
    startChange(change);
    walkOut();
    const Texts signInPage = shown();
    // Looked at as soon as the reply is in, while a toast would still show.
    _service.release();
    _driver->settle();
    _driver->frames(1);
    EXPECT_EQ(shown(), signInPage);
    finish();
    EXPECT_EQ(shown(), signInPage);

    signInAgain(next, "wrong");
    EXPECT_TRUE(shows(REFUSED_SIGN_IN)) << screen();
    EXPECT_FALSE(shows(change.outcome)) << screen();
    tapText("ok");

    signInAgain(next, standin::account::passwordOf(next));
    EXPECT_TRUE(shows("Harbour Lights League")) << screen();
    EXPECT_EQ(shows(change.outcome), sameMember) << screen();
    EXPECT_THAT(received(change.method), SizeIs(1));
}

std::string nameOf(const ::testing::TestParamInfo<std::tuple<LateChange, const char*>>& info)
{
    const auto& [change, next] = info.param;
    return std::string(change.name) + "_" + (std::string(next) == standin::account::DEMO ? "SameMember" : "Another");
}

void PrintTo(const LateChange& change, std::ostream* out)
{
    *out << change.name;
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeHandedOver,
                         ::testing::Combine(::testing::ValuesIn(LATE_CHANGES),
                                            ::testing::Values(standin::account::DEMO, standin::account::RIVAL)),
                         nameOf);

/// A poll asks on the member's behalf for what the member is looking at; once the member has left, its failure is news
/// to no one, then or later.
TEST_F(HandOver, APollRefusedAfterTheMemberLeftIsToldToNoOne)
{
    constexpr auto REFUSAL = "The service is resting.";
    constexpr double POLL_MILLISECONDS = 3100;
    tapTab("Chat");
    const size_t asked = _service.messages(CHAT).size();
    _service.refuse(CHAT, REFUSAL);
    _service.hold(CHAT);
    _driver->wait(POLL_MILLISECONDS);
    _driver->waitUntil([&] { return _service.messages(CHAT).size() > asked; });
    walkOut();
    _service.release();
    finish();
    EXPECT_FALSE(shows(REFUSAL)) << screen();

    tapText("Login");
    EXPECT_TRUE(shows("Harbour Lights League")) << screen();
    EXPECT_FALSE(shows(REFUSAL)) << screen();
}

/// A quick tap lights its row a moment before the row opens, and the back key may come within that moment: the member
/// has left, and the league does not open over the sign-in page for whoever holds the phone next.
TEST_F(HandOver, ALeagueTappedJustBeforeTheBackKeyDoesNotOpenOverTheSignInPage)
{
    _driver->key(KeyEvent::BACK);
    finish();
    ASSERT_TRUE(Pages::showing(Pages::TABS, Pages::LEAGUE_LIST)) << screen();
    received("getLeagueHomeInfo");

    const auto row = _driver->findText("Ironwood Dynasty");
    ASSERT_TRUE(row) << screen();
    const Point centre = drive::Driver::centreOf(row.get());
    _driver->down(centre.x, centre.y);
    _driver->frames(1);
    _driver->up(centre.x, centre.y);
    _driver->key(KeyEvent::BACK);
    finish();

    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN) << screen();
    EXPECT_THAT(received("getLeagueHomeInfo"), IsEmpty());
    EXPECT_FALSE(shows("Ironwood Dynasty")) << screen();
}

}  // namespace
}  // namespace journeys

#include "Journey.h"

#include "platform/net/HttpTransfer.h"

namespace journeys {
namespace {

using namespace std::chrono_literals;

/// A byte a second: the line carries the reply, but hardly.
constexpr auto TRICKLE = 1000ms;

/// Longer than a transfer may idle, or crawl, before it ends.
constexpr int SECONDS_PASSING = 70;
/// How long the replies come at their real pace between two seconds of the clock.
constexpr int REAL_MILLISECONDS_A_SECOND = 20;

class TricklingReplies : public LeagueJourney {
protected:
    /// Moves the clock on, a second at a time, while the reply trickles on.
    void letTimePass()
    {
        for (int second = 0; second < SECONDS_PASSING; ++second) {
            _driver->host().runUntil([] { return HttpTransfer::inFlight() == 0; }, REAL_MILLISECONDS_A_SECOND);
            _driver->wait(1000);
        }
        finish();
    }
};

TEST_F(TricklingReplies, AReadThatCrawlsEndsAsOneThatTookTooLongAndTheNextReadsGoOut)
{
    _service.trickle("getTeamRosterInfo", TRICKLE);
    tapBeforeTheReply("Team");
    letTimePass();

    EXPECT_TRUE(shows("The server took too long to answer.")) << screen();
    tapText("ok");
    tapTab("Home");
    EXPECT_TRUE(shows("Standings")) << screen();
}

TEST_F(TricklingReplies, AChangeWhoseReplyCrawlsIsToldAsUnconfirmedAndTheTextGoesBack)
{
    tapTab("Chat");
    _service.trickle("postLeagueChatMsg", TRICKLE);
    typeInto("threadText", "Anyone there?");
    _driver->key(KeyEvent::ENTER);
    letTimePass();

    EXPECT_THAT(received("postLeagueChatMsg"), SizeIs(1));
    EXPECT_TRUE(shows("did not confirm")) << screen();
    tapText("ok");
    EXPECT_TRUE(shows("Anyone there?")) << screen();
    EXPECT_TRUE(shows("Welcome to the league chat.")) << screen();
}

}  // namespace
}  // namespace journeys

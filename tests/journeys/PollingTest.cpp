/*
 * Lets time pass on the chat and the live scores while the service refuses requests or cannot be
 * reached. A run of failed polls must be told once, must not stop the polling, and must leave what
 * was on show in place. Requests are counted with received, which starts afresh at each call, so
 * the order of those calls decides which polls a count covers.
 */
#include "Journey.h"

namespace journeys {
namespace {

constexpr auto CHAT = "getLeagueChatMsgs";
constexpr auto LIVE = "getLiveScoringStats";
constexpr auto REFUSAL = "The service is resting.";

/// A little longer than the chat and the live scores wait between two polls.
constexpr double CHAT_MILLISECONDS = 3100;
// One wait must hold one live poll and no second: the tests expect exactly one request after each.
constexpr double LIVE_MILLISECONDS = 21000;

/// A screen that polls, and the service failing under it now and then.
class Polling : public LeagueJourney {
protected:
    // Waits for one interval and lets the reply be taken in. For the service's failures in a row,
    // toldOfRefusals has its own loop.
    void poll(double milliseconds)
    {
        _driver->wait(milliseconds);
        finish();
    }

    /// Lets the service refuse every poll for a while, and gives how often the member was told of it.
    int toldOfRefusals(const char* method, double milliseconds, int polls)
    {
        // Discards earlier requests, so that the count at the end covers only the refused polls.
        received(method);
        _service.refuse(method, REFUSAL, standin::Times::Always);
        int told = 0;
        for (int poll = 0; poll < polls; ++poll) {
            _driver->wait(milliseconds);
            _driver->settle();
            if (shows(REFUSAL)) {
                ++told;
                // Closes the notice, so that one seen in a later round is a new one. Three refused
                // polls with a notice after the first alone give 1.
                tapText("ok");
            }
        }
        // At least as many, not exactly: another poll may fall in the time the taps take.
        EXPECT_GE(received(method).size(), polls);
        // From here the service answers again, so the caller's next poll goes well.
        _service.clearOverrides();
        return told;
    }

    void typeInChat(std::string_view text)
    {
        _driver->tap(_driver->find("threadText").get());
        _driver->type(text);
        _driver->key(KeyEvent::ENTER);
    }

    // Posts as another member straight to the service, so the app can learn of the line only by
    // polling.
    void sayInChat(const std::string& text)
    {
        _service.call(standin::account::RIVAL, standin::BASEBALL_LEAGUE, "postLeagueChatMsg", {{"text", text}});
    }
};

TEST_F(Polling, TheChatTellsOfARunOfFailedPollsOnceAndGoesOnPolling)
{
    tapTab("Chat");
    ASSERT_TRUE(shows("Welcome to the league chat.")) << screen();

    EXPECT_EQ(toldOfRefusals(CHAT, CHAT_MILLISECONDS, 3), 1);
    sayInChat("Back again.");
    poll(CHAT_MILLISECONDS);
    EXPECT_TRUE(shows("Back again.")) << screen();
    EXPECT_TRUE(shows("Welcome to the league chat.")) << screen();

    // A poll has gone well since, so the next failure is news again.
    EXPECT_EQ(toldOfRefusals(CHAT, CHAT_MILLISECONDS, 2), 1);
    poll(CHAT_MILLISECONDS);
    EXPECT_THAT(received(CHAT), Not(IsEmpty()));
}

TEST_F(Polling, LeavingTheChatEndsItsPollsAndItsRunOfFailures)
{
    tapTab("Chat");
    EXPECT_EQ(toldOfRefusals(CHAT, CHAT_MILLISECONDS, 2), 1);
    _driver->key(KeyEvent::BACK);
    finish();
    // Two intervals, so that a poll already due when the chat was left and one started after it
    // would both be noticed.
    poll(CHAT_MILLISECONDS);
    poll(CHAT_MILLISECONDS);
    EXPECT_THAT(received(CHAT), IsEmpty());

    _service.refuse(CHAT, REFUSAL);
    tapTab("Chat");
    // Had the run of failures outlived the chat, this refusal would belong to it and go untold.
    EXPECT_TRUE(shows(REFUSAL)) << screen();
}

TEST_F(Polling, AChatLineWhoseReloadIsRefusedKeepsTheLogUntilTheWholeChatArrives)
{
    tapTab("Chat");
    ASSERT_TRUE(shows("Welcome to the league chat.")) << screen();
    // Discards the reads from opening the chat; the two expected below both follow the typed line.
    received(CHAT);

    _service.refuse(CHAT, REFUSAL);
    typeInChat("On my way.");
    _driver->settle();
    ASSERT_THAT(received("postLeagueChatMsg"), SizeIs(1));
    EXPECT_TRUE(shows(REFUSAL)) << screen();
    EXPECT_TRUE(shows("Welcome to the league chat.")) << screen();

    tapText("ok");
    const auto asked = received(CHAT);
    ASSERT_THAT(asked, SizeIs(2));  // The refused reload, and the poll after it.
    // After a refused reload the next poll asks without a timestamp, for the whole chat. Asking
    // only for what is new could miss the typed line.
    EXPECT_FALSE(asked[1].data.contains("lastTimestamp")) << asked[1].data.dump();
    EXPECT_TRUE(shows("Welcome to the league chat.")) << screen();
    EXPECT_TRUE(shows("On my way.")) << screen();

    poll(CHAT_MILLISECONDS);
    const auto next = received(CHAT);
    ASSERT_THAT(next, Not(IsEmpty()));
    // The whole chat has arrived, so the polls go back to asking from the last timestamp on.
    EXPECT_TRUE(next[0].data.contains("lastTimestamp")) << next[0].data.dump();
    EXPECT_TRUE(shows("Welcome to the league chat.")) << screen();
}

TEST_F(Polling, LiveScoresTellOfARunOfFailedPollsOnceAndGoOnPolling)
{
    tapTab("Scoring");
    ASSERT_TRUE(shows("Café Curveball")) << screen();

    EXPECT_EQ(toldOfRefusals(LIVE, LIVE_MILLISECONDS, 3), 1);
    poll(LIVE_MILLISECONDS);
    EXPECT_THAT(received(LIVE), SizeIs(1));
    poll(LIVE_MILLISECONDS);
    EXPECT_THAT(received(LIVE), SizeIs(1));
}

TEST_F(Polling, LiveScoresOutlastAServiceThatCannotBeReached)
{
    tapTab("Scoring");
    received(LIVE);
    _service.cut(LIVE);
    poll(LIVE_MILLISECONDS);
    EXPECT_THAT(received(LIVE), SizeIs(1));
    EXPECT_TRUE(shows("cannot connect")) << screen();
    tapText("ok");

    poll(LIVE_MILLISECONDS);
    // The next poll goes out although the last one found no service, and being answered it brings
    // no second notice.
    EXPECT_THAT(received(LIVE), SizeIs(1));
    EXPECT_THAT(shown(), Not(HasTextWith("cannot connect")));
}

}  // namespace
}  // namespace journeys

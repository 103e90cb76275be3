/*
 * Checks the forum, the feedback form and the chat by what the member types, what the service gets
 * and what shows afterwards. The counts rely on received giving only the messages since its last
 * call for that method, so some calls are there just to discard earlier ones. Some tests hold a
 * reply back, act while it is outstanding and then release it; those steps use tapBeforeTheReply.
 */
#include "Journey.h"

#include "platform/text/TextField.h"

namespace journeys {
namespace {

constexpr auto POST = "postLeagueForumMsg";
constexpr auto CHAT = "postLeagueChatMsg";

/// What a member may type that the markup and the JSON must both carry through.
const std::string AWKWARD = R"(Say "hi" \ it's <b> & 5 > 4 ⚾)";

class Messages : public LeagueJourney {
protected:
    /// Slides the bottom bar until it shows the tab, as a tap on the tab would first do.
    void slideTabBarTo(std::string_view label)
    {
        // Drags within the bar, 20 above the bottom edge. On a stage 400 wide the first drag goes
        // from 390 to 10 and brings in the tabs on the right, the second from 10 to 390 and brings
        // back those on the left. The position is looked up anew before each drag, as the last one
        // moved it.
        const double width = _driver->stage()->stageWidth();
        const double y = _driver->stage()->stageHeight() - 20;
        for (const double from : {width - 10, 10.0}) {
            const auto field = _driver->findText(label);
            // A label that is not found gets -1 and so counts as off the stage.
            const double x = field ? drive::Driver::centreOf(field.get()).x : -1;
            if (x >= 0 && x <= width)
                return;
            _driver->drag({from, y}, {width - from, y});
            finish();
        }
    }

    /// Lets the held chat reply go once its request has reached the service.
    void releaseTheChat()
    {
        // Releasing before the request is there would leave nothing held to let go. The wait looks
        // at all chat reads on record, so callers use forgetTraffic first, or an earlier read
        // would end it at once.
        _driver->waitUntil([&] { return !_service.messages("getLeagueChatMsgs").empty(); });
        _service.release();
        finish();
    }

    /// Taps the page button on show; on the first page of a thread that is the one to the next page.
    void turnPage(bool waitForThePage = true)
    {
        // The button carries no text to look for, so it is known by its blend mode among the
        // sprites on show.
        for (const auto& sprite : _driver->all<Sprite>()) {
            if (sprite->blendMode() != BlendMode::SUBTRACT || !onShow(*sprite))
                continue;
            const Point centre = drive::Driver::centreOf(sprite.get());
            if (waitForThePage)
                return tap(centre);
            // Pressed and released by hand, so that the caller gets control back while the reply
            // for the page is still held.
            _driver->down(centre.x, centre.y);
            _driver->frames(6);
            _driver->up(centre.x, centre.y);
            return;
        }
        // FAIL leaves only this method; the calling test goes on to its next step.
        FAIL() << "no page button";
    }
};

TEST_F(Messages, ANewTopicWithTwoLinesIsPostedAndListedAsTyped)
{
    tapText("Start a new thread");
    EXPECT_TRUE(shows("Post To Forum"));
    typeInto("threadTitle", AWKWARD);
    typeInto("threadText", "First line");
    _driver->key(KeyEvent::ENTER);
    _driver->type("second line");
    // Discards the reads made while the league opened, so that the count below covers only what
    // Post sends.
    received("getLeagueHomeInfo");
    tapText("Post");

    const auto posts = received(POST);
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_EQ(posts[0].data["topic"], AWKWARD);
    // Enter puts a carriage return into the field, and it is posted as such, not as a newline.
    EXPECT_EQ(posts[0].data["content"], "First line\rsecond line");
    EXPECT_THAT(received("getLeagueHomeInfo"), SizeIs(1));  // In the same batch.
    EXPECT_THAT(shown(), HasTextWith(AWKWARD)) << screen();
}

TEST_F(Messages, ANewTopicWithoutATitleIsNotPosted)
{
    tapText("Start a new thread");
    typeInto("threadText", "No title here");
    tapText("Post");
    EXPECT_TRUE(shows("Title or message missing"));
    EXPECT_THAT(received(POST), IsEmpty());
}

// Goes through one thread in order: turn to the second page, reply with a quote, then reply
// without one. The plain reply comes last to show that nothing of the earlier quote is left in it.
TEST_F(Messages, AThreadTurnsItsPagesAndTakesRepliesWithAndWithoutAQuote)
{
    tapTopmost("Trade deadline");
    const auto reads = received("getLeagueForumMsgs");
    // The list is kept because the reply further down must carry the same thread id as this read.
    ASSERT_THAT(reads, SizeIs(1));
    EXPECT_TRUE(shows("Trade deadline (1/2)")) << screen();
    EXPECT_TRUE(shows("That makes seven in favour.")) << screen();
    turnPage();
    EXPECT_TRUE(shows("Trade deadline (2/2)")) << screen();
    EXPECT_TRUE(shows("The deadline is three weeks away.")) << screen();
    EXPECT_EQ(received("getLeagueForumMsgs").at(0).data["pageNumber"], "2");

    tapText("Yes please. Half of us are away that weekend.");
    tapText("Reply With Quote");
    EXPECT_TRUE(shows("Reply to: ")) << screen();
    typeInto("threadText", AWKWARD);
    tapText("Post");
    auto posts = received(POST);
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_EQ(posts[0].data["content"], AWKWARD);
    EXPECT_EQ(posts[0].data["threadId"], reads[0].data["threadId"]);
    EXPECT_TRUE(posts[0].data.contains("quoteMsgId"));
    // Posting reads the thread again once, which is how the new message comes to show.
    EXPECT_THAT(received("getLeagueForumMsgs"), SizeIs(1));
    EXPECT_THAT(shown(), HasTextWith(AWKWARD)) << screen();

    tapText("Same here.");
    tapText("Reply");
    typeInto("threadText", "Plain reply");
    _driver->key(KeyEvent::ENTER);
    _driver->type("on two lines");
    tapText("Post");
    posts = received(POST);
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_FALSE(posts[0].data.contains("quoteMsgId")) << posts[0].data.dump();
    EXPECT_EQ(posts[0].data["content"], "Plain reply\ron two lines");
    EXPECT_THAT(shown(), HasTextWith("Plain reply\non two lines")) << screen();
}

TEST_F(Messages, AReplyQuotesTheMessageTappedThoughTheNextPageCameMeanwhile)
{
    tapTopmost("Trade deadline");
    // This list is not emptied by reading it, so the wait below looks for growth beyond the
    // present count.
    const size_t reads = _service.messages("getLeagueForumMsgs").size();
    _service.hold("getLeagueForumMsgs");
    turnPage(false);
    _driver->waitUntil([&] { return _service.messages("getLeagueForumMsgs").size() > reads; });
    // The next page is requested but held, so the message tapped is still one of the first page.
    // The release then replaces that page while the choice of reply is open.
    tapBeforeTheReply("Same here.");
    _service.release();
    finish();
    ASSERT_TRUE(shows("Trade deadline (2/2)")) << screen();

    tapText("Reply With Quote");
    typeInto("threadText", "Agreed");
    tapText("Post");
    const auto posts = received(POST);
    ASSERT_THAT(posts, SizeIs(1));
    // Reads the first page straight from the service, past the app, to learn the id of the message
    // that was tapped.
    const auto firstPage = _service.call(standin::account::DEMO, standin::BASEBALL_LEAGUE, "getLeagueForumMsgs",
                                         {{"threadId", posts[0].data["threadId"]}});
    std::string sameHere;
    for (const auto& message : firstPage["messages"]) {
        if (message["content"] == "Same here.")
            sameHere = message["id"];
    }
    EXPECT_EQ(posts[0].data.value("quoteMsgId", ""), sameHere) << posts[0].data.dump();
}

TEST_F(Messages, FeedbackIsSentWithTheTextAsTyped)
{
    tapTab("Report");
    EXPECT_TRUE(shows("Describe the bug.")) << screen();
    typeInto("threadText", AWKWARD);
    tapText("Send");
    const auto reports = received("sendFeedback");
    ASSERT_THAT(reports, SizeIs(1));
    // The app adds the platform after the member's text, and the space at the end belongs to what
    // is expected.
    EXPECT_EQ(reports[0].data["content"], AWKWARD + "| Android ");
}

TEST_F(Messages, AChatLineAtItsLimitKeepsItsLastCharacter)
{
    // The limit comes with the chat's reply, so it is set before the chat is opened. "hello" has
    // exactly 5 characters; a limit applied one too early would send "hell".
    _service.edit(
        "getLeagueChatMsgs", [](standin::Json& data) { data["maxMessageLength"] = 5; }, standin::Times::Always);
    tapTab("Chat");
    typeInto("threadText", "hello");
    _driver->key(KeyEvent::ENTER);
    finish();
    const auto lines = received(CHAT);
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_EQ(lines[0].data["text"], "hello");
}

TEST_F(Messages, AChatLineGoesToTheChosenMembersAndTheChoiceEndsWithTheChat)
{
    tapTab("Chat");
    tapText("Send to...");
    tapText("Salt & Pepper");
    tapText("Apply");
    typeInto("threadText", "Just for you");
    _driver->key(KeyEvent::ENTER);
    finish();
    auto lines = received(CHAT);
    ASSERT_THAT(lines, SizeIs(1));
    // The member is picked by team name, but the message carries user ids, in a list even for one.
    EXPECT_EQ(lines[0].data["privateMsgUserIds"], standin::Json({"user1"})) << lines[0].data.dump();

    _driver->key(KeyEvent::BACK);
    finish();
    tapTab("Leagues");
    tapText("Ironwood Dynasty");
    tapTab("Chat");
    typeInto("threadText", "To everyone");
    _driver->key(KeyEvent::ENTER);
    finish();
    lines = received(CHAT);
    ASSERT_THAT(lines, SizeIs(1));
    // With no choice made the field is left out altogether, not sent empty.
    EXPECT_FALSE(lines[0].data.contains("privateMsgUserIds")) << lines[0].data.dump();
}

TEST_F(Messages, TheRecipientsOutliveTheChatButNotTheLeague)
{
    // Opens the chat once without a hold, so that its members are known before the held visit that
    // follows.
    tapTab("Chat");
    _driver->key(KeyEvent::BACK);
    finish();
    forgetTraffic();

    // Before the chat's first reply has come, and whether or not it brings anything new.
    _service.hold("getLeagueChatMsgs");
    tapBeforeTheReply("Chat");
    tapBeforeTheReply("Send to...");
    EXPECT_TRUE(shows("Salt & Pepper")) << screen();
    EXPECT_TRUE(shows("ALL"));
    tapBeforeTheReply("Apply");
    releaseTheChat();
    _driver->key(KeyEvent::BACK);
    finish();

    tapTab("Leagues");
    tapText("Ironwood Dynasty");
    // The tab has to be on the stage before tapBeforeTheReply can hit it, so the bar is moved
    // first, while nothing is held.
    slideTabBarTo("Chat");
    forgetTraffic();
    _service.hold("getLeagueChatMsgs");
    tapBeforeTheReply("Chat");
    tapBeforeTheReply("Send to...");
    // Until the new league's reply has come, the members of the league before must not be offered.
    // The list opened after the release then has the new ones.
    EXPECT_FALSE(shows("Salt & Pepper")) << screen();
    tapBeforeTheReply("Apply");
    releaseTheChat();
    tapText("Send to...");
    EXPECT_TRUE(shows("Sawdust Storm")) << screen();
}

}  // namespace
}  // namespace journeys

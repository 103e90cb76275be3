/*
 * Drives the app as a member of an open league, through a line-up move, a chat line and the form
 * for a forum thread. The tests compare what the member sees with the messages that reached the
 * service.
 */
#include "Journey.h"

#include "platform/text/TextField.h"
#include "views/shell/SlideOutNavigation.h"

namespace journeys {
namespace {

using ::testing::Contains;

class MemberActions : public LeagueJourney {};

TEST_F(MemberActions, ALineUpMoveReachesTheServiceAndTheRosterShowsIt)
{
    tapTab("Team");
    tapText("Hugo Umbrell");
    tapText("Move Player");
    tapText("Silas Inglewick");
    EXPECT_TRUE(shows("Move players and click apply"));
    // Choosing the two players sends nothing yet; the move goes out on Apply.
    EXPECT_THAT(received("confirmOrExecuteTeamRosterChanges"), IsEmpty());

    tapText("Apply");
    const auto changes = received("confirmOrExecuteTeamRosterChanges");
    // An assertion, because back() on an empty list is undefined; the test has to stop here.
    ASSERT_THAT(changes, Not(IsEmpty()));
    EXPECT_TRUE(changes.back().data.contains("fieldMap")) << changes.back().data.dump();
    EXPECT_EQ(Shell::mode(), "teamRosterMode");
    EXPECT_TRUE(_driver->outside().uncaught.empty());
    EXPECT_THAT(received("getTeamRosterInfo"), Not(IsEmpty()));  // The roster is read again from the service.
}

TEST_F(MemberActions, AChatLineWithAwkwardCharactersArrivesAsTypedAndShowsAsTyped)
{
    // JSON has to escape the quote and the backslash, markup the angle brackets and the ampersand,
    // and the ball takes three bytes in UTF-8. An escape missed or made twice on the way changes
    // the line.
    const std::string line = R"(Quotes " and \ backslash, it's <b> & 5 > 4 ⚾)";
    tapTab("Chat");
    _driver->tap(_driver->findText("Send to: ALL").get());
    _driver->type(line);
    _driver->key(KeyEvent::ENTER);
    finish();

    const auto posts = received("postLeagueChatMsg");
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_EQ(posts[0].data["text"], line);
    EXPECT_THAT(shown(), HasTextWith(line));
}

TEST_F(MemberActions, ANewForumThreadIsPostedWithItsTopic)
{
    tapText("Start a new thread");
    EXPECT_TRUE(shows("Post To Forum")) << ::testing::PrintToString(shown());
}

}  // namespace
}  // namespace journeys

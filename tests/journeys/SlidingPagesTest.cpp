#include "Journey.h"

#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/pages/UIPages.h"

namespace journeys {
namespace {

class SlidingPages : public LeagueJourney {};

TEST_F(SlidingPages, TheBackKeyDuringASlideLeavesNoScreenOnShowThatTheClientHasLeft)
{
    tapTab("Chat");
    tapText("Send to...");
    // Back to the chat, and again before its slide has ended.
    _driver->key(KeyEvent::BACK);
    _driver->frames(1);
    _driver->key(KeyEvent::BACK);
    finish();

    // The chat on show is the chat the client is in, and it goes on polling.
    ASSERT_EQ(Pages::pages()->pageNumber(), Pages::TEXT_ENTRY);
    EXPECT_EQ(Shell::mode(), Shell::CHAT_MODE);
    received("getLeagueChatMsgs");
    _driver->wait(4000);
    finish();
    EXPECT_THAT(received("getLeagueChatMsgs"), Not(IsEmpty()));

    // Once the slides are over, the key leaves the chat.
    _driver->key(KeyEvent::BACK);
    finish();
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::TABS);
    EXPECT_EQ(Shell::mode(), Shell::STANDINGS_MODE);
}

}  // namespace
}  // namespace journeys

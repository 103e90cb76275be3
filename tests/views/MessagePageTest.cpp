/*
 * Checks the messages page as the screens that share it use it. The fixture constructs those
 * screens on one open screen and then reports the page as built, after which the tests load it
 * again or give it data.
 */
#include "views/Screens.h"

#include "korbalt/GoBack.h"
#include "korbalt/RefreshButton.h"
#include "views/messages/ChatList.h"
#include "views/messages/LeagueHistory.h"
#include "views/messages/MessageList.h"
#include "views/messages/Thread.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/Pages.h"

namespace views {
namespace {

class MessagePage : public Screens {
protected:
    void SetUp() override
    {
        open();
        for (auto construct : {MessageList::construct, LeagueHistory::construct, LiveScoring::construct,
                               Thread::construct, ChatList::construct})
            construct(_screen);
        Pages::built(Pages::MESSAGES);
    }
};

// The page's users share one go-back button and the live detail one header bar, however often the page renders.
TEST_F(MessagePage, RenderingAgainAddsNoSecondGoBackButtonOrHeaderBar)
{
    const auto navigation = MessageList::navigation();
    const auto button = MessageList::goBackButton();
    // Loading a second time stands for a repeated render. The same button must come back, and the
    // count rules out an extra one beside it.
    Pages::page(Pages::MESSAGES)->dispatchEvent(UIForm::LOADED);

    EXPECT_EQ(MessageList::goBackButton(), button);
    EXPECT_EQ(_driver->all<GoBack>(navigation.get()).size(), 1U);
    EXPECT_EQ(_driver->all<RefreshButton>(navigation.get()).size(), 1U);
}

TEST_F(MessagePage, TheRosterErrorsShowTheGoBackButton)
{
    // Hidden first, so that the button can be visible at the end only because the error data, a
    // list within a list, showed it.
    MessageList::goBackButton()->visible(false);
    MessageList::messageListData(Value::list().append(Value::list().append(Value::record({{"label", "Too many"}}))));

    EXPECT_TRUE(MessageList::goBackButton()->visible());
}

}  // namespace
}  // namespace views

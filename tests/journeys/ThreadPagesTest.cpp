#include "Journey.h"

#include "views/messages/MessageList.h"
#include "views/roster/GridPopUp.h"

namespace journeys {
namespace {

constexpr auto READ = "getLeagueForumMsgs";

class ThreadPages : public LeagueJourney {
protected:
    void SetUp() override
    {
        LeagueJourney::SetUp();
        tapTopmost("Trade deadline");
        received(READ);
    }

    /// Which page buttons show, by their place beside the middle of the thread.
    struct Shown {
        bool up = false;
        bool down = false;
        Point downCentre;
    };

    Shown pageButtons() const
    {
        const auto list = views::MessageList::list();
        const double middle = list->localToGlobal({0, list->attributes().height / 2}).y;
        Shown shown;
        for (const auto& disc : _driver->all<Sprite>(list.get())) {
            if (disc->blendMode() != BlendMode::SUBTRACT || !onShow(*disc))
                continue;
            const Point centre = drive::Driver::centreOf(disc.get());
            (centre.y < middle ? shown.up : shown.down) = true;
            if (centre.y > middle)
                shown.downCentre = centre;
        }
        return shown;
    }
};

// The two page buttons show only where a neighbouring page exists, and go with the thread.
TEST_F(ThreadPages, ShowOnlyTowardsANeighbouringPageAndGoWithTheThread)
{
    Shown shown = pageButtons();
    EXPECT_FALSE(shown.up);
    EXPECT_TRUE(shown.down);

    tap(shown.downCentre);
    EXPECT_THAT(received(READ), SizeIs(1));
    EXPECT_TRUE(shows("Trade deadline (2/2)")) << screen();
    EXPECT_FALSE(views::GridPopUp::isOpen());
    shown = pageButtons();
    EXPECT_TRUE(shown.up);
    EXPECT_FALSE(shown.down);

    _driver->key(KeyEvent::BACK);
    finish();
    shown = pageButtons();
    EXPECT_FALSE(shown.up || shown.down);
}

// A press on a page button that becomes a scroll turns no page and taps no message under the button.
TEST_F(ThreadPages, APressThatBecomesAScrollTurnsNoPageAndTapsNoMessage)
{
    const Point from = pageButtons().downCentre;
    _driver->drag(from, {from.x, from.y - 120}, 20);
    finish();

    EXPECT_THAT(received(READ), IsEmpty());
    EXPECT_FALSE(views::GridPopUp::isOpen());
    EXPECT_TRUE(shows("Trade deadline (1/2)")) << screen();
}

}  // namespace
}  // namespace journeys

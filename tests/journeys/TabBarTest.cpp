#include "Journey.h"

#include "platform/text/TextField.h"
#include "views/shell/SlideOutNavigation.h"

namespace journeys {
namespace {

class TabBar : public LeagueJourney {
protected:
    /// A tab pressed and let go, with nothing after it heard yet.
    void pressTab(std::string_view label)
    {
        const auto field = _driver->findText(label);
        ASSERT_TRUE(field) << screen();
        const Point centre = drive::Driver::centreOf(field.get());
        _driver->down(centre.x, centre.y);
        _driver->frames(6);
        _driver->up(centre.x, centre.y);
    }

    /// A team's row of the standings opens the team's roster, as it does only while Home is selected.
    void expectTheStandingsAnswer()
    {
        EXPECT_EQ(Shell::tabBarIndex(), Shell::HOME_TAB);
        tapTopmost("Night Ferry");
        EXPECT_EQ(Shell::mode(), Shell::TEMPORARY_TEAM_ROSTER_MODE) << screen();
    }
};

TEST_F(TabBar, CancellingTheTransactionsMenuGivesBackTheTabOfTheLeagueHome)
{
    // The first press of all, and then the same tab pressed twice: neither leaves its own tab selected.
    for (const int times : {1, 2}) {
        for (int time = 0; time < times; ++time) {
            tapTab("Trans");
            tapText("Cancel");
        }
        EXPECT_EQ(Shell::mode(), Shell::STANDINGS_MODE) << times;
        expectTheStandingsAnswer();
        tapTab("Home");
    }
}

}  // namespace
}  // namespace journeys

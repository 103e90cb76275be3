#include "Journey.h"

#include "platform/text/TextField.h"
#include "views/entry/LeagueMenu.h"
#include "views/shell/SlideOutNavigation.h"

#include <cstdlib>

namespace journeys {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using Shell = views::SlideOutNavigation;

/// The league picker on a screen so low that its rows scroll.
class LeaguePicker : public Journey {
protected:
    void SetUp() override
    {
        setenv("KORBALT_SERVICE_HOST", _service.host().c_str(), 1);
        setenv("KORBALT_CA_FILE", _service.caFile().c_str(), 1);
        start({.screenWidth = 360, .screenHeight = 260});
        signIn(standin::account::DEMO);
    }

    Point centreOf(std::string_view text) const
    {
        const auto field = _driver->findText(text);
        EXPECT_TRUE(field) << text << " among " << screen();
        return field ? drive::Driver::centreOf(field.get()) : Point{};
    }
};

TEST_F(LeaguePicker, ATouchDuringTheFlashOfATapOpensTheLeagueTapped)
{
    const Point tapped = centreOf("Harbour Lights League");
    const Point touched = centreOf("Ironwood Dynasty");
    const auto list = views::LeagueMenu::leaguesList();
    list->scrollPositionY(1000);
    ASSERT_GT(list->scrollPositionY(), 0) << "the rows must scroll";
    list->scrollPositionY(0);

    _driver->drag(tapped, tapped, 3);
    _driver->wait(50);
    _driver->dragWithoutRelease(touched, touched, 10);
    _driver->dragWithoutRelease(touched, touched + Point{0, -60}, 10);
    _driver->up(touched.x, touched.y - 60);
    finish();

    const auto batches = received("getLeagueHomeInfo");
    ASSERT_THAT(batches, SizeIs(1));
    EXPECT_EQ(batches[0].query, "leagueId=harbour");
    EXPECT_EQ(Shell::mode(), "standingsMode");
}

}  // namespace
}  // namespace journeys

/*
 * Signs in against the test service and drives the league picker by touch and by the back key,
 * then checks which requests the service got and which page shows. The first two tests work at the
 * level of single drags and frames, since what they check happens between a finger going down and
 * the tap's effect. The others start inside a league and make the reload of the league list fail,
 * then check that the picker can still be used.
 */
#include "Journey.h"

#include "platform/text/TextField.h"
#include "views/entry/LeagueMenu.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"

#include <cstdlib>

namespace journeys {
namespace {

/// The league picker on a screen so low that its rows scroll.
class LeaguePicker : public Journey {
protected:
    void SetUp() override
    {
        // The service's address and certificate file are set before the app starts, and the final
        // 1 replaces values left by an earlier test in the same process.
        setenv("KORBALT_SERVICE_HOST", _service.host().c_str(), 1);
        setenv("KORBALT_CA_FILE", _service.caFile().c_str(), 1);
        start({.screenWidth = 360, .screenHeight = 260});
        signIn(standin::account::DEMO);
    }

    Point centreOf(std::string_view text) const
    {
        // A missing text is reported with EXPECT, because ASSERT cannot be used in a function that
        // returns a value. The test then goes on with the point 0, 0.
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
    // Far more than the rows need: a position above 0 afterwards proves that there is something to
    // scroll. The list then returns to the top, where the two points were measured.
    list->scrollPositionY(1000);
    ASSERT_GT(list->scrollPositionY(), 0) << "the rows must scroll";
    list->scrollPositionY(0);

    _driver->drag(tapped, tapped, 3);
    // Short enough for the first tap's highlight to be still on when the second touch lands.
    _driver->wait(50);
    _driver->dragWithoutRelease(touched, touched, 10);
    // The second finger moves 60 up on the other row, as a scroll would, and lifts where it
    // stopped.
    _driver->dragWithoutRelease(touched, touched + Point{0, -60}, 10);
    _driver->up(touched.x, touched.y - 60);
    finish();

    const auto batches = received("getLeagueHomeInfo");
    ASSERT_THAT(batches, SizeIs(1));
    EXPECT_EQ(batches[0].query, "leagueId=harbour");
    EXPECT_EQ(Shell::mode(), "standingsMode");
}

TEST_F(LeaguePicker, APressOnARowThatSlidesAwayOpensNothingWhenTheFingerLifts)
{
    const Point pressed = centreOf("Harbour Lights League");
    // The finger stays down while the back key slides the page away beneath it, and lifts only
    // once the sign-in page is there.
    _driver->dragWithoutRelease(pressed, pressed + Point{-60, 0}, 10);
    _driver->key(KeyEvent::BACK);
    _driver->frames(60);
    ASSERT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN);

    _driver->up(pressed.x - 60, pressed.y);
    finish();
    EXPECT_THAT(received("getLeagueHomeInfo"), IsEmpty());
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN) << screen();
}

/// The league list of a member inside a league, with the service out of reach for one reload.
class LeagueListReload : public LeagueJourney {
protected:
    void expectThePicker()
    {
        EXPECT_EQ(Pages::tabpages()->pageNumber(), Pages::LEAGUE_LIST);
        // A row may exist and yet lie off the screen, so being found is not enough.
        for (const char* row : {"Harbour Lights League", "Ironwood Dynasty", "League History", "Log Out"}) {
            const auto field = _driver->findText(row);
            EXPECT_TRUE(field && onShow(*field)) << row << " among " << screen();
        }
    }
};

TEST_F(LeagueListReload, AFailedOneLeavesTheListThatWasShownToTryAgain)
{
    _service.cut("getLeagues");
    tapTab("Leagues");
    ASSERT_TRUE(shows("Your device cannot connect to Korbalt.")) << screen();
    tapText("ok");
    expectThePicker();

    // A refusal without a message has a text of its own, unlike the lost connection above.
    _service.refuse("getLeagues", "");
    tapTab("Leagues");
    ASSERT_TRUE(shows("unknown error")) << screen();
    tapText("ok");
    expectThePicker();

    tapTab("Leagues");
    // The cut, the refused and the answered reload make three, so neither failure kept the next
    // tap from asking again.
    EXPECT_THAT(received("getLeagues"), SizeIs(3));
    expectThePicker();
    tapText("Ironwood Dynasty");
    EXPECT_TRUE(shows("League Home")) << screen();
}

/// Live scoring has borrowed the picker's list before.
TEST_F(LeagueListReload, ARefusedOneByTheBackKeyGivesThePickerItsListBack)
{
    tapTab("Scoring");
    tapTab("Home");
    _service.refuse("getLeagues", "Leagues are being counted.");
    _driver->key(KeyEvent::BACK);
    finish();
    ASSERT_TRUE(shows("Leagues are being counted.")) << screen();
    // The refusal was for one request only, so this second press gets the list.
    _driver->key(KeyEvent::BACK);
    finish();
    expectThePicker();
    tapText("Log Out");
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN);
}

}  // namespace
}  // namespace journeys

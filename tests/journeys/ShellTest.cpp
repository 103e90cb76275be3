/*
 * Checks the frame around the league screens: paging, scrolling, pinned headers, period arrows,
 * the tab bar and the header, as well as the lists reached from the menus. Some tests compare what
 * a tap makes the client ask for, others measure where things stand on the stage after a drag, a
 * resize or a direct change of the scroll position. Measurements are taken after finish or a drawn
 * frame, because the layout has to settle first. Requests are taken away as they are read, so each
 * count covers only what came since the last reading.
 */
#include "Journey.h"

#include "extendedZorness/scrollers/UIScrollTouchGrids.h"
#include "views/data/DataGrids.h"
#include "views/shell/Pages.h"
#include "views/shell/PeriodArrows.h"
#include "views/shell/SlideOutNavigation.h"
#include "views/shell/TabBar.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/pages/UIPages.h"

namespace journeys {
namespace {

/// The radius by which each page button sits off the middle of the grids.
constexpr double PAGE_BUTTON_OFFSET = 40;

// The underscore keeps the fixture apart from Shell, whose mode the tests read.
class Shell_ : public Journey {
protected:
    void open(const std::string& leagueName) { openLeague(standin::account::DEMO, leagueName); }

    // The button has no text to tap, so its place is worked out from the size of the grids: in an
    // area of 300 by 400 it is at 150, 240. That point is in the grids' own coordinates and is
    // turned into stage coordinates for the tap.
    void tapPageDown()
    {
        const auto grids = views::DataGrids::dataGrids();
        const auto& area = grids->attributes();
        tap(grids->localToGlobal({area.width / 2, area.height / 2 + PAGE_BUTTON_OFFSET}));
    }

    /// Drags the grids up, a screenful at most each time, until the text shows.
    bool scrollUntilShown(std::string_view text)
    {
        // Each drag covers 40 percent of the height: on a stage 640 high it goes from 448 up to
        // 192, which is 256. The search ends as soon as the text is found, without a drag if it is
        // there already.
        const double height = _driver->stage()->stageHeight();
        for (int drag = 0; drag < MOST_DRAGS && !_driver->findText(text); ++drag) {
            _driver->drag({100, height * 0.7}, {100, height * 0.3});
            finish();
        }
        // Looks once more, because the last permitted drag may have brought the text in.
        return _driver->findText(text);
    }

    // Ends the search for a text that never comes. The period arrows test also uses it as the
    // number of drags from one end of the roster to the other.
    static constexpr int MOST_DRAGS = 12;
};

TEST_F(Shell_, ThePlayerPoolTurnsItsPages)
{
    open("Harbour Lights League");
    tapTab("Players");
    EXPECT_TRUE(shows("page 1/3"));
    // Takes away the read of the first page, so that the one counted below is the read of the
    // second.
    received("getPlayerStats");

    tapPageDown();
    const auto pages = received("getPlayerStats");
    ASSERT_THAT(pages, SizeIs(1));
    EXPECT_EQ(pages[0].data["pageNumber"], "2");
    EXPECT_TRUE(shows("page 2/3")) << ::testing::PrintToString(shown());
}

TEST_F(Shell_, AFootballRosterShowsSalariesAndAFlatTableOfPicks)
{
    open("Ironwood Dynasty");
    tapTab("Team");
    EXPECT_THAT(received("getTeamRosterInfo"), Not(IsEmpty()));
    EXPECT_TRUE(scrollUntilShown("Draft Picks"));
    EXPECT_TRUE(scrollUntilShown("Salaries"));
    EXPECT_TRUE(shows("Cap"));
}

TEST_F(Shell_, ADraftPickOfRound0HasThatRoundAndAPickNumberOf0IsNone)
{
    // Set before the league opens and for every reply, so that no read brings the original pick.
    _service.edit(
        "getTeamRosterInfo",
        [](standin::Json& data) {
            // Zero means different things in the two fields: round "0" is a real round and is
            // shown, while pick number 0 stands for no number and is left out.
            auto& pick = data["draftPicksData"]["draftPicksPerYear"][0]["object2"][0];
            pick["round"] = "0";
            pick["pickNumber"] = 0;
        },
        standin::Times::Always);
    open("Harbour Lights League");
    tapTab("Team");
    EXPECT_TRUE(scrollUntilShown("Draft Pick: round 0")) << screen();
    EXPECT_FALSE(shows("pick 0")) << screen();
}

/// At every offset, a grid's own header either lies under the band's pinned header or stands clear below it: never
/// half beneath it, where the band would show one header over part of another.
TEST_F(Shell_, ThePinnedHeaderOfAFootballRosterNeverStandsOverPartOfAGridsOwnHeader)
{
    open("Ironwood Dynasty");
    tapTab("Team");
    const auto grids = views::DataGrids::dataGrids();
    // One long drag finds how far to test: the offset where it comes to rest is the last one tried
    // below.
    _driver->drag({100, 500}, {100, 100});
    finish();
    const int end = static_cast<int>(grids->scrollPositionY());
    // Without some distance to scroll, the loop would pass without having tested the header.
    ASSERT_GT(end, 40);

    for (int offset = 0; offset <= end; ++offset) {
        // Sets every whole offset directly, since a drag would skip some, and draws one frame so
        // that the headers are placed for it.
        grids->scrollPositionY(offset);
        _driver->frames(1);
        std::vector<Rect> pinned;
        for (const auto& layer : grids->children()) {
            if (layer->name() != "#header")
                continue;
            // The search may also return deeper sprites, so only visible direct children of the
            // header layer count as pinned rows.
            for (const auto& row : _driver->all<Sprite>(layer.get())) {
                if (row->parent() == layer && onShow(*row))
                    pinned.push_back(row->getBounds(nullptr));
            }
        }
        for (const auto& grid : grids->dataGrids()) {
            // Hidden grids have no header to cover, and front() must not be called on a grid
            // without rows.
            if (!grid->includeInLayout() || grid->tableCells().empty())
                continue;
            for (const auto& cell : grid->tableCells().front()) {
                const Rect own = cell->getBounds(nullptr);
                for (const Rect& band : pinned) {
                    // Half a pixel is allowed for rounding. With the band ending at 100, a header
                    // from 90 to 110 fails, while one from 80 to 100 lies wholly beneath it and
                    // one from 100 to 120 stands clear.
                    const bool halfBeneath = own.y < band.bottom() - 0.5 && own.bottom() > band.bottom() + 0.5;
                    EXPECT_FALSE(halfBeneath) << "at " << offset << ": " << cell->text();
                }
            }
        }
    }
}

TEST_F(Shell_, TheBaseballRosterShowsByesAndItsPeriodArrowsAskForAnotherPeriod)
{
    open("Harbour Lights League");
    tapTab("Team");
    EXPECT_TRUE(shows("Bye"));
    const auto first = received("getTeamRosterInfo");
    ASSERT_THAT(first, Not(IsEmpty()));

    const auto arrows = _driver->all<views::PeriodArrows>();
    ASSERT_THAT(arrows, SizeIs(1));
    const Rect box = arrows[0]->getBounds(nullptr);
    // The forward arrow is in the right half of the control, so the tap lands a quarter of the
    // width in from the right edge: for a box from 100 to 180, at 160.
    tap({box.right() - box.width / 4, box.y + box.height / 2});
    const auto next = received("getTeamRosterInfo");
    ASSERT_THAT(next, SizeIs(1)) << ::testing::PrintToString(shown());
    // The whole request is compared with the latest one before the tap, so asking for the same
    // period again would fail.
    EXPECT_NE(next[0].data.dump(), first.back().data.dump());
}

TEST_F(Shell_, TheRostersPeriodArrowsAndTheTabBarsTopLineFollowTheWindow)
{
    open("Harbour Lights League");
    tapTab("Team");
    const auto arrows = _driver->all<views::PeriodArrows>();
    ASSERT_THAT(arrows, SizeIs(1));
    const auto status = views::DataGrids::dataGrids()->findViewById("");
    ASSERT_TRUE(status);

    // Goes wider, narrower and wider again, so that a place kept from an earlier size shows up.
    for (const auto& [width, height] : {std::pair{600, 700}, {320, 600}, {800, 640}}) {
        SCOPED_TRACE(width);
        _driver->resize(width, height);
        finish();
        // The arrows stand just before the period, clear of its text.
        const Rect period = status->getBounds(nullptr);
        const Rect box = arrows[0]->getBounds(nullptr);
        EXPECT_TRUE(onShow(*arrows[0]));
        EXPECT_NEAR(box.right(), period.x, 1);
        EXPECT_NEAR(box.y, period.y, period.height);

        // The bar lies along the bottom, so its first row is the window's height less the scaled
        // height of the bar. The pixel is read 3 from the right edge, where a line still drawn for
        // a narrower window would not reach.
        const int top = height - static_cast<int>(views::TabBar::HEIGHT * zorcomponents::UI::scale());
        EXPECT_EQ(_driver->pixel(width - 3, top), 0x222222U);
    }
}

/// At the end of a long roster the titles of the last tables push the period up out of the view: the arrows go with it,
/// and none stands, or takes a tap, over the column titles.
TEST_F(Shell_, ThePeriodArrowsLeaveWithThePeriodWhenItScrollsAway)
{
    open("Ironwood Dynasty");
    tapTab("Team");
    const auto arrows = _driver->all<views::PeriodArrows>().front();
    const auto grids = views::DataGrids::dataGrids();
    const auto status = grids->findViewById("");
    const Rect atRest = arrows->getBounds(nullptr);
    // Worked out while the arrows are at rest, because the tap goes to this same spot after they
    // have scrolled away.
    const Point forward{atRest.right() - atRest.width / 4, atRest.y + atRest.height / 2};
    const double viewTop = grids->localToGlobal({0, 0}).y;
    const double height = _driver->stage()->stageHeight();
    for (int drag = 0; drag < MOST_DRAGS; ++drag) {
        _driver->drag({100, height * 0.7}, {100, height * 0.3});
        finish();
    }
    // If the period were still on view, the arrows would rightly be there and the checks below
    // would prove nothing.
    ASSERT_LT(status->getBounds(nullptr).bottom(), viewTop) << "the period stays on view";
    EXPECT_FALSE(arrows->hitTestPoint(forward, true));
    received("getTeamRosterInfo");
    tap(forward);
    EXPECT_THAT(received("getTeamRosterInfo"), IsEmpty());
    // The tap went to the row beneath the titles.
    EXPECT_TRUE(shows("Show Profile")) << screen();
    // Closes the menu that the tap opened, so that the drags back reach the grids.
    tapText("Cancel");

    // Back at the top, they stand beside the period again and step to the next one.
    for (int drag = 0; drag < MOST_DRAGS; ++drag) {
        _driver->drag({100, height * 0.3}, {100, height * 0.7});
        finish();
    }
    const Rect period = status->getBounds(nullptr);
    const Rect box = arrows->getBounds(nullptr);
    EXPECT_NEAR(box.right(), period.x, 1);
    EXPECT_NEAR(box.y + box.height / 2, period.y + period.height / 2, 1);
    tap(forward);
    EXPECT_THAT(received("getTeamRosterInfo"), SizeIs(1));
}

/// The sport's picture and the league's name stand where they stood at first, after the phone turns and turns back.
TEST_F(Shell_, TheHeaderKeepsItsPlaceWhenTheScreenTurns)
{
    open("Harbour Lights League");
    // The live-scoring screens have a header of their own.
    const auto bar = _driver->find<DisplayObject>("slideOutNavigation");
    ASSERT_TRUE(bar);
    // Searches only inside the navigation bar, because other screens have a header of their own.
    const auto named = [&](std::string_view name) {
        const auto all = _driver->all<DisplayObject>(bar.get());
        const auto found = std::ranges::find_if(all, [&](const auto& each) { return each->name() == name; });
        return found == all.end() ? nullptr : *found;
    };
    const auto picture = named("teamImage");
    const auto heading = named("teamName");
    ASSERT_TRUE(picture && heading);
    // Only the distance from the left is compared, and it has to hold on the turned screen as well
    // as after turning back.
    const auto place = [&] { return std::pair{picture->localToGlobal({0, 0}).x, heading->localToGlobal({0, 0}).x}; };
    const auto first = place();
    EXPECT_GT(first.first, 0) << "the picture touches the edge";

    for (const auto& [width, height] : {std::pair{640, 360}, {360, 640}}) {
        _driver->resize(width, height);
        finish();
        EXPECT_EQ(place(), first) << width << " x " << height;
    }
}

TEST_F(Shell_, PendingClaimsAndTradesAndTheHistoryShowTheirRows)
{
    open("Ironwood Dynasty");
    // The menu closes with each choice, so it is opened anew for every item.
    for (const char* item : {"Pending Claims", "Pending Trades", "Transaction History"}) {
        tapTab("Trans");
        tapText(item);
        EXPECT_FALSE(shows("Logging in...")) << item;
        // The rows are not checked by name: a screen with 8 texts or fewer counts as one without
        // its rows.
        EXPECT_GT(shown().size(), 8U) << item << ::testing::PrintToString(shown());
    }
}

TEST_F(Shell_, TheLeagueHistoryListsPastSeasonsAndOpensOne)
{
    signIn(standin::account::DEMO);
    // The history is reached from the list of leagues, so no league is opened first.
    tapText("League History");
    EXPECT_THAT(received("getAllMyLeagues"), SizeIs(1));
    EXPECT_EQ(Shell::mode(), "leagueHistoryMode");
    EXPECT_GT(shown().size(), 3U) << ::testing::PrintToString(shown());
}

}  // namespace
}  // namespace journeys

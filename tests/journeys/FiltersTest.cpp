#include "Journey.h"

#include "views/data/DataGrids.h"
#include "views/shell/PeriodArrows.h"
#include "views/shell/SlideOutNavigation.h"

namespace journeys {
namespace {

// Starts each test signed in, on the home of the demo member's league, and adds the steps that the
// filter tests share.
class Filters : public LeagueJourney {
protected:
    // The button goes by its object name, which differs by screen: live scoring passes
    // "liveFilter". A failed ASSERT here ends only this helper, not the test that called it.
    void openFilters(std::string_view button = "settings")
    {
        tapShown(button);
        ASSERT_TRUE(shows("Reset All Filters")) << screen();
    }

    /// Opens the filter's choices and takes one.
    void choose(std::string_view filter, std::string_view choice)
    {
        // Taking a choice leads back to the filter page, so calls can follow one another before
        // "Apply" is tapped.
        tapText(filter);
        tapText(choice);
    }

    void back()
    {
        _driver->key(KeyEvent::BACK);
        finish();
    }

    /// The latest message of the method; fails the test when none came.
    standin::Json latest(const std::string& method)
    {
        // `received` hands out only what came since its last call for this method, so two calls of
        // `latest` need a new request between them.
        const auto messages = received(method);
        if (messages.empty()) {
            // ADD_FAILURE, since the ASSERT macros can't be used in a function that returns a
            // value.
            ADD_FAILURE() << "no " << method;
            return {};
        }
        return messages.back().data;
    }

    /// Trans looked at and cancelled or left by the back key, and Help left by the back key: each leaves the screen as
    /// it was, the team in its header and the choice that its refresh sends.
    void expectTheScreenKeptUnderLooks(const std::string& method, const std::string& member)
    {
        // Both values are read before the first look. The caller must leave one request of the
        // method unread, or `latest` finds nothing here.
        const std::string header = headerTeam();
        const std::string chosen = latest(method).value(member, "");
        // A missing member reads as "", and two missing members would compare equal below, so an
        // empty start is refused.
        ASSERT_FALSE(chosen.empty());
        for (const std::string_view look : {"Trans, Cancel", "Trans, back", "Help, back"}) {
            // The part before the comma is the tab: "Help, back" taps "Help", and its ending then
            // picks the way out.
            tapTab(look.substr(0, look.find(',')));
            if (look.ends_with("Cancel"))
                tapText("Cancel");
            else
                back();
            EXPECT_EQ(headerTeam(), header) << look;
            // The refresh makes the screen send its choice again, which gives `latest` a fresh
            // request to read.
            tapShown("refreshGrid");
            EXPECT_EQ(latest(method).value(member, ""), chosen) << look;
        }
    }

    /// The pool's latest request asks for the position that the earlier one asked for.
    void expectThePositionOf(const standin::Json& before)
    {
        // The default "-" keeps a request without the member apart from one that sends it empty;
        // two requests that both lack it count as equal.
        const auto after = latest("getPlayerStats");
        EXPECT_EQ(after.value("positionOrGroup", "-"), before.value("positionOrGroup", "-")) << after.dump();
    }
};

TEST_F(Filters, APlayersChoiceAndASearchShapeThePoolRequest)
{
    tapTab("Players");
    // Reading the request that opened the pool gives the position to compare with and consumes it,
    // so the later `latest` must find a new one.
    const auto before = latest("getPlayerStats");
    openFilters();
    choose("Position/Group", "Outfield");
    EXPECT_TRUE(shows("Outfield")) << screen();
    const auto search = _driver->find("search");
    ASSERT_TRUE(search);
    _driver->tap(search.get());
    // Quotes, a backslash, angle brackets, an ampersand and an emoji each need care in some
    // encoding; the search must reach the service unchanged.
    const std::string typed = R"(O'Dan "Zeke" \ <b> & ⚾)";
    _driver->type(typed);
    tapText("Apply");

    const auto data = latest("getPlayerStats");
    EXPECT_EQ(data.value("searchName", ""), typed) << data.dump();
    EXPECT_NE(data.value("positionOrGroup", "-"), before.value("positionOrGroup", "-")) << data.dump();
    EXPECT_EQ(Shell::mode(), "playersMode");
    EXPECT_FALSE(shows("Reset All Filters"));
}

TEST_F(Filters, AFilterWithoutChoicesIsLeftOutAndTheRowsAfterItOpenTheirOwn)
{
    // Set before the tab is opened, so that the pool's first reply already comes without choices
    // for these two filters.
    _service.edit(
        "getPlayerStats",
        [](standin::Json& data) {
            data["scoringCategoryTypes"] = standin::Json::array();
            data["miscDisplayTypes"] = standin::Json::array();
        },
        standin::Times::Always);
    tapTab("Players");
    openFilters();
    EXPECT_FALSE(shows("Categories")) << screen();
    EXPECT_FALSE(shows("Miscellaneous")) << screen();

    // Season must open its own choices although filters were left out; rows matched to filters by
    // their place in the full list would open another's.
    tapText("Season");
    EXPECT_FALSE(shows("Reset All Filters")) << screen();  // On the choices of the season.
    EXPECT_TRUE(shows("This Season")) << screen();
    _driver->key(KeyEvent::BACK);
    finish();
    tapText("Apply");
    EXPECT_THAT(received("getPlayerStats"), Not(IsEmpty()));
}

TEST_F(Filters, AChoiceFromTheServiceCannotBringItsOwnRowLayout)
{
    _service.edit(
        "getPlayerStats",
        [](standin::Json& data) {
            // Each sort option gets members named like layout settings. A list that took them from
            // the data would draw "Planted" in place of the option's own name.
            for (auto& option : data["sortOptions"]) {
                option["$renderer"] = R"(<vertical><label id="label">Planted</label></vertical>)";
                option["$colour"] = 0xFF0000;
            }
        },
        standin::Times::Always);
    tapTab("Players");
    openFilters();
    tapText("Sort");
    EXPECT_TRUE(shows("Fantasy Points")) << screen();
    EXPECT_FALSE(shows("Planted")) << screen();
    tapText("Fantasy Points");
    EXPECT_TRUE(shows("Reset All Filters"));
    EXPECT_TRUE(_driver->outside().uncaught.empty());
}

TEST_F(Filters, BackAndResetBringBackTheValuesThePageOpenedWith)
{
    tapTab("Players");
    openFilters();
    // Applying with nothing changed yields the request that the page's opening values stand for,
    // as the baseline.
    tapText("Apply");
    const auto before = latest("getPlayerStats");
    openFilters();
    choose("Position/Group", "Outfield");
    back();
    EXPECT_FALSE(shows("Reset All Filters"));
    // The baseline was consumed above, so an empty list proves that leaving by the back key asked
    // for nothing.
    EXPECT_THAT(received("getPlayerStats"), IsEmpty());

    openFilters();
    EXPECT_TRUE(shows("All Positions")) << screen();
    // Two filters are changed, so that the reset has more than the last choice to undo.
    choose("Position/Group", "Outfield");
    choose("Sort", "Fantasy Points");
    tapText("Reset All Filters");
    EXPECT_TRUE(shows("All Positions")) << screen();
    tapText("Apply");
    expectThePositionOf(before);
}

TEST_F(Filters, ALineUpPeriodAndDaysBackExcludeEachOther)
{
    tapTab("Team");
    openFilters();
    tapText("Go Back # Days");
    tapText("7");
    // Choosing days back sets the other filter to "-" on the page at once, before anything is
    // applied.
    EXPECT_TRUE(shows("Lineup Period:\n-")) << screen();
    tapText("Apply");
    auto data = latest("getTeamRosterInfo");
    // The request carries the chosen days, and its period is empty or absent: `value` gives "" for
    // both.
    EXPECT_EQ(data.value("numDays", ""), "7") << data.dump();
    EXPECT_EQ(data.value("period", ""), "") << data.dump();

    openFilters();
    tapText("Lineup Period");
    // The bracket belongs to the period's label and keeps the tap from a text that merely contains
    // 10.
    tapText("10 (");
    EXPECT_TRUE(shows("Go Back # Days:\n-")) << screen();
    tapText("Apply");
    data = latest("getTeamRosterInfo");
    EXPECT_EQ(data.value("period", ""), "10") << data.dump();
    EXPECT_TRUE(shows("10 (")) << screen();
    EXPECT_EQ(data.value("numDays", ""), "") << data.dump();
}

TEST_F(Filters, TheLiveScoringCollectionAsksForTheChosenPeriod)
{
    tapTab("Scoring");
    openFilters("liveFilter");
    EXPECT_TRUE(shows("Lineup Period")) << screen();
    // Called only to drop the requests made so far, so that the one read below must come from
    // "Apply".
    received("getLiveScoringStats");
    choose("Lineup Period", "10 Mon Jun 1");
    tapText("Apply");
    const auto data = latest("getLiveScoringStats");
    EXPECT_EQ(data.value("period", ""), "10") << data.dump();
    EXPECT_TRUE(shows("Live Scoring 10")) << screen();
}

TEST_F(Filters, ChoosingAnotherLiveViewTypeAsksAtOnceAndOffersItsOwnFilter)
{
    tapTab("Scoring");
    tapShown("liveFilter");
    ASSERT_TRUE(shows("Lineup Period")) << screen();
    // Clears the earlier requests, so that the count below covers the change of view type alone.
    received("getLiveScoringStats");

    choose("ViewType", "Day");
    const auto views = received("getLiveScoringStats");
    // Exactly one request; the ASSERT also guards the access to `views[0]` after it.
    ASSERT_THAT(views, SizeIs(1));  // Before any Apply.
    EXPECT_EQ(views[0].data["viewType"], "1") << views[0].data.dump();
    EXPECT_TRUE(shows("Date")) << screen();
    EXPECT_FALSE(shows("Lineup Period")) << screen();
}

TEST_F(Filters, AnotherTeamChosenIsNamedOnlyOnceItsRosterShows)
{
    tapTab("Team");
    openFilters();
    choose("Team", "Foghorn Nine");
    // The refusal meets the request that "Apply" sends; the refresh further down is answered as
    // usual.
    _service.refuse("getTeamRosterInfo", "Rosters are being rebuilt.");
    tapText("Apply");
    tapText("ok");
    // The header must name the team whose roster is on show, which after a refusal is still the
    // old one.
    EXPECT_EQ(headerTeam(), "Dockside Dingers");
    EXPECT_TRUE(shows("Hugo Umbrell")) << screen();

    // The choice holds, and comes with the next refresh.
    tapShown("refreshGrid");
    EXPECT_EQ(headerTeam(), "Foghorn Nine");
    EXPECT_FALSE(shows("Hugo Umbrell")) << screen();
}

TEST_F(Filters, TheTradeRosterCollectionShapesThePartnersRoster)
{
    tapTab("Trans");
    tapText("Propose Trade");
    openFilters();
    // Drops the roster requests made on the way into the trade, so that `latest` reads the one
    // sent by "Apply".
    received("getTeamRosterInfo");
    choose("Stats", "Per Game");
    tapText("Apply");
    const auto data = latest("getTeamRosterInfo");
    EXPECT_EQ(data.value("statsType", ""), "2") << data.dump();
    EXPECT_EQ(Shell::mode(), "proposeTradeMode");
}

TEST_F(Filters, TheBackKeyOffAFilterPageGivesBackItsChoicesAsTheArrowDoes)
{
    tapTab("Players");
    openFilters();
    tapText("Apply");
    const auto before = latest("getPlayerStats");
    openFilters();
    choose("Position/Group", "Outfield");
    back();
    EXPECT_FALSE(shows("Reset All Filters"));

    // The refresh shows that the abandoned choice is gone from the screen's state too, and not
    // only from the closed page.
    tapShown("refreshGrid");
    expectThePositionOf(before);
}

TEST_F(Filters, AProblemReportOpenedOverThePoolLeavesItsChoicesInForce)
{
    tapTab("Players");
    openFilters();
    choose("Position/Group", "Outfield");
    tapText("Apply");
    const auto chosen = latest("getPlayerStats").value("positionOrGroup", "");
    ASSERT_FALSE(chosen.empty());

    // The report is first left by the back key and then sent; both ways must return to the pool
    // with its choice kept.
    for (const bool sent : {false, true}) {
        tapTab("Report");
        if (sent) {
            _driver->tap(_driver->find("threadText").get());
            _driver->type("Where are the pitchers?");
            tapText("Send");
        } else {
            back();
        }
        EXPECT_EQ(Shell::mode(), "playersMode");
        tapShown("refreshGrid");
        const auto data = latest("getPlayerStats");
        EXPECT_EQ(data.value("positionOrGroup", ""), chosen) << sent << ": " << data.dump();
        openFilters();
        EXPECT_TRUE(shows("Position/Group:\nOutfield")) << sent << ": " << screen();
        // Leaves the filter page again, so that the next round starts from the pool.
        back();
    }
}

TEST_F(Filters, AnotherTeamsRosterOutlivesTheTransactionsMenuAndHelpLookedAt)
{
    // The team's name can stand in several places, so the topmost is tapped; this opens the roster
    // as a temporary mode and sends the request that the helper reads first.
    tapTopmost("Foghorn Nine");
    ASSERT_EQ(Shell::mode(), Shell::TEMPORARY_TEAM_ROSTER_MODE);
    expectTheScreenKeptUnderLooks("getTeamRosterInfo", "teamId");
}

TEST_F(Filters, ChoicesOfThePoolAndTheRosterOutliveTheTransactionsMenuAndHelpLookedAt)
{
    tapTab("Players");
    openFilters();
    choose("Position/Group", "Outfield");
    tapText("Apply");
    expectTheScreenKeptUnderLooks("getPlayerStats", "positionOrGroup");

    tapTab("Team");
    openFilters();
    choose("Team", "Foghorn Nine");
    tapText("Apply");
    // Makes sure that the other team is in force; otherwise the looks would only prove that the
    // member's own team is kept.
    ASSERT_EQ(headerTeam(), "Foghorn Nine");
    expectTheScreenKeptUnderLooks("getTeamRosterInfo", "teamId");
}

TEST_F(Filters, DaysGoneBackHoldOnEveryPageAndRefreshUntilAnotherChoice)
{
    tapTab("Players");
    openFilters();
    choose("Go Back # Days", "14 days");
    tapText("Apply");
    EXPECT_EQ(latest("getPlayerStats").value("goBackDays", ""), "14");
    ASSERT_TRUE(shows("page 1/3")) << screen();

    // Taps above or below the middle of the grids, where the page buttons lie, and returns the
    // request that the turn sends.
    const auto turn = [&](double offset) {
        const auto grids = views::DataGrids::dataGrids();
        const auto& area = grids->attributes();
        tap(grids->localToGlobal({area.width / 2, area.height / 2 + offset}));
        return latest("getPlayerStats");
    };
    constexpr double PAGE_BUTTON_OFFSET = 40;
    // From page 1, two taps below the middle give pages 2 and 3, and one above it gives page 2
    // again, so the days are checked in both directions.
    for (const auto& [offset, page] :
         {std::pair{PAGE_BUTTON_OFFSET, "2"}, {PAGE_BUTTON_OFFSET, "3"}, {-PAGE_BUTTON_OFFSET, "2"}}) {
        const auto data = turn(offset);
        EXPECT_EQ(data.value("pageNumber", ""), page) << data.dump();
        EXPECT_EQ(data.value("goBackDays", ""), "14") << data.dump();
        // The member must be absent, not just empty, as `contains` would accept an empty one.
        EXPECT_FALSE(data.contains("transactionPeriod")) << data.dump();
        EXPECT_TRUE(shows(std::string("page ") + page + "/3")) << screen();
    }

    openFilters();
    EXPECT_TRUE(shows("Go Back # Days:\n14 days")) << screen();
    EXPECT_TRUE(shows("Period:\n-")) << screen();
    // A period ends the days gone back, so the next request names period 3 and no longer has
    // `goBackDays`.
    choose("Period", "3 (");
    tapText("Apply");
    const auto data = latest("getPlayerStats");
    EXPECT_EQ(data.value("transactionPeriod", ""), "3") << data.dump();
    EXPECT_FALSE(data.contains("goBackDays")) << data.dump();
}

TEST_F(Filters, TheRostersDaysGoneBackHoldOnARefreshWithTheirOwnTimeframe)
{
    // A service may go on naming the member's usual timeframe while days gone back are in force.
    _service.edit(
        "getTeamRosterInfo", [](standin::Json& data) { data["displayedTimeframeType"] = "1"; }, standin::Times::Always);
    tapTab("Team");
    openFilters();
    choose("Go Back # Days", "7");
    tapText("Apply");
    // The request says "5" for days gone back, although each reply names "1" as the displayed
    // timeframe.
    EXPECT_EQ(latest("getTeamRosterInfo").value("timeframeType", ""), "5");
    tapShown("refreshGrid");
    const auto data = latest("getTeamRosterInfo");
    EXPECT_EQ(data.value("numDays", ""), "7") << data.dump();
    EXPECT_EQ(data.value("timeframeType", ""), "5") << data.dump();
    EXPECT_FALSE(data.contains("period")) << data.dump();
    openFilters();
    EXPECT_TRUE(shows("Go Back # Days:\n7 days")) << screen();
    EXPECT_TRUE(shows("Timeframe:\nRecent Days")) << screen();
    // Applying an untouched page must not fall back to the timeframe that the reply named.
    tapText("Apply");
    EXPECT_EQ(latest("getTeamRosterInfo").value("timeframeType", ""), "5");

    // Taking the days back gives the timeframe that was in force before them.
    openFilters();
    choose("Go Back # Days", "no");
    tapText("Apply");
    const auto restored = latest("getTeamRosterInfo");
    // With the days taken back, the request returns to "1" and drops `numDays` altogether.
    EXPECT_EQ(restored.value("timeframeType", ""), "1") << restored.dump();
    EXPECT_FALSE(restored.contains("numDays")) << restored.dump();
    openFilters();
    EXPECT_TRUE(shows("Timeframe:\nYear to Date")) << screen();
    tapText("Apply");

    // A period arrow chooses a period, which ends them.
    const auto arrows = _driver->all<views::PeriodArrows>();
    ASSERT_THAT(arrows, SizeIs(1));
    const Rect box = arrows[0]->getBounds(nullptr);
    // A quarter of the width at half the height falls on the left arrow: a box at x 100, 80 wide,
    // is tapped at x 120.
    tap({box.x + box.width / 4, box.y + box.height / 2});
    const auto stepped = latest("getTeamRosterInfo");
    // A missing period reads as "", so this also proves that the member is there.
    EXPECT_FALSE(stepped.value("period", "").empty()) << stepped.dump();
    EXPECT_FALSE(stepped.contains("numDays")) << stepped.dump();
}

}  // namespace
}  // namespace journeys

/*
 * Drives the live scores through polls, refreshes and changes of page, and checks that they stay
 * current without disturbing what the member sees. Every test starts on the Scoring tab, and most
 * take the requests received so far, let one poll's time pass and count what came. The summary
 * lists the matchups on the tabs page, while a matchup's detail and a player's profile open over
 * it. Several tests leave one of these in the middle of a request or a tap, so the order and
 * number of frames matter there.
 */
#include "Journey.h"

#include "base/Text.h"
#include "korbalt/GoBack.h"
#include "platform/text/TextField.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/pages/UIPages.h"

namespace journeys {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::Truly;

constexpr auto LIVE = "getLiveScoringStats";
/// A little longer than the live view waits between two polls.
constexpr double POLL_MILLISECONDS = 21000;
/// Frames for which a finger stays down, or waits before its next move.
constexpr int PRESS_FRAMES = 6;

class Live : public LeagueJourney {
protected:
    void SetUp() override
    {
        // The league must be open before its Scoring tab can be tapped.
        LeagueJourney::SetUp();
        tapTab("Scoring");
    }

    /// The text shown just before the first text that starts with the given one: a row's total before its name.
    std::string totalOf(std::string_view team) const
    {
        const auto texts = shown();
        // Starts at 1 because the total is the text before the match. With "41" followed by "Café
        // Curveball", asking for "Café" gives "41".
        for (size_t index = 1; index < texts.size(); ++index) {
            if (texts[index].starts_with(team))
                return texts[index - 1];
        }
        // std::stoi throws on an empty string, so a team that is missing fails the test instead of
        // counting as 0.
        return "";
    }

    // Gives -1 for a text that is not found, so two heights should be compared only where the text
    // is known to be there.
    double heightOf(std::string_view text) const
    {
        const auto field = _driver->findText(text);
        return field ? drive::Driver::centreOf(field.get()).y : -1;
    }

    size_t pictureRequests() const
    {
        size_t count = 0;
        for (const auto& request : _service.requests()) {
            // Pictures are fetched by plain GET, while the service's own calls go by the names of
            // their methods.
            if (request.method == "GET")
                ++count;
        }
        return count;
    }

    void poll()
    {
        // Long enough for one poll and too short for two, so a test may expect exactly one request
        // after it.
        _driver->wait(POLL_MILLISECONDS);
        finish();
    }

    /// Opens a player's profile from the detail of a matchup, and leaves it by the back arrow or by the back key.
    void visitProfile(bool byKey)
    {
        tapText("Hugo Umbrell");
        ASSERT_TRUE(shows("Upcoming Events")) << screen();
        poll();  // The scores go on while the profile shows.
        if (byKey) {
            _driver->key(KeyEvent::BACK);
            return finish();
        }
        // More than one page may have a back arrow, and only the one on show can be tapped.
        for (const auto& arrow : _driver->all<korbalt::GoBack>()) {
            if (onShow(*arrow))
                return tap(drive::Driver::centreOf(arrow.get()));
        }
        FAIL() << "no back arrow on show";
    }
};

TEST_F(Live, TheSummaryIsRefreshedInPlaceKeepingItsScrollAndLogos)
{
    ASSERT_THAT(received(LIVE), SizeIs(1));
    EXPECT_EQ(Shell::mode(), "liveScoringMode");
    const std::string total = totalOf("Café Curveball");
    ASSERT_FALSE(total.empty()) << screen();

    _driver->drag({180, 500}, {180, 350}, 30);
    finish();
    // The place is measured after the drag, so a refresh that sent the list back to its top would
    // change it.
    const double scrolled = heightOf("Café Curveball");
    const size_t pictures = pictureRequests();

    // Not poll(), which would also wait for the flash to end before its colour could be read.
    _driver->wait(POLL_MILLISECONDS);
    _driver->settle();
    const std::string risen = totalOf("Café Curveball");
    EXPECT_GT(std::stoi(risen), std::stoi(total)) << screen();
    const auto field = _driver->findText(risen);
    ASSERT_TRUE(field);
    // One pixel inside the corner of the total's box lies on the flashing background, clear of the
    // digits.
    const auto box = field->getBounds(nullptr);
    const Rgb flash = _driver->pixel(static_cast<int>(box.x + 1), static_cast<int>(box.y + 1));
    // The shifts take green from the middle byte and red from the top one: 0x20A030 gives 0xA0
    // against 0x20.
    EXPECT_GT((flash >> 8) & 0xFF, flash >> 16) << std::hex << flash;  // Green for a rise.
    finish();
    const auto refreshes = received(LIVE);
    ASSERT_THAT(refreshes, SizeIs(1));
    EXPECT_EQ(heightOf("Café Curveball"), scrolled);
    // No picture was asked for again, so the logos were kept rather than loaded anew.
    EXPECT_EQ(pictureRequests(), pictures);
}

TEST_F(Live, ATeamThatARefreshLeavesOutKeepsItsGameCounts)
{
    const auto counted = [&] {
        std::vector<std::string> teams;
        for (const auto& text : shown()) {
            // The 9 is the length of "To play: ". If the text ends there, the index reads the
            // string's closing null, which is no digit.
            if (const auto at = text.find("To play: "); at != std::string::npos && std::isdigit(text[at + 9]))
                teams.push_back(text);
        }
        return teams;
    };
    const auto before = counted();
    ASSERT_THAT(before, SizeIs(12)) << screen();

    std::string leftOut;
    // The edit runs when the service answers the next poll, and only then is leftOut filled. The
    // check after the poll therefore proves that a team really was left out.
    _service.edit(LIVE, [&](standin::Json& data) {
        auto& teams = data["statsPerTeam"];
        leftOut = teams.begin().key();
        teams.erase(teams.begin());
    });
    poll();
    ASSERT_FALSE(leftOut.empty());
    EXPECT_EQ(counted(), before) << leftOut;
}

/// A service that sends names and labels far longer than any row shows: each row shows the start of them, and the
/// screen is laid out at once.
TEST_F(Live, TextsFarLongerThanARowShowsAreCutToWhatItShows)
{
    constexpr std::size_t HUGE = 100'000;
    constexpr int MOST_SHOWN = 400;
    // Team names, game labels and scorers' names all grow, so both the summary and the detail get
    // texts that are too long.
    _service.edit(LIVE, [](standin::Json& data) {
        const auto inflate = [](standin::Json& text) { text = text.get<std::string>() + std::string(HUGE, 'W'); };
        for (auto& team : data["fantasyTeamInfo"])
            inflate(team["name"]);
        for (auto& label : data["playerGameInfoTextLong"])
            inflate(label);
        for (auto& scorers : data["scorersPerTeam"]["ACTIVE"])
            inflate(scorers[0][1]);
    });
    // Asks for a new view at once, and its reply is the one that the edit above changes.
    tap(drive::Driver::centreOf(_driver->find("liveRefresh").get()));
    finish();
    const auto shortEnough = [](const std::string& text) { return lengthOf(text) <= MOST_SHOWN; };

    EXPECT_THAT(shown(), Each(Truly(shortEnough)));
    EXPECT_THAT(shown(), Contains(StartsWith("Foghorn NineWWW")));
    tapText("Foghorn NineWWW");
    EXPECT_TRUE(shows("ACTIVE")) << screen();
    EXPECT_THAT(shown(), Each(Truly(shortEnough)));
    // The cut text ends in two dots with nothing of the long run after them.
    EXPECT_THAT(shown(), Contains(AllOf(HasSubstr("WWW.."), Not(HasSubstr("WWW..W")))));
}

TEST_F(Live, PollingStopsInTheBackgroundAndANewViewComesOnReturn)
{
    received(LIVE);
    _driver->background();
    // Two polls' time passes in the background, so a single late poll would be noticed too.
    poll();
    poll();
    EXPECT_THAT(received(LIVE), IsEmpty());

    _driver->foreground();
    finish();
    // Coming back asks straight away, without waiting for the next poll.
    EXPECT_THAT(received(LIVE), SizeIs(1));
}

TEST_F(Live, PollingStopsWhenTheScoringTabIsLeft)
{
    tapTab("Home");
    // Drops what was asked while the tab was still open, so that only a poll after leaving it
    // would count.
    received(LIVE);
    poll();
    poll();
    EXPECT_THAT(received(LIVE), IsEmpty());
}

TEST_F(Live, AProblemReportOpenedOverTheScoresLeavesThemPollingWithTheirButtons)
{
    // The report is left once by the back key and once by sending it, and both must lead back to
    // the scores.
    for (const bool sent : {false, true}) {
        tapTab("Report");
        if (sent) {
            _driver->tap(_driver->find("threadText").get());
            _driver->type("The totals froze");
            tapText("Send");
        } else {
            _driver->key(KeyEvent::BACK);
            finish();
        }
        ASSERT_EQ(Shell::tabBarIndex(), Shell::SCORING_TAB) << sent;
        const auto filter = _driver->find("liveFilter");
        ASSERT_TRUE(filter);
        EXPECT_TRUE(onShow(*filter)) << sent;
        // Returning to the scores may itself ask for them. Only the poll that follows is to be
        // counted.
        received(LIVE);
        poll();
        EXPECT_THAT(received(LIVE), SizeIs(1)) << sent;
    }
}

TEST_F(Live, TheTransactionsMenuCancelledOverTheScoresLeavesThemPolling)
{
    // The menu closes by its own button or by the back key, and the scores must go on after
    // either.
    for (const bool byBackKey : {false, true}) {
        tapTab("Trans");
        if (byBackKey) {
            _driver->key(KeyEvent::BACK);
            finish();
        } else {
            tapText("Cancel");
        }
        ASSERT_EQ(Shell::tabBarIndex(), Shell::SCORING_TAB) << byBackKey;
        received(LIVE);
        poll();
        EXPECT_THAT(received(LIVE), Not(IsEmpty())) << byBackKey;
    }
}

TEST_F(Live, TheDetailShowsBothTeamsAndIsRefreshedInPlace)
{
    tapText("Foghorn Nine");
    EXPECT_EQ(views::Pages::pages()->pageNumber(), views::Pages::MESSAGES);
    EXPECT_TRUE(shows("ACTIVE")) << screen();
    EXPECT_TRUE(shows("BENCH"));
    EXPECT_TRUE(shows("Foghorn Nine"));
    received(LIVE);
    _driver->drag({180, 500}, {180, 350}, 30);
    finish();
    // The player is looked up after the drag, so the height taken here is the scrolled one that
    // the poll must keep.
    const auto player = _driver->findText("Felix O'Dannery");
    ASSERT_TRUE(player) << screen();
    const double scrolled = drive::Driver::centreOf(player.get()).y;

    poll();
    EXPECT_EQ(heightOf("Felix O'Dannery"), scrolled);
    const auto refreshes = received(LIVE);
    ASSERT_THAT(refreshes, SizeIs(1));
    EXPECT_NE(refreshes[0].data.dump().find("_"), std::string::npos) << refreshes[0].data.dump();
    EXPECT_EQ(views::Pages::pages()->pageNumber(), views::Pages::MESSAGES);

    _driver->key(KeyEvent::BACK);
    finish();
    EXPECT_EQ(views::Pages::pages()->pageNumber(), views::Pages::TABS);
    EXPECT_TRUE(shows("Dockside Dingers"));
}

/// The league list takes the place of the scores in the same list: a row tapped just before the Leagues tab opens
/// neither the matchup nor the league that the list shows in its place by the time the tap's highlight ends.
TEST_F(Live, ARowTappedJustBeforeTheLeaguesTabOpensNoLeague)
{
    constexpr Point SECOND_LEAGUE_ROW{180, 203};  // Where the league list shows its second league.
    const Point point = SECOND_LEAGUE_ROW;
    // The tap is made by hand, because the usual helper would wait until its highlight has ended
    // and the row has opened.
    _driver->down(point.x, point.y);
    _driver->frames(PRESS_FRAMES);
    _driver->up(point.x, point.y);
    // From here on only requests that follow the row's tap count, so a league opened by mistake
    // shows up below.
    forgetTraffic();
    const auto tab = _driver->findText("Leagues");
    ASSERT_TRUE(tab);
    const Point leagues = drive::Driver::centreOf(tab.get());
    // Down and up without a frame between them, to leave as much of the row's highlight as
    // possible for the list to arrive in.
    _driver->down(leagues.x, leagues.y);
    _driver->up(leagues.x, leagues.y);
    _driver->settle();  // The league list arrives before the tap's highlight has ended.
    finish();

    EXPECT_THAT(received("getLeagueHomeInfo"), IsEmpty());
    EXPECT_EQ(Shell::mode(), "");
    EXPECT_TRUE(shows("Ironwood Dynasty")) << screen();
}

TEST_F(Live, TheDetailOnShowStaysTheMatchupChosenWhereverANewViewListsIt)
{
    tapText("Foghorn Nine");
    ASSERT_TRUE(shows("Dockside Dingers")) << screen();
    // A new view comes by the refresh button or by a return from the background. Both must find
    // the chosen matchup again by what it is and not by its place in the list.
    for (const bool byRefresh : {true, false}) {
        _service.edit(LIVE, [](standin::Json& data) {
            // A reply without matchups is left as it is. Looking the key up with [] would add an
            // empty one.
            if (data.contains("matchups"))
                std::reverse(data["matchups"].begin(), data["matchups"].end());
        });
        if (byRefresh) {
            tapShown("liveRefresh");
        } else {
            _driver->background();
            _driver->foreground();
            finish();
        }
        EXPECT_EQ(views::Pages::pages()->pageNumber(), views::Pages::MESSAGES) << byRefresh;
        EXPECT_TRUE(shows("Foghorn Nine")) << byRefresh << ": " << screen();
        EXPECT_TRUE(shows("Dockside Dingers")) << byRefresh << ": " << screen();
        // This team plays in another matchup, and would show if the detail had kept its position
        // in the reversed list.
        EXPECT_FALSE(shows("Kelp Forest Crew")) << byRefresh << ": " << screen();
    }
}

TEST_F(Live, ANewViewThatFailsIsAskedForAgainAsChosenAndItsDetailKeptCurrent)
{
    // Refuses one refresh, closes the message and drops the requests, so that what follows is what
    // the live view asks by itself.
    const auto refuseTheRefresh = [&] {
        _service.refuse(LIVE, "Live scores are resting.");
        tapShown("liveRefresh");
        tapText("ok");
        received(LIVE);
    };

    tapText("Foghorn Nine");
    refuseTheRefresh();
    const Texts detail = shown();
    // The first poll after the failure must bring new scores into the detail, which still shows
    // the old ones.
    poll();
    EXPECT_EQ(views::Pages::pages()->pageNumber(), views::Pages::MESSAGES);
    EXPECT_NE(shown(), detail) << screen();
    received(LIVE);
    poll();
    auto asked = received(LIVE);
    ASSERT_THAT(asked, SizeIs(1));
    // Once a view has arrived, the next poll asks for the teams of the detail again.
    EXPECT_TRUE(asked[0].data.contains("teamId")) << asked[0].data.dump();

    _driver->key(KeyEvent::BACK);
    finish();
    tapShown("liveFilter");
    tapText("Lineup Period");
    tapText("10 Mon Jun 1");
    tapText("Apply");
    refuseTheRefresh();
    poll();
    asked = received(LIVE);
    ASSERT_THAT(asked, SizeIs(1));
    // A request without a period gives the empty default here, so the check fails with the request
    // printed instead of throwing. The period chosen before the refusal must still be the one
    // asked for.
    EXPECT_EQ(asked[0].data.value("period", ""), "10") << asked[0].data.dump();
    EXPECT_TRUE(shows("Live Scoring 10")) << screen();
}

TEST_F(Live, AfterAPlayersProfileThePollsGoOnAndBothViewsShowTheLatestScores)
{
    for (const bool byKey : {false, true}) {
        // The summary's total before the detail opens, to be compared once the member is back on
        // it.
        const std::string opening = totalOf("Café Curveball");
        tapText("Foghorn Nine");
        ASSERT_TRUE(shows("ACTIVE")) << screen();
        const Texts detail = shown();

        visitProfile(byKey);
        ASSERT_EQ(views::Pages::pages()->pageNumber(), views::Pages::MESSAGES) << byKey;
        // The poll made while the profile showed has changed the detail beneath it.
        EXPECT_NE(shown(), detail) << byKey << ": " << screen();
        received(LIVE);
        poll();
        EXPECT_THAT(received(LIVE), SizeIs(1)) << byKey;

        _driver->key(KeyEvent::BACK);
        finish();
        // The summary was hidden during the polls, yet shows their scores on return and not those
        // it was left with.
        EXPECT_GT(std::stoi(totalOf("Café Curveball")), std::stoi(opening)) << byKey << ": " << screen();
        const std::string shownTotal = totalOf("Café Curveball");
        // One more poll shows that the summary has taken over the refreshing from the detail.
        poll();
        EXPECT_THAT(received(LIVE), SizeIs(1)) << byKey;
        EXPECT_GT(std::stoi(totalOf("Café Curveball")), std::stoi(shownTotal)) << byKey << ": " << screen();
    }
}

TEST_F(Live, AProfileAnsweredAfterTheMemberWentBackToTheSummaryStaysAway)
{
    tapText("Foghorn Nine");
    ASSERT_TRUE(shows("ACTIVE")) << screen();
    const auto player = _driver->findText("Hugo Umbrell");
    ASSERT_TRUE(player);
    const Point centre = drive::Driver::centreOf(player.get());
    _driver->down(centre.x, centre.y);
    _driver->frames(PRESS_FRAMES);
    _driver->up(centre.x, centre.y);
    // Only a few frames pass, enough for the tap to count but with no wait for the reply, before
    // the back key is pressed.
    _driver->frames(PRESS_FRAMES);
    _driver->key(KeyEvent::BACK);  // Before the profile's reply has been heard.
    finish();

    EXPECT_EQ(views::Pages::pages()->pageNumber(), views::Pages::TABS);
    EXPECT_FALSE(shows("Upcoming Events")) << screen();
    EXPECT_TRUE(shows("Café Curveball")) << screen();
    // The dropped profile must not have stopped the polls, so one more is awaited and counted.
    received(LIVE);
    poll();
    EXPECT_THAT(received(LIVE), SizeIs(1));
}

TEST_F(Live, AProfileAnsweredAfterTheMemberOpenedAnotherMatchupStaysAway)
{
    tapText("Foghorn Nine");
    _service.hold("getPlayerProfile");
    tapBeforeTheReply("Hugo Umbrell");
    // The request has to reach the service before the detail is left, or there would be no late
    // reply to hold back.
    _driver->waitUntil([&] { return !_service.messages("getPlayerProfile").empty(); });
    _driver->key(KeyEvent::BACK);
    _driver->frames(PRESS_FRAMES);
    tapBeforeTheReply("Café Curveball");
    // The profile's reply goes out only now, after the tap on the other matchup.
    _service.release();
    finish();

    // The new matchup opens on the same page as the old one, so the page number alone proves
    // little and the texts below tell which one shows.
    EXPECT_EQ(views::Pages::pages()->pageNumber(), views::Pages::MESSAGES);
    EXPECT_FALSE(shows("Upcoming Events")) << screen();
    EXPECT_TRUE(shows("Café Curveball")) << screen();
    EXPECT_FALSE(shows("Foghorn Nine")) << screen();
}

}  // namespace
}  // namespace journeys

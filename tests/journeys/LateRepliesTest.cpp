#include "Journey.h"

#include "platform/text/TextField.h"
#include "views/messages/Thread.h"
#include "views/roster/GridPopUp.h"
#include "zorcomponents/engine/WindowLayer.h"

namespace journeys {
namespace {

using zorcomponents::WindowLayer;

/// Replies that take their time, while the member goes on.
class LateReplies : public LeagueJourney {
protected:
    /// A tap whose reply is not waited for.
    void tapBeforeTheReply(std::string_view text)
    {
        const auto field = _driver->findText(text);
        ASSERT_TRUE(field) << text << " " << screen();
        const Point centre = drive::Driver::centreOf(field.get());
        _driver->down(centre.x, centre.y);
        _driver->frames(6);
        _driver->up(centre.x, centre.y);
        _driver->frames(CLICK_FRAMES);
    }

    /// Once the service has the request of the method, its held reply goes, and the client hears it.
    void releaseWhenAsked(const std::string& method, size_t count = 1)
    {
        waitUntilAsked(method, count);
        _service.release();
    }

    void waitUntilAsked(const std::string& method, size_t count = 1)
    {
        _driver->waitUntil([&] { return _service.messages(method).size() >= count; });
        _driver->frames(2);
    }

    /// Once the service has the request of the method, the back key, and then the reply.
    void backBeforeTheReply(const std::string& method, size_t count = 1)
    {
        waitUntilAsked(method, count);
        _driver->frames(SLIDE_FRAMES);
        _driver->key(KeyEvent::BACK);
        _driver->frames(SLIDE_FRAMES);
        _service.release();
        finish();
    }

    static bool spinning() { return WindowLayer::instance().spinning(); }

    /// Home and then Players are tapped while both reads are held, the home's in the way given; the home's reply goes
    /// once the service has its request, while the pool waits.
    void leaveTheHomeForThePoolBeforeTheirReplies(void (standin::Service::*holdHome)(const std::string&,
                                                                                     standin::Times))
    {
        const size_t homes = _service.messages("getLeagueHomeInfo").size();
        (_service.*holdHome)("getLeagueHomeInfo", standin::Times::Once);
        _service.hold("getPlayerStats");
        tapBeforeTheReply("Home");
        _driver->wait(300);
        tapBeforeTheReply("Players");
        releaseWhenAsked("getLeagueHomeInfo", homes + 1);
    }

    /// Enough for a row's click to be told from a press, and for a page's slide.
    static constexpr int CLICK_FRAMES = 12;
    static constexpr int SLIDE_FRAMES = 10;
    /// A little longer than a toast shows.
    static constexpr double TOAST_MILLISECONDS = 700;
};

TEST_F(LateReplies, TheSpinnerTurnsForAsLongAsTheScreenOnShowWaits)
{
    leaveTheHomeForThePoolBeforeTheirReplies(&standin::Service::hold);

    // The league home's reply comes when the pool is on show, which waits for its own.
    waitUntilAsked("getPlayerStats");
    EXPECT_TRUE(spinning()) << screen();

    releaseWhenAsked("getPlayerStats");
    finish();
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(shows("Players")) << screen();
}

TEST_F(LateReplies, AFailureOfTheScreenLeftLeavesTheSpinnerTurningForTheScreenOnShow)
{
    leaveTheHomeForThePoolBeforeTheirReplies(&standin::Service::holdThenCut);

    // The league home's read fails while the pool, on show, waits for its own: the failure is told, and the pool
    // still waits, with the message open and after it closes.
    waitUntilAsked("getPlayerStats");
    _driver->frames(SLIDE_FRAMES);
    EXPECT_TRUE(WindowLayer::instance().dimmed()) << screen();
    EXPECT_TRUE(spinning()) << screen();
    tapBeforeTheReply("ok");
    EXPECT_TRUE(spinning()) << screen();

    releaseWhenAsked("getPlayerStats");
    finish();
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(shows("Players")) << screen();
}

TEST_F(LateReplies, ThePastSeasonsLeftByTheBackKeyDoNotOpenWhenTheirReplyComes)
{
    tapTab("Leagues");
    _service.hold("getAllMyLeagues");
    tapBeforeTheReply("League History");
    backBeforeTheReply("getAllMyLeagues");
    EXPECT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN);
    EXPECT_NE(Shell::mode(), Shell::LEAGUE_HISTORY_MODE);
    EXPECT_FALSE(spinning());
}

TEST_F(LateReplies, AThreadLeftByTheBackKeyDoesNotOpenOverThePicker)
{
    _service.hold("getLeagueForumMsgs");
    tapBeforeTheReply("Trade deadline");
    backBeforeTheReply("getLeagueForumMsgs");
    EXPECT_TRUE(Pages::showing(Pages::TABS, Pages::LEAGUE_LIST));
    EXPECT_FALSE(views::Thread::isThread());
    EXPECT_TRUE(shows("Ironwood Dynasty")) << screen();
}

TEST_F(LateReplies, AThreadLeftByTheBackKeyDoesNotComeBackWithTheReadingAfterAReply)
{
    tapTopmost("Trade deadline");
    tapText("Same here.");
    tapText("Reply");
    typeInto("threadText", "Count me in");
    _service.hold("postLeagueForumMsg");
    tapBeforeTheReply("Post");
    backBeforeTheReply("postLeagueForumMsg");
    EXPECT_THAT(received("postLeagueForumMsg"), SizeIs(1));
    EXPECT_TRUE(Pages::showing(Pages::TABS, Pages::DATA_SCREEN));
    EXPECT_FALSE(views::Thread::isThread());

    // The thread opens again as ever, with the reply in it.
    tapTopmost("Trade deadline");
    EXPECT_TRUE(views::Thread::isThread());
}

TEST_F(LateReplies, AThreadTappedWhileAnotherLoadsIsTheOnlyOneThatOpens)
{
    _driver->drag({180, 500}, {180, 300}, 30);
    finish();
    _service.hold("getLeagueForumMsgs");
    tapBeforeTheReply("Trade deadline");
    waitUntilAsked("getLeagueForumMsgs");
    _service.refuse("getLeagueForumMsgs", "That thread has been removed.");
    tapBeforeTheReply("Draft night");
    _service.release();
    finish();

    // The thread first tapped would take the replies and page turns meant for the other.
    EXPECT_TRUE(shows("That thread has been removed.")) << screen();
    EXPECT_FALSE(views::Thread::isThread()) << screen();
    EXPECT_FALSE(shows("Trade deadline (1/2)"));
}

TEST_F(LateReplies, OnlyTheProfileAskedForLastComesUp)
{
    tapTab("Team");
    _service.hold("getPlayerProfile");
    tapText("Hugo Umbrell");
    tapBeforeTheReply("Show Profile");
    waitUntilAsked("getPlayerProfile");
    _service.refuse("getPlayerProfile", "No profile for this player yet.");
    _driver->wait(TOAST_MILLISECONDS);
    tapBeforeTheReply("Otis Greaver");
    tapBeforeTheReply("Show Profile");
    _service.release();
    finish();

    EXPECT_TRUE(shows("No profile for this player yet.")) << screen();
    EXPECT_FALSE(shows("Upcoming Events")) << screen();
    EXPECT_TRUE(Pages::showing(Pages::TABS, Pages::DATA_SCREEN));
}

/// A change whose reply comes with the rows of its screen read again, and the pop-up of a row opened meanwhile.
struct RowUnderAChange {
    const char* change;
    const char* player;  ///< Whose pop-up opens while the change travels.
    const char* action;  ///< One of its actions, which would act for that player.
};

class RowPopUpUnderAChange : public LateReplies, public ::testing::WithParamInterface<RowUnderAChange> {
protected:
    static constexpr auto LINE_UP = "confirmOrExecuteTeamRosterChanges";
    static constexpr auto CLAIM = "createClaimDrop";
    static constexpr auto CANCELS = "changePendingClaimDetails";

    /// Sends the change, and holds its reply.
    void sendHeld(const std::string& method)
    {
        if (method == LINE_UP) {
            // The service refuses the moves, and the roster read again puts back the line-up that they changed.
            tapTab("Team");
            tapText("Hugo Umbrell");
            tapText("Move Player");
            tapText("Silas Inglewick");
            _service.refuse(method, "No moves while the games are on.");
        } else if (method == CLAIM) {
            // The player claimed leaves the pool, and those below him move up a row.
            tapTab("Players");
            tapText("Silas Rookwell");
            tapText("Claim");
        } else {
            // The claim cancelled leaves the pending claims, and those below it move up a row.
            tapTab("Leagues");
            tapText("Ironwood Dynasty");
            tapTab("Trans");
            tapText("Pending Claims");
            tapRowButton("Emmett Galvane");
            tapText("Delete");
        }
        _service.hold(method);
        tapBeforeTheReply("Apply");
        waitUntilAsked(method);
        _driver->frames(SLIDE_FRAMES);
    }
};

/// The pop-up takes its player from the row that stands where it was tapped. Once the rows beneath it have been read
/// again another player may stand there, so it goes with the rows that it was opened over.
TEST_P(RowPopUpUnderAChange, ClosesWhenTheRowsBeneathAreReadAgain)
{
    const RowUnderAChange& c = GetParam();
    sendHeld(c.change);
    if (c.change == std::string_view(CANCELS))
        tapRowButtonBeforeTheReply(c.player);
    else
        tapBeforeTheReply(c.player);
    ASSERT_TRUE(shows(c.action)) << screen();

    _service.release();
    finish();
    EXPECT_FALSE(views::GridPopUp::isOpen());
    EXPECT_FALSE(shows(c.action)) << screen();
}

INSTANTIATE_TEST_SUITE_P(Rows, RowPopUpUnderAChange,
                         ::testing::Values(RowUnderAChange{"confirmOrExecuteTeamRosterChanges", "Hugo Umbrell",
                                                           "Drop Player"},
                                           RowUnderAChange{"createClaimDrop", "Vince Yelverton", "Claim"},
                                           RowUnderAChange{"changePendingClaimDetails", "Tobias Greaver", "Delete"}));

/// A page asked for, and the member goes elsewhere and comes back before its reply.
struct LeftAndBack {
    const char* tab;       ///< Where the ask is made from, the league's home if none.
    const char* row;       ///< Tapped first, if any.
    const char* ask;       ///< Opens the page once its reply comes.
    const char* method;    ///< Of the ask.
    const char* away;      ///< Taken while the reply is held: a tab or a row, the filter button, or the back key.
    const char* back;      ///< And the way back, the same.
    const char* pageText;  ///< Shown only by the page; none where its mode tells it.
};

class LateAfterLeavingAndComingBack : public LateReplies, public ::testing::WithParamInterface<LeftAndBack> {
protected:
    static constexpr auto FILTER_BUTTON = "settings";
    static constexpr auto BACK_KEY = "";

    void take(std::string_view way)
    {
        if (way == BACK_KEY) {
            _driver->key(KeyEvent::BACK);
            _driver->frames(SLIDE_FRAMES);
        } else if (way == FILTER_BUTTON) {
            tapShownBeforeTheReply(way);
            _driver->frames(SLIDE_FRAMES);
        } else {
            tapTabBeforeTheReply(way);
        }
    }
};

/// Coming back is not staying: the page would open over what shows now, which may not be what it was asked from.
TEST_P(LateAfterLeavingAndComingBack, DoesNotOpen)
{
    const LeftAndBack& c = GetParam();
    if (*c.tab)
        tapTab(c.tab);
    if (*c.row)
        tapText(c.row);
    _service.hold(c.method);
    tapBeforeTheReply(c.ask);
    waitUntilAsked(c.method);
    _driver->frames(SLIDE_FRAMES);
    const int page = Pages::pages()->pageToCome();
    const int tabPage = Pages::tabpages()->pageToCome();

    take(c.away);
    take(c.back);
    ASSERT_EQ(Pages::pages()->pageToCome(), page) << screen();
    ASSERT_EQ(Pages::tabpages()->pageToCome(), tabPage) << screen();
    _service.release();
    finish();

    if (*c.pageText) {
        EXPECT_FALSE(shows(c.pageText)) << screen();
    }
    EXPECT_NE(Shell::mode(), Shell::LEAGUE_HISTORY_MODE);
    EXPECT_EQ(Pages::pages()->pageNumber(), page) << screen();
    EXPECT_EQ(Pages::tabpages()->pageNumber(), tabPage) << screen();
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LateAfterLeavingAndComingBack,
    ::testing::Values(
        LeftAndBack{"Players", "Silas Rookwell", "Claim", "getClaimDropConfirmInfo", "settings", "", "Claim:"},
        LeftAndBack{"Leagues", "", "League History", "getAllMyLeagues", "Report", "", ""},
        LeftAndBack{"", "", "Trade deadline", "getLeagueForumMsgs", "Team", "Home", "Trade deadline (1/2)"},
        LeftAndBack{"Players", "Silas Rookwell", "Show Profile", "getPlayerProfile", "settings", "", "Upcoming Events"},
        LeftAndBack{"Scoring", "Foghorn Nine", "Hugo Umbrell", "getPlayerProfile", "", "Foghorn Nine",
                    "Upcoming Events"}));

}  // namespace
}  // namespace journeys

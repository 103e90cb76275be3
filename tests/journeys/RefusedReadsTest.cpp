#include "Journey.h"

#include "model/transport/ServerRequest.h"
#include "views/data/DataGrids.h"

namespace journeys {
namespace {

/// From the middle of the grids to a page button.
constexpr double PAGE_BUTTON_OFFSET = 40;

class RefusedReads : public LeagueJourney {
protected:
    /// Taps the button that asks for the next page, and gives the page number that went out with it.
    std::string pageDown(const std::string& method)
    {
        // The tap point comes from the grids' own size and is then turned into stage coordinates:
        // an area 300 wide and 400 high gives the local point (150, 240), 40 below the middle.
        const auto grids = views::DataGrids::dataGrids();
        const auto& area = grids->attributes();
        tap(grids->localToGlobal({area.width / 2, area.height / 2 + PAGE_BUTTON_OFFSET}));
        const auto asked = received(method);
        // Without a request there is no last element to read. The empty text then fails the
        // caller's comparison with "2", where back() on an empty list would be undefined.
        if (asked.empty())
            return "";
        // The page may go out as a string or as a number. A string is taken without its quotes and
        // a number is dumped, so both forms of 2 compare equal to "2"; a missing pageNumber
        // becomes null and gives the text "null".
        const standin::Json page = asked.back().data.value("pageNumber", standin::Json());
        return page.is_string() ? page.get<std::string>() : page.dump();
    }
};

struct PagedList {
    // Ends the name of the generated test, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    const char* method;
    const char* tab;
    /// The item of the tab's menu, if it has one.
    const char* item;
    /// A text of the first page's rows.
    const char* row;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in its messages
// instead of the bytes of the struct.
void PrintTo(const PagedList& list, std::ostream* out)
{
    *out << list.name;
}

class RefusedPage : public RefusedReads, public ::testing::WithParamInterface<PagedList> {};

TEST_P(RefusedPage, LeavesThePageShownWithItsNumberAndTheNextPageIsTheOneAfterIt)
{
    const PagedList& list = GetParam();
    // Every reply claims three pages, whatever the list holds.
    _service.edit(
        list.method, [](standin::Json& data) { data["paginatedResultSet"]["totalNumPages"] = 3; },
        standin::Times::Always);
    // The edit above must be in place before the list is opened, since the first page's reply
    // already has to say three pages for "page 1/3" to show.
    tapTab(list.tab);
    if (list.item)
        tapText(list.item);
    ASSERT_TRUE(shows("page 1/3")) << screen();
    ASSERT_TRUE(shows(list.row)) << screen();

    // Set up with the first page on screen, so that the refusal falls on the request for page 2.
    // It is spent on that one request: the second tap below is answered.
    _service.refuse(list.method, "The list is being counted.");
    EXPECT_EQ(pageDown(list.method), "2");
    tapText("ok");
    EXPECT_TRUE(shows("page 1/3")) << screen();
    EXPECT_TRUE(shows(list.row)) << screen();

    // Had the refused request moved the client's page number on, this tap would ask for "3" and
    // skip a page.
    EXPECT_EQ(pageDown(list.method), "2");
    EXPECT_TRUE(shows("page 2/3")) << screen();
}

INSTANTIATE_TEST_SUITE_P(Lists, RefusedPage,
                         ::testing::Values(PagedList{"PlayerPool", "getPlayerStats", "Players", nullptr,
                                                     "Silas Rookwell"},
                                           PagedList{"TransactionHistory", "getTransactionHistory", "Trans",
                                                     "Transaction History", "claimed"}),
                         [](const ::testing::TestParamInfo<PagedList>& info) { return std::string(info.param.name); });

constexpr auto REFUSAL = "The list is being counted.";

/// A change that the service makes, and the read that goes with it or after it, which the service refuses.
struct MadeThenRefused {
    const char* name;
    // Service method of the read that is made to fail once prepare has run.
    const char* read;
    /// Everything the member does up to the tap that sends the change, and that tap.
    void (*prepare)(Journey&);
    // Text of the tap that sends the change. It is kept apart from prepare because the failure has
    // to be arranged between the two.
    const char* send;
    /// What the service says of the change, or the client when the refused read would have shown it.
    const char* outcome;
};

void PrintTo(const MadeThenRefused& c, std::ostream* out)
{
    *out << c.name;
}

// Runs each row of the table against a client of its own. The steps inherited from Journey are
// protected, so thin public forwarders let the table's lambdas, which capture nothing and are no
// members, use them.
class ChangeMade : public Journey, public ::testing::WithParamInterface<MadeThenRefused> {
public:
    // For the table, which cannot reach the protected steps.
    void open(const char* league) { openLeague(standin::account::DEMO, league); }
    void text(std::string_view shown) { tapText(shown); }
    void tab(std::string_view label) { tapTab(label); }
    void topmost(std::string_view shown) { tapTopmost(shown); }
    void type(const char* field, std::string_view text) { typeInto(field, text); }
    void rowButton(std::string_view shown) { tapRowButton(shown); }
    // Asks the service directly, not through the screen, for the name in the first cell of the
    // first pending claim. At least one claim must be pending, since the path into the reply is
    // not checked.
    std::string firstPendingClaim()
    {
        const auto reply = _service.call(standin::account::DEMO, standin::FOOTBALL_LEAGUE, "getPendingTransactions",
                                         {{"txType", "CLAIM"}});
        return reply["tables"][0]["rows"][0]["cols"][0]["name"].get<std::string>();
    }
};

// The table's struct is declared before ChangeMade, so prepare takes the base class. The unchecked
// cast back holds because both tests pass *this, which is a ChangeMade.
ChangeMade& as(Journey& journey)
{
    return static_cast<ChangeMade&>(journey);
}

TEST_P(ChangeMade, IsToldBesideTheRefusalOfTheReadThatFollowsIt)
{
    const MadeThenRefused& c = GetParam();
    c.prepare(*this);
    // Comes after prepare, which may use the same method itself: in the ClaimsCancelled row,
    // firstPendingClaim calls getPendingTransactions.
    _service.refuse(c.read, REFUSAL);
    tapText(c.send);

    EXPECT_TRUE(shows(c.outcome)) << screen();
    EXPECT_TRUE(shows(REFUSAL)) << screen();
    tapText("ok");
    // The single tap on "ok" has to clear the outcome along with the refusal, so no second message
    // may be left waiting.
    EXPECT_FALSE(shows(c.outcome)) << screen();
}

/// The read may go in one batch with the change: the change's part is told all the same.
TEST_P(ChangeMade, IsToldBesideTheFailureOfTheReadThatFollowsItWhenTheReplyLacksThatRead)
{
    const MadeThenRefused& c = GetParam();
    c.prepare(*this);
    // Here the service does not refuse the read: its answer is missing from the reply, so the
    // client has to notice that itself and supply its own NO_ANSWER text.
    _service.leaveOut(c.read);
    tapText(c.send);

    EXPECT_TRUE(shows(c.outcome)) << screen();
    EXPECT_TRUE(shows(model::ServerRequest::NO_ANSWER)) << screen();
    tapText("ok");
    EXPECT_FALSE(shows(c.outcome)) << screen();
}

// In each row prepare stops just short of the sending tap, and the read named is the one that
// would refresh the screen after the change. A new row needs a league whose data holds the texts
// it taps.
INSTANTIATE_TEST_SUITE_P(Changes, ChangeMade,
                         ::testing::Values(MadeThenRefused{"Claim", "getPlayerStats",
                                                           [](Journey& j) {
                                                               as(j).open("Harbour Lights League");
                                                               as(j).tab("Players");
                                                               as(j).text("Silas Rookwell");
                                                               as(j).text("Claim");
                                                           },
                                                           "Apply", "Silas Rookwell was claimed."},
                                           MadeThenRefused{"TradeRejected", "getPendingTransactions",
                                                           [](Journey& j) {
                                                               as(j).open("Harbour Lights League");
                                                               as(j).tab("Trans");
                                                               as(j).text("Pending Trades");
                                                               as(j).text("Jonas Quarrie");
                                                           },
                                                           "Reject", "The trade has been rejected."},
                                           MadeThenRefused{"LineUp", "getTeamRosterInfo",
                                                           [](Journey& j) {
                                                               as(j).open("Harbour Lights League");
                                                               as(j).tab("Team");
                                                               as(j).text("Hugo Umbrell");
                                                               as(j).text("Move Player");
                                                               as(j).text("Silas Inglewick");
                                                           },
                                                           "Apply", "Move Completed"},
                                           MadeThenRefused{"ForumReply", "getLeagueForumMsgs",
                                                           [](Journey& j) {
                                                               as(j).open("Harbour Lights League");
                                                               as(j).topmost("Trade deadline");
                                                               as(j).text("Same here.");
                                                               as(j).text("Reply");
                                                               as(j).type("threadText", "Count me in");
                                                           },
                                                           "Post", "Your post is on the forum."},
                                           MadeThenRefused{"NewThread", "getLeagueHomeInfo",
                                                           [](Journey& j) {
                                                               as(j).open("Harbour Lights League");
                                                               as(j).text("Start a new thread");
                                                               as(j).type("threadTitle", "Draft day");
                                                               as(j).type("threadText", "Who is in?");
                                                           },
                                                           "Post", "Your post is on the forum."},
                                           MadeThenRefused{"ClaimsCancelled", "getPendingTransactions",
                                                           [](Journey& j) {
                                                               as(j).open("Ironwood Dynasty");
                                                               as(j).tab("Trans");
                                                               as(j).text("Pending Claims");
                                                               // The name is read from standin::FOOTBALL_LEAGUE, so
                                                               // it finds a row only while that is the league
                                                               // opened above.
                                                               as(j).rowButton(as(j).firstPendingClaim());
                                                               as(j).text("Delete");
                                                           },
                                                           "Apply", "The claims marked were cancelled."}),
                         [](const ::testing::TestParamInfo<MadeThenRefused>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace journeys

#include "Journey.h"

#include "korbalt/UITextView.h"
#include "model/transport/ServerRequest.h"
#include "zorcomponents/controls/UIInput.h"
#include "zorcomponents/engine/WindowLayer.h"

#include <functional>

namespace journeys {
namespace {

using zorcomponents::WindowLayer;

constexpr auto FEEDBACK = "sendFeedback";
constexpr auto CHAT = "postLeagueChatMsg";
constexpr auto POST = "postLeagueForumMsg";
constexpr auto CLAIM = "createClaimDrop";
constexpr auto LINE_UP = "confirmOrExecuteTeamRosterChanges";
constexpr auto TRADE = "acceptTrade";

constexpr auto NOT_CONFIRMED = "did not confirm";

/// What a gateway sends in place of the service's reply.
const standin::HttpResponse GATEWAY_PAGE{.status = 502, .body = "<html><body>Bad gateway</body></html>"};

class Writes : public LeagueJourney {
protected:
    /// Sends a change of that method from the league home as a member would.
    void sendChange(const std::string& method)
    {
        const std::map<std::string, std::function<void()>> changes = {
            {FEEDBACK,
             [&] {
                 tapTab("Report");
                 typeInto("threadText", "It froze");
                 tapText("Send");
             }},
            {CHAT,
             [&] {
                 tapTab("Chat");
                 typeInto("threadText", "Anyone there?");
                 _driver->key(KeyEvent::ENTER);
             }},
            {POST,
             [&] {
                 tapText("Start a new thread");
                 typeInto("threadTitle", "Draft day");
                 typeInto("threadText", "Who is in?");
                 tapText("Post");
             }},
            {CLAIM,
             [&] {
                 tapTab("Players");
                 tapText("Silas Rookwell");
                 tapText("Claim");
                 tapText("Apply");
             }},
            {LINE_UP,
             [&] {
                 tapTab("Team");
                 tapText("Hugo Umbrell");
                 tapText("Move Player");
                 tapText("Silas Inglewick");
                 tapText("Apply");
             }},
            {TRADE,
             [&] {
                 tapTab("Trans");
                 tapText("Pending Trades");
                 tapText("Jonas Quarrie");
                 tapText("Accept");
             }},
        };
        changes.at(method)();
        finish();
    }

    /// Whatever message stands open closes, and nothing is left dimmed or turning.
    void closeMessage()
    {
        tapText("ok");
        EXPECT_FALSE(WindowLayer::instance().dimmed()) << screen();
        EXPECT_FALSE(WindowLayer::instance().spinning());
    }

    std::string message() const { return _driver->find<korbalt::UITextView>("threadText")->text(); }
    std::string title() const { return _driver->find<zorcomponents::UIInput>("threadTitle")->text(); }
};

/// What becomes of the reply to a change that the service carried out, or of the change itself.
enum class Fault { EMPTY, CUT_IN_BODY, TOO_LARGE, GZIP, BLANK, PAGE_200, PAGE_500, WITHOUT_ITS_PART, NEVER_SENT };

struct Unconfirmed {
    const char* method;
    Fault fault;
};

std::string nameOf(const ::testing::TestParamInfo<Unconfirmed>& info)
{
    static const char* const faults[] = {"Empty",   "CutInBody", "TooLarge",       "Gzip",     "Blank",
                                         "Page200", "Page500",   "WithoutItsPart", "NeverSent"};
    return std::string(info.param.method) + "_" + faults[static_cast<int>(info.param.fault)];
}

void PrintTo(const Unconfirmed& c, std::ostream* out)
{
    *out << c.method << " " << static_cast<int>(c.fault);
}

class UnconfirmedChange : public Writes, public ::testing::WithParamInterface<Unconfirmed> {
protected:
    void spoil(const Unconfirmed& c)
    {
        const auto instead = [&](standin::HttpResponse response) { _service.answerInstead(c.method, response); };
        const std::string page = "<html><body><h1>Service unavailable</h1></body></html>";
        constexpr std::size_t BEYOND_THE_LIMIT = (16 << 20) + 1;
        switch (c.fault) {
        case Fault::EMPTY:
            return _service.answerEmpty(c.method);
        case Fault::CUT_IN_BODY:
            return instead({.body = R"({"responses":[{"msgId":"0","data":{"responseMsg":"Done and )"
                                    R"(dusted, all of it"}}]})",
                            .delivery = standin::Delivery::CutInBody});
        case Fault::TOO_LARGE:
            return instead({.body = std::string(BEYOND_THE_LIMIT, ' ')});
        case Fault::GZIP:
            return instead(
                {.headers = {{"Content-Encoding", "gzip"}}, .body = std::string("\x1f\x8b\x08\0\0\0\0\0", 8)});
        case Fault::BLANK:
            return instead({.body = " \r\n "});
        case Fault::PAGE_200:
            return instead({.headers = {{"Content-Type", "text/html"}}, .body = page});
        case Fault::PAGE_500:
            return instead({.status = 500, .headers = {{"Content-Type", "text/html"}}, .body = page});
        case Fault::WITHOUT_ITS_PART:
            // The change goes first in its batch.
            return _service.editEnvelope(c.method, [](standin::Json& reply) { reply["responses"].erase(0); });
        case Fault::NEVER_SENT:
            // Nothing listens there, so no connection opens.
            return model::ServerRequest::serverDomain("localhost:1");
        }
    }
};

TEST_P(UnconfirmedChange, GoesOutOnceAndTheMemberIsToldToLookBeforeTryingAgain)
{
    const Unconfirmed& c = GetParam();
    spoil(c);
    sendChange(c.method);
    _driver->wait(60000);
    finish();

    if (c.fault == Fault::NEVER_SENT) {
        EXPECT_THAT(received(c.method), IsEmpty());
        EXPECT_TRUE(shows("cannot connect")) << screen();
    } else {
        EXPECT_THAT(received(c.method), SizeIs(1));
        EXPECT_TRUE(shows(NOT_CONFIRMED)) << screen();
    }
    closeMessage();
}

std::vector<Unconfirmed> unconfirmedChanges()
{
    std::vector<Unconfirmed> all;
    for (const char* method : {FEEDBACK, CHAT, POST, CLAIM, LINE_UP, TRADE}) {
        all.push_back({method, Fault::EMPTY});
        all.push_back({method, Fault::WITHOUT_ITS_PART});
    }
    const Unconfirmed others[] = {
        {CLAIM, Fault::CUT_IN_BODY},   {CHAT, Fault::CUT_IN_BODY}, {LINE_UP, Fault::TOO_LARGE},
        {POST, Fault::GZIP},           {TRADE, Fault::BLANK},      {FEEDBACK, Fault::BLANK},
        {CHAT, Fault::PAGE_200},       {CLAIM, Fault::PAGE_500},   {TRADE, Fault::PAGE_500},
        {FEEDBACK, Fault::NEVER_SENT},
    };
    all.insert(all.end(), std::begin(others), std::end(others));
    return all;
}

INSTANTIATE_TEST_SUITE_P(Changes, UnconfirmedChange, ::testing::ValuesIn(unconfirmedChanges()), nameOf);

TEST_F(Writes, AChangeLeftUnconfirmedStaysToldWhenAReadAfterItCannotConnect)
{
    // The claim's reply is lost only once the member has gone on to the league list, whose read is lost too.
    _service.holdThenCut(CLAIM);
    _service.cut("getLeagues");
    tapTab("Players");
    tapText("Silas Rookwell");
    tapText("Claim");
    tapBeforeTheReply("Apply");
    _driver->waitUntil([&] { return !_service.messages(CLAIM).empty(); });
    tapBeforeTheReply("Leagues");
    _service.release();
    finish();

    EXPECT_TRUE(shows(NOT_CONFIRMED)) << screen();
    EXPECT_TRUE(shows("cannot connect")) << screen();
    closeMessage();
    EXPECT_THAT(received(CLAIM), SizeIs(1));
}

TEST_F(Writes, AConfirmedTradeAnswerStaysToldWhenAReadAfterItCannotConnect)
{
    // The member goes on to the league list before the answer's reply comes, and the list's read is lost.
    _service.hold(TRADE);
    _service.cut("getLeagues");
    tapTab("Trans");
    tapText("Pending Trades");
    tapText("Jonas Quarrie");
    tapBeforeTheReply("Accept");
    _driver->waitUntil([&] { return !_service.messages(TRADE).empty(); });
    tapBeforeTheReply("Leagues");
    _service.release();
    finish();

    EXPECT_TRUE(shows("accepted")) << screen();
    EXPECT_TRUE(shows("cannot connect")) << screen();
}

TEST_F(Writes, AReadAnsweredEmptyIsAskedForAgain)
{
    _service.answerEmpty("getTeamRosterInfo");
    tapTab("Team");
    EXPECT_THAT(received("getTeamRosterInfo"), SizeIs(2));
    EXPECT_TRUE(shows("Dario Ibarrondo")) << screen();
    EXPECT_FALSE(shows(NOT_CONFIRMED));
}

TEST_F(Writes, UnconfirmedChatLinesStayInTheFieldInTheOrderTypedAndAConfirmedOneDoesNot)
{
    // The second line is typed before the first is answered, and neither is posted.
    _service.replace(CHAT, GATEWAY_PAGE, standin::Times::Always);
    _service.hold(CHAT);
    tapTab("Chat");
    typeInto("threadText", "Anyone there?");
    _driver->key(KeyEvent::ENTER);
    _driver->waitUntil([&] { return !_service.messages(CHAT).empty(); });
    _driver->type("Hello?");
    _driver->key(KeyEvent::ENTER);
    _service.release();
    finish();
    closeMessage();
    EXPECT_THAT(received(CHAT), SizeIs(2));
    EXPECT_EQ(message(), "Anyone there? Hello?");

    _service.clearOverrides();
    _driver->tap(_driver->find("threadText").get());
    _driver->key(KeyEvent::ENTER);
    finish();
    EXPECT_THAT(received(CHAT), SizeIs(1));
    EXPECT_EQ(message(), "");
    EXPECT_THAT(shown(), HasTextWith("Anyone there? Hello?")) << screen();
}

TEST_F(Writes, AChatLineThatFailedIsInTheFocusedFieldOnceItsMessageIsClosed)
{
    const std::vector<std::function<void()>> failures = {
        [&] { _service.refuse(CHAT, "The chat is closed for the night"); },
        [&] { _service.replace(CHAT, GATEWAY_PAGE); },
    };
    tapTab("Chat");
    for (const auto& fail : failures) {
        fail();
        typeInto("threadText", "Anyone there?");
        _driver->key(KeyEvent::ENTER);
        finish();
        closeMessage();
        EXPECT_EQ(message(), "Anyone there?");

        // Enter alone sends it again.
        _driver->key(KeyEvent::ENTER);
        finish();
        const auto posts = received(CHAT);
        ASSERT_THAT(posts, SizeIs(2)) << screen();
        EXPECT_EQ(posts.back().data.value("text", ""), "Anyone there?");
        EXPECT_EQ(message(), "");
    }
}

TEST_F(Writes, EnterInAnEmptyChatFieldPostsNothing)
{
    tapTab("Chat");
    for (const std::string_view typed : {"", "   "}) {
        typeInto("threadText", typed);
        _driver->key(KeyEvent::ENTER);
        finish();
        EXPECT_THAT(received(CHAT), IsEmpty()) << "\"" << typed << "\"";
        EXPECT_EQ(message(), "");
    }
}

/// The service says that it did not post the line: the line is back in the field with its answer, and what the member
/// has typed since stays in front, where the member goes on typing.
TEST_F(Writes, ARefusedChatLineIsBackAtOnceBehindWhatWasTypedSince)
{
    tapTab("Chat");
    _service.refuse(CHAT, "The chat is closed for the night");
    typeInto("threadText", "Anyone there?");
    _driver->key(KeyEvent::ENTER);
    _driver->settle();
    EXPECT_TRUE(shows("The chat is closed for the night")) << screen();
    EXPECT_EQ(message(), "Anyone there?");
    closeMessage();

    // Sent again, and refused while the member types the next line: the answer is heard once the typing lets the
    // program look.
    _service.refuse(CHAT, "The chat is closed for the night");
    _driver->key(KeyEvent::ENTER);
    _driver->type("Hello?");
    _driver->settle();
    EXPECT_THAT(received(CHAT), SizeIs(2));
    EXPECT_EQ(message(), "Hello? Anyone there?");
    closeMessage();
    _driver->type(" Hi");
    EXPECT_EQ(message(), "Hello? Hi Anyone there?");
}

/// A post that was made, though its reply was lost or lacked its part.
struct MadeUnsaid {
    const char* name;
    /// A chat line, a new thread or a reply.
    std::string_view page;
    Fault fault;
};

void PrintTo(const MadeUnsaid& c, std::ostream* out)
{
    *out << c.name;
}

class MadePost : public Writes, public ::testing::WithParamInterface<MadeUnsaid> {};

TEST_P(MadePost, IsNotOfferedAgainOnceAReloadShowsIt)
{
    const MadeUnsaid& c = GetParam();
    const auto unsay = [&] {
        if (c.fault == Fault::EMPTY)
            _service.answerEmpty(POST);
        else
            _service.editEnvelope(POST, [](standin::Json& reply) { reply["responses"].erase(0); });
    };

    if (c.page == "chat") {
        _service.clearOverrides();
        if (c.fault == Fault::EMPTY)
            _service.answerEmpty(CHAT);
        else
            _service.editEnvelope(CHAT, [](standin::Json& reply) { reply["responses"].erase(0); });
        sendChange(CHAT);
        closeMessage();
        // The next poll reads the line.
        _driver->wait(4000);
        finish();
        EXPECT_EQ(message(), "") << screen();
        // In the log, once.
        const std::string all = screen();
        EXPECT_NE(all.find("Anyone there?"), std::string::npos) << all;
        EXPECT_EQ(all.find("Anyone there?"), all.rfind("Anyone there?")) << all;
    } else if (c.page == "thread") {
        unsay();
        sendChange(POST);
        closeMessage();
        tapShown("refreshGrid");
        tapText("Start a new thread");
        EXPECT_EQ(title(), "");
        EXPECT_EQ(message(), "");
    } else {
        tapTopmost("Trade deadline");
        tapText("Same here.");
        tapText("Reply");
        unsay();
        typeInto("threadText", "Count me in");
        tapText("Post");
        closeMessage();
        // The thread is read again when it opens.
        _driver->key(KeyEvent::BACK);
        finish();
        tapTopmost("Trade deadline");
        tapText("Count me in");
        tapText("Reply");
        EXPECT_EQ(message(), "");
    }
    EXPECT_THAT(received(c.page == "chat" ? CHAT : POST), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Posts, MadePost,
                         ::testing::Values(MadeUnsaid{"ChatLineLost", "chat", Fault::EMPTY},
                                           MadeUnsaid{"ChatLineWithoutItsPart", "chat", Fault::WITHOUT_ITS_PART},
                                           MadeUnsaid{"ThreadLost", "thread", Fault::EMPTY},
                                           MadeUnsaid{"ThreadWithoutItsPart", "thread", Fault::WITHOUT_ITS_PART},
                                           MadeUnsaid{"ReplyLost", "reply", Fault::EMPTY},
                                           MadeUnsaid{"ReplyWithoutItsPart", "reply", Fault::WITHOUT_ITS_PART}),
                         [](const ::testing::TestParamInfo<MadeUnsaid>& info) { return std::string(info.param.name); });

/// The post was made, but the reply to it and to the read that came with it was lost: the page that the member is sent
/// back to is read again, shows the post and offers its text no more.
class LostPost : public Writes, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(LostPost, LeavesTheMemberOnAPageReadAgainThatShowsIt)
{
    const bool reply = GetParam() == "reply";
    if (reply) {
        tapTopmost("Trade deadline");
        tapText("Same here.");
        tapText("Reply");
    }
    _service.cut(POST);
    forgetTraffic();
    if (reply) {
        typeInto("threadText", "Count me in");
        tapText("Post");
        finish();
    } else {
        sendChange(POST);
    }
    EXPECT_TRUE(shows(NOT_CONFIRMED)) << screen();
    closeMessage();

    EXPECT_THAT(received(POST), SizeIs(1));
    EXPECT_THAT(received(reply ? "getLeagueForumMsgs" : "getLeagueHomeInfo"), SizeIs(2));
    EXPECT_TRUE(shows(reply ? "Count me in" : "Draft day")) << screen();
    if (reply) {
        tapText("Count me in");
        tapText("Reply");
    } else {
        tapText("Start a new thread");
        EXPECT_EQ(title(), "");
    }
    EXPECT_EQ(message(), "");
}

INSTANTIATE_TEST_SUITE_P(Posts, LostPost, ::testing::Values("reply", "thread"),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             return std::string(info.param);
                         });

TEST_F(Writes, AnUnconfirmedForumPostIsThereWhenThePageOpensAgain)
{
    _service.replace(POST, GATEWAY_PAGE);
    sendChange(POST);
    closeMessage();

    tapText("Start a new thread");
    EXPECT_EQ(title(), "Draft day");
    EXPECT_EQ(message(), "Who is in?");
    tapText("Post");
    EXPECT_THAT(received(POST), SizeIs(2));

    // Once confirmed, the page opens empty.
    tapText("Start a new thread");
    EXPECT_EQ(message(), "");
}

TEST_F(Writes, UnconfirmedTextsOfDifferentPagesEachWaitForTheirOwn)
{
    _service.replace(POST, GATEWAY_PAGE);
    sendChange(POST);
    closeMessage();
    _service.answerEmpty(FEEDBACK);
    sendChange(FEEDBACK);
    closeMessage();

    tapTab("Report");
    EXPECT_EQ(message(), "It froze");
    _driver->key(KeyEvent::BACK);
    finish();
    tapTab("Home");
    tapText("Start a new thread");
    EXPECT_EQ(title(), "Draft day");
    EXPECT_EQ(message(), "Who is in?");
}

TEST_F(Writes, AnUnconfirmedReportWaitsForItsPageInEveryLeagueButNotForAnotherMember)
{
    const auto sendUnconfirmed = [&](std::string_view text) {
        _service.answerEmpty(FEEDBACK);
        tapTab("Report");
        typeInto("threadText", text);
        tapText("Send");
        closeMessage();
    };
    const auto expectPutBack = [&](std::string_view text) {
        tapTab("Report");
        EXPECT_EQ(message(), text) << screen();
        _driver->key(KeyEvent::BACK);
        finish();
    };

    // Typed on the league picker, then in a league, each is put back in the league opened next.
    tapTab("Leagues");
    sendUnconfirmed("Typed on the picker");
    tapText("Harbour Lights League");
    expectPutBack("Typed on the picker");
    sendUnconfirmed("Typed in a league");
    tapTab("Leagues");
    tapText("Ironwood Dynasty");
    expectPutBack("Typed in a league");

    sendUnconfirmed("Mine alone");
    tapTab("Logout");
    openLeague(standin::account::RIVAL, "Harbour Lights League");
    expectPutBack("");
}

/// The back key walks out to the sign-in page without signing out; whoever signs in next is told apart.
TEST_F(Writes, APhoneHandedOnByTheBackKeyKeepsTheDraftsOfTheSameMemberOnly)
{
    const auto backToSignIn = [&] {
        for (int step = 0; step < 3 && Pages::pages()->pageNumber() != Pages::SIGN_IN; ++step) {
            _driver->key(KeyEvent::BACK);
            finish();
        }
        ASSERT_EQ(Pages::pages()->pageNumber(), Pages::SIGN_IN) << screen();
    };
    const auto signInAgainAs = [&](const std::string& user) {
        for (const char* field : {"username", "password"}) {
            const auto input = _driver->find<zorcomponents::UIInput>(field);
            _driver->tap(input.get());
            for (std::size_t left = input->text().size(); left > 0; --left)
                _driver->key(KeyEvent::BACKSPACE);
        }
        forgetTraffic();
        signIn(user);
        const auto logins = received("login");
        EXPECT_THAT(logins, SizeIs(1));
        std::optional<std::string> cookie;
        for (const auto& [name, value] : logins.empty() ? standin::Headers() : logins[0].headers) {
            if (name == "Cookie")
                cookie = value;
        }
        return cookie;
    };
    const auto reportPage = [&] {
        tapText("Harbour Lights League");
        tapTab("Report");
        return message();
    };

    // The report waits to be put back on its page.
    _service.answerEmpty(FEEDBACK);
    sendChange(FEEDBACK);
    closeMessage();
    backToSignIn();
    EXPECT_EQ(signInAgainAs(standin::account::RIVAL), std::nullopt);
    EXPECT_EQ(reportPage(), "") << screen();
    tapText("Send");
    EXPECT_THAT(received(FEEDBACK), IsEmpty());

    _service.answerEmpty(FEEDBACK);
    tapTab("Report");
    typeInto("threadText", "Mine alone");
    tapText("Send");
    closeMessage();
    backToSignIn();
    EXPECT_TRUE(signInAgainAs(standin::account::RIVAL));
    EXPECT_EQ(reportPage(), "Mine alone") << screen();
}

/// A change made on rows of the data screen, whose reply the service loses once it has made the change.
struct ChangeOfRows {
    const char* name;
    const char* method;
    /// The read that shows the rows.
    const char* read;
    /// A row that the change touched (the first pending claim when none is named), the pop-up's button that would act
    /// on it again, and whether the change takes the row away.
    const char* row;
    const char* action;
    bool gone = true;
};

void PrintTo(const ChangeOfRows& c, std::ostream* out)
{
    *out << c.name;
}

class OnRows : public Writes {
protected:
    /// Goes to the rows and readies the change, leaving the tap that sends it; gives the text of that tap.
    std::string readyChange(const ChangeOfRows& c)
    {
        const std::string name = c.name;
        _row = c.row ? std::string(c.row)
                     : _service
                           .call(standin::account::DEMO, standin::FOOTBALL_LEAGUE, "getPendingTransactions",
                                 {{"txType", "CLAIM"}})["tables"][0]["rows"][0]["cols"][0]["name"]
                           .get<std::string>();
        if (name == "TradeAnswer") {
            tapTab("Trans");
            tapText("Pending Trades");
            tapText(_row);
            return "Reject";
        }
        if (name == "Claim") {
            tapTab("Players");
            tapText(_row);
            tapText("Claim");
        } else if (name == "Drop") {
            tapTab("Team");
            tapText(_row);
            tapText("Drop Player");
        } else if (name == "ClaimsCancelled") {
            tapTab("Leagues");
            tapText("Ironwood Dynasty");
            tapTab("Trans");
            tapText("Pending Claims");
            tapRowButton(_row);
            tapText("Delete");
        } else if (name == "LineUp") {
            tapTab("Team");
            tapText(_row);
            tapText("Move Player");
            tapText("Silas Inglewick");
        }
        return "Apply";
    }

    std::string _row;
};

class UnconfirmedRows : public OnRows, public ::testing::WithParamInterface<ChangeOfRows> {};

/// The rows that the change touched are read again, and until they come they offer the change no more.
TEST_P(UnconfirmedRows, AreReadAgainAndTakeNoActionMeanwhile)
{
    const ChangeOfRows& c = GetParam();
    const std::string send = readyChange(c);
    _service.holdThenCut(c.method);
    _service.hold(c.read);
    tapBeforeTheReply(send);
    _driver->waitUntil([&] { return !_service.messages(c.method).empty(); });
    const size_t reads = _service.messages(c.read).size();
    _service.release();
    _driver->waitUntil([&] { return shows(NOT_CONFIRMED); });
    tapBeforeTheReply("ok");
    if (shows(_row))
        tapBeforeTheReply(_row);
    EXPECT_FALSE(shows(c.action)) << screen();

    EXPECT_NO_THROW(_driver->waitUntil([&] { return _service.messages(c.read).size() > reads; })) << "not read again";
    _service.release();
    finish();
    EXPECT_THAT(received(c.method), SizeIs(1));
    EXPECT_EQ(_service.messages(c.read).size(), reads + 1);
    EXPECT_NE(shows(_row), c.gone) << screen();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UnconfirmedRows,
    ::testing::Values(ChangeOfRows{"TradeAnswer", "rejectTrade", "getPendingTransactions", "Jonas Quarrie", "Accept"},
                      ChangeOfRows{"Claim", CLAIM, "getPlayerStats", "Silas Rookwell", "Claim + Drop / Move"},
                      ChangeOfRows{"Drop", CLAIM, "getTeamRosterInfo", "Dario Ibarrondo", "Move Player"},
                      ChangeOfRows{"ClaimsCancelled", "changePendingClaimDetails", "getPendingTransactions", nullptr,
                                   "Delete"},
                      ChangeOfRows{"LineUp", LINE_UP, "getTeamRosterInfo", "Hugo Umbrell", "Move Player", false}),
    [](const auto& info) { return std::string(info.param.name); });

/// A change that the service made and told of, while the read of its rows that went with it brought nothing: left out
/// of the reply, or refused.
struct OutdatedBy {
    ChangeOfRows change;
    bool refused;
};

void PrintTo(const OutdatedBy& c, std::ostream* out)
{
    *out << c.change.name << (c.refused ? " refused" : " left out");
}

class OutdatedRows : public OnRows, public ::testing::WithParamInterface<OutdatedBy> {};

/// The rows from before the change are read again rather than offer the change once more.
TEST_P(OutdatedRows, AreReadAgainAndOfferTheChangeNoMore)
{
    const auto& [c, refused] = GetParam();
    const std::string send = readyChange(c);
    if (refused)
        _service.refuse(c.read, "The lists are resting.");
    else
        _service.leaveOut(c.read);
    const size_t reads = _service.messages(c.read).size();
    tapText(send);
    closeMessage();
    // A pending claim offers its actions from the button at the end of its row.
    if (shows(_row) && c.row)
        tapText(_row);
    else if (shows(_row))
        tapRowButton(_row);
    EXPECT_FALSE(shows(c.action)) << screen();

    EXPECT_THAT(received(c.method), SizeIs(1));
    // The one that went with the change, and one afresh.
    EXPECT_EQ(_service.messages(c.read).size(), reads + 2);
    EXPECT_FALSE(shows(_row)) << screen();
}

/// A pending list whose read is refused shows the refusal in place of its rows, and offers nothing; the pool and the
/// roster keep theirs on show.
INSTANTIATE_TEST_SUITE_P(
    Changes, OutdatedRows,
    ::testing::Values(
        OutdatedBy{{"TradeAnswer", "rejectTrade", "getPendingTransactions", "Jonas Quarrie", "Accept"}, false},
        OutdatedBy{{"Claim", CLAIM, "getPlayerStats", "Silas Rookwell", "Claim + Drop / Move"}, false},
        OutdatedBy{{"Claim", CLAIM, "getPlayerStats", "Silas Rookwell", "Claim + Drop / Move"}, true},
        OutdatedBy{{"Drop", CLAIM, "getTeamRosterInfo", "Dario Ibarrondo", "Move Player"}, false},
        OutdatedBy{{"Drop", CLAIM, "getTeamRosterInfo", "Dario Ibarrondo", "Move Player"}, true},
        OutdatedBy{{"ClaimsCancelled", "changePendingClaimDetails", "getPendingTransactions", nullptr, "Delete"},
                   false}),
    [](const auto& info) {
        return std::string(info.param.change.name) + (info.param.refused ? "_Refused" : "_LeftOut");
    });

/// A row pop-up opened while the change travelled acts for rows that are withdrawn once it goes unconfirmed: it closes
/// with them, and none of its choices is left to do nothing.
TEST_F(Writes, ARowPopUpOverRowsReadAgainAfterAnUnconfirmedChangeCloses)
{
    tapTab("Team");
    tapText("Hugo Umbrell");
    tapText("Move Player");
    tapText("Silas Inglewick");
    _service.holdThenCut(LINE_UP);
    _service.hold("getTeamRosterInfo");
    tapBeforeTheReply("Apply");
    _driver->waitUntil([&] { return !_service.messages(LINE_UP).empty(); });
    tapBeforeTheReply("Dario Ibarrondo");
    ASSERT_TRUE(shows("Drop Player")) << screen();
    const size_t reads = _service.messages("getTeamRosterInfo").size();
    _service.release();
    _driver->waitUntil([&] { return shows(NOT_CONFIRMED); });
    tapBeforeTheReply("ok");
    EXPECT_FALSE(shows("Drop Player")) << screen();

    _driver->waitUntil([&] { return _service.messages("getTeamRosterInfo").size() > reads; });
    _service.release();
    finish();
    EXPECT_THAT(received(CLAIM), IsEmpty());
    EXPECT_THAT(received(LINE_UP), SizeIs(1));
}

/// The client is configured with a site of its own, under which the stand-in answers as under its other names.
class Redirects : public Writes {
protected:
    void SetUp() override
    {
        setenv("KORBALT_SERVICE_HOST", _service.host(standin::loopback::SITE).c_str(), 1);
        setenv("KORBALT_CA_FILE", _service.caFile().c_str(), 1);
        start();
    }

    standin::HttpResponse movedTo(const std::string& name) const
    {
        return {.status = 302, .headers = {{"Location", "https://" + _service.host(name) + "/kolm/req"}}};
    }

    /// The hosts that the requests went to, each once, in order.
    Texts hostsReached() const
    {
        Texts hosts;
        for (const auto& request : _service.requests()) {
            if (request.method != "POST")
                continue;
            const std::string host = request.header("Host").value_or("");
            if (std::ranges::find(hosts, host) == hosts.end())
                hosts.push_back(host);
        }
        return hosts;
    }
};

TEST_F(Redirects, ASignInSentToAnotherSiteSendsNothingThereAndTheMemberIsTold)
{
    _service.replace("login", movedTo(standin::loopback::OTHER_SITE));
    signIn(standin::account::DEMO);
    EXPECT_TRUE(shows("another site")) << screen();
    EXPECT_FALSE(shows(standin::loopback::OTHER_SITE)) << screen();
    EXPECT_THAT(received("login"), SizeIs(1));
    closeMessage();

    // The user name stays; the password is typed again.
    _driver->tap(_driver->find("password").get());
    _driver->type(standin::account::passwordOf(standin::account::DEMO));
    tapText("Login");
    EXPECT_TRUE(shows("Harbour Lights League")) << screen();
    EXPECT_THAT(hostsReached(), ::testing::ElementsAre(_service.host(standin::loopback::SITE)));
}

TEST_F(Redirects, ARedirectWithinTheSiteMovesTheSessionAndAChangeFollowsItOnlyOnce)
{
    _service.replace("login", movedTo(standin::loopback::SUBDOMAIN));
    openLeague(standin::account::DEMO, "Harbour Lights League");
    EXPECT_TRUE(shows("Standings")) << screen();
    EXPECT_THAT(received("login"), SizeIs(2));
    const std::string moved = _service.host(standin::loopback::SUBDOMAIN);
    EXPECT_THAT(hostsReached(), ::testing::ElementsAre(_service.host(standin::loopback::SITE), moved));
    const auto homes = received("getLeagueHomeInfo");
    ASSERT_THAT(homes, Not(IsEmpty()));
    EXPECT_THAT(homes.back().headers,
                ::testing::Contains(::testing::Pair("Cookie", ::testing::HasSubstr("KORBALT_REMEMBERS="))));

    _service.replace(FEEDBACK, movedTo(standin::loopback::SUBDOMAIN), standin::Times::Always);
    sendChange(FEEDBACK);
    EXPECT_THAT(received(FEEDBACK), SizeIs(2));
    EXPECT_TRUE(shows("more than once")) << screen();
    closeMessage();
}

}  // namespace
}  // namespace journeys

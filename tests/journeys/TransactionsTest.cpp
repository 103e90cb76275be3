#include "Journey.h"

#include "platform/text/TextField.h"
#include "zorcomponents/engine/WindowLayer.h"

#include <functional>

namespace journeys {
namespace {

using zorcomponents::WindowLayer;

/// Longer than a list waits before a press becomes a long one.
constexpr int HOLD_FRAMES = 80;
/// Enough for a list's click and a window to open.
constexpr int SETTLING_FRAMES = 60;

class Transactions : public Journey {
protected:
    void open(const char* league, const char* item)
    {
        openLeague(standin::account::DEMO, league);
        openItem(item);
    }

    void openItem(const char* item)
    {
        tapTab("Trans");
        tapText(item);
    }

    void hold(std::string_view text)
    {
        const auto field = _driver->findText(text);
        ASSERT_TRUE(field) << text;
        const Point centre = drive::Driver::centreOf(field.get());
        _driver->down(centre.x, centre.y);
        _driver->frames(HOLD_FRAMES);
        _driver->up(centre.x, centre.y);
        finish();
    }

    /// The id of the trade, as the service offers it to the demo member, whose text holds the words.
    std::string tradeWith(const std::string& words)
    {
        const auto trades = _service.call(standin::account::DEMO, standin::BASEBALL_LEAGUE, "getPendingTransactions",
                                          {{"txType", "TRADE"}});
        const std::string all = trades.dump();
        const auto at = all.find(words);
        const auto id = all.rfind("\"txSetId\":\"", at);
        if (at == std::string::npos || id == std::string::npos)
            return "";
        const auto start = id + std::string_view("\"txSetId\":\"").size();
        return all.substr(start, all.find('"', start) - start);
    }
};

TEST_F(Transactions, TheTappedTradesOwnActionsAreOfferedAndTheChosenOneSentForIt)
{
    open("Harbour Lights League", "Pending Trades");
    EXPECT_TRUE(shows("Offer from Salt & Pepper")) << screen();
    const std::string offerToNightFerry = tradeWith("Offer to Night Ferry");
    ASSERT_FALSE(offerToNightFerry.empty());

    tapText("Felix Greaver");
    EXPECT_TRUE(shows("Withdraw")) << screen();
    EXPECT_FALSE(shows("Accept"));
    received("getPendingTransactions");
    tapText("Withdraw");
    const auto withdrawn = received("cancelTrade");
    ASSERT_THAT(withdrawn, SizeIs(1));
    EXPECT_EQ(withdrawn[0].data["txSetId"], offerToNightFerry);
    EXPECT_THAT(received("getPendingTransactions"), Not(IsEmpty()));
    EXPECT_FALSE(shows("Offer to Night Ferry")) << screen();
    EXPECT_TRUE(shows("Offer from Salt & Pepper"));
}

TEST_F(Transactions, TheOfferReceivedCanBeAccepted)
{
    open("Harbour Lights League", "Pending Trades");
    const std::string offerFromSaltAndPepper = tradeWith("Offer from Salt & Pepper");
    tapText("Jonas Quarrie");
    EXPECT_TRUE(shows("Reject")) << screen();
    tapText("Accept");
    const auto accepted = received("acceptTrade");
    ASSERT_THAT(accepted, SizeIs(1));
    EXPECT_EQ(accepted[0].data["txSetId"], offerFromSaltAndPepper);
    EXPECT_FALSE(shows("Offer from Salt & Pepper")) << screen();
}

TEST_F(Transactions, ATradeWhoseActionIsOnItsWayTakesNoOther)
{
    open("Harbour Lights League", "Pending Trades");
    // A tap that does not wait for the service, which holds the first action's reply.
    const auto press = [&](std::string_view text) {
        const auto field = _driver->findText(text);
        ASSERT_TRUE(field) << text << " in " << screen();
        _driver->tap(field.get());
        _driver->frames(SETTLING_FRAMES);
    };
    _service.hold("rejectTrade");
    tapText("Jonas Quarrie");
    press("Reject");
    _driver->waitUntil([&] { return !_service.messages("rejectTrade").empty(); });

    ASSERT_TRUE(shows("Offer from Salt & Pepper")) << screen();
    press("Jonas Quarrie");
    for (const char* action : {"Accept", "Reject"}) {
        if (shows(action))
            press(action);
    }
    _service.release();
    finish();
    EXPECT_THAT(received("rejectTrade"), SizeIs(1));
    EXPECT_THAT(received("acceptTrade"), IsEmpty());
    EXPECT_FALSE(shows("Offer from Salt & Pepper")) << screen();
}

struct TradeAction {
    const char* player;  ///< A player of the trade, whose row is tapped.
    const char* label;   ///< The action chosen in its pop-up.
    const char* method;
    const char* words;    ///< The trade's text.
    const char* outcome;  ///< What the member is told once it has been done.
};

class ActionsOfTwoTrades : public Transactions,
                           public ::testing::WithParamInterface<std::pair<TradeAction, TradeAction>> {};

/// The pop-up of one trade, opened while an action on another travels, acts for its own trade once the list that
/// the first action reloads has moved the trades beneath it.
TEST_P(ActionsOfTwoTrades, ThePopUpOpenedWhileTheFirstTravelsActsForItsOwnTrade)
{
    const auto& [first, second] = GetParam();
    open("Harbour Lights League", "Pending Trades");
    const std::string secondId = tradeWith(second.words);
    tapText(first.player);
    _service.hold(first.method);
    tapBeforeTheReply(first.label);
    _driver->waitUntil([&] { return !_service.messages(first.method).empty(); });
    tapBeforeTheReply(second.player);
    _service.release();
    finish();
    tapText("ok");

    ASSERT_TRUE(shows(second.label)) << screen();
    tapText(second.label);
    const auto sent = received(second.method);
    ASSERT_THAT(sent, SizeIs(1)) << screen();
    EXPECT_EQ(sent[0].data["txSetId"], secondId);
    EXPECT_TRUE(shows(second.outcome)) << screen();
}

constexpr TradeAction REJECT{"Jonas Quarrie", "Reject", "rejectTrade", "Offer from Salt & Pepper",
                             "The trade has been rejected."};
constexpr TradeAction WITHDRAW{"Felix Greaver", "Withdraw", "cancelTrade", "Offer to Night Ferry",
                               "The trade has been withdrawn."};

INSTANTIATE_TEST_SUITE_P(EitherFirst, ActionsOfTwoTrades,
                         ::testing::Values(std::pair{REJECT, WITHDRAW}, std::pair{WITHDRAW, REJECT}));

/// How the reply to the first of two actions in flight goes: kept until the second has gone out, and then given whole,
/// lost after the service acted, or refused.
struct FirstReply {
    const char* name;
    void (*keep)(standin::Service& service, const std::string& method);
    const char* told;
};

void PrintTo(const FirstReply& reply, std::ostream* out)
{
    *out << reply.name;
}

class TwoActionsInFlight : public Transactions, public ::testing::WithParamInterface<FirstReply> {};

/// A second trade acted on before the first action's reply has come: the member reads what became of each, the first
/// too, which its later neighbour does not put out of the window.
TEST_P(TwoActionsInFlight, EachOutcomeIsToldBesideTheOther)
{
    open("Harbour Lights League", "Pending Trades");
    GetParam().keep(_service, "rejectTrade");
    tapText("Jonas Quarrie");
    tapBeforeTheReply("Reject");
    _driver->waitUntil([&] { return !_service.messages("rejectTrade").empty(); });
    tapBeforeTheReply("Felix Greaver");
    tapBeforeTheReply("Withdraw");
    _service.release();
    finish();

    EXPECT_THAT(received("rejectTrade"), SizeIs(1));
    EXPECT_THAT(received("cancelTrade"), SizeIs(1));
    EXPECT_TRUE(shows(GetParam().told)) << screen();
    EXPECT_TRUE(shows("The trade has been withdrawn.")) << screen();
}

INSTANTIATE_TEST_SUITE_P(
    Replies, TwoActionsInFlight,
    ::testing::Values(FirstReply{"Whole", [](auto& service, const auto& method) { service.hold(method); },
                                 "The trade has been rejected."},
                      FirstReply{"LostAfterActing",
                                 [](auto& service, const auto& method) { service.holdThenCut(method); },
                                 "did not confirm the change"},
                      FirstReply{"Refused",
                                 [](auto& service, const auto& method) {
                                     service.refuse(method, "The trade is under review.");
                                     service.hold(method);
                                 },
                                 "The trade is under review."}),
    [](const auto& info) { return std::string(info.param.name); });

/// An action that the service carries out without a word of its own is told, also when the trades read with it are
/// refused or left out of the reply, and so cannot show that it was made.
TEST_F(Transactions, AnActionMadeWithoutAWordIsToldWhateverBecomesOfTheTradesReadWithIt)
{
    const std::vector<std::pair<TradeAction, std::function<void()>>> cases = {
        {REJECT, [&] { _service.refuse("getPendingTransactions", "The pool is resting."); }},
        {WITHDRAW, [&] { _service.leaveOut("getPendingTransactions"); }},
    };
    openLeague(standin::account::DEMO, "Harbour Lights League");
    for (const auto& [action, spoilRead] : cases) {
        openItem("Pending Trades");
        _service.edit(action.method, [](standin::Json& data) { data.erase("responseMsg"); });
        spoilRead();
        tapText(action.player);
        tapText(action.label);
        EXPECT_THAT(received(action.method), SizeIs(1)) << action.method;
        EXPECT_TRUE(shows("carried out the action on the trade")) << action.method << ": " << screen();
        if (shows("ok"))
            tapText("ok");
    }
}

/// The transactions menu closes a moment after an entry is chosen. A read of the trades that fails sooner leaves its
/// message over a dimmed screen all the same, so that a tap meant for the message does not act on a trade beneath.
TEST_F(Transactions, AFailedReadOfTheTradesIsToldOverADimmedScreen)
{
    const std::vector<std::pair<const char*, std::function<void()>>> faults = {
        {"refused", [&] { _service.refuse("getPendingTransactions", "The pool is resting."); }},
        {"cut", [&] { _service.cut("getPendingTransactions"); }},
    };
    open("Harbour Lights League", "Pending Trades");
    for (const auto& [name, spoil] : faults) {
        spoil();
        openItem("Pending Trades");
        EXPECT_TRUE(WindowLayer::instance().dimmed()) << name << ": " << screen();
        if (shows("Jonas Quarrie"))
            tapText("Jonas Quarrie");
        EXPECT_FALSE(shows("Reject")) << name << ": " << screen();
        tapText("ok");
        EXPECT_FALSE(WindowLayer::instance().dimmed()) << name << ": " << screen();
    }
}

TEST_F(Transactions, ALongPressAfterATradePopUpShowsTheProfileAndSendsNoTradeAction)
{
    open("Harbour Lights League", "Pending Trades");
    tapText("Jonas Quarrie");
    tapText("Cancel");
    tapTab("Team");
    received("getPlayerProfile");

    hold("Hugo Umbrell");
    EXPECT_THAT(received("getPlayerProfile"), SizeIs(1));
    for (const char* method : {"acceptTrade", "rejectTrade", "cancelTrade"})
        EXPECT_THAT(received(method), IsEmpty()) << method;
    EXPECT_TRUE(_driver->outside().uncaught.empty());
}

TEST_F(Transactions, PendingClaimsMarkedInTwoTablesAreCancelledTogether)
{
    openLeague(standin::account::DEMO, "Ironwood Dynasty");
    const auto reply = _service.call(standin::account::DEMO, standin::FOOTBALL_LEAGUE, "getPendingTransactions",
                                     {{"txType", "CLAIM"}});
    const auto& rows = reply["tables"][0]["rows"];
    ASSERT_GE(rows.size(), 3U);
    const auto nameOf = [&](size_t row) { return rows[row]["cols"][0]["name"].get<std::string>(); };
    _service.edit("getPendingTransactions", [](standin::Json& data) {
        auto& first = data["tables"][0];
        standin::Json second = first;
        second["caption"] = "Waiver Claims";
        second["rows"] = standin::Json::array({first["rows"].back()});
        first["rows"].erase(first["rows"].size() - 1);
        data["tables"].push_back(second);
    });
    openItem("Pending Claims");
    EXPECT_TRUE(shows("Free Agent Bids")) << screen();
    EXPECT_TRUE(shows("Waiver Claims")) << screen();

    for (const size_t row : {size_t{0}, size_t{1}, rows.size() - 1}) {
        tapRowButton(nameOf(row));
        tapText("Delete");
    }
    tapRowButton(nameOf(1));
    EXPECT_TRUE(shows("Redo")) << screen();
    tapText("Redo");
    tapText("Apply");

    const auto cancels = received("changePendingClaimDetails");
    ASSERT_THAT(cancels, SizeIs(1));
    EXPECT_EQ(cancels[0].data["txSetIdsToCancel"], standin::Json({rows[0]["txSetId"], rows.back()["txSetId"]}));
    EXPECT_FALSE(shows(nameOf(0))) << screen();
    EXPECT_TRUE(shows(nameOf(1)));
    EXPECT_FALSE(shows(nameOf(rows.size() - 1)));
}

/// A claim's pop-up opened while the cancel of another travels, whose reply is lost after the service made it: once the
/// claims are being read again, its button marks nothing, so no Apply sends the cancel a second time.
TEST_F(Transactions, AClaimsPopUpOpenedBeforeAnUnconfirmedCancelMarksNothingOnTheOldRows)
{
    openLeague(standin::account::DEMO, "Ironwood Dynasty");
    const auto rows = _service.call(standin::account::DEMO, standin::FOOTBALL_LEAGUE, "getPendingTransactions",
                                    {{"txType", "CLAIM"}})["tables"][0]["rows"];
    ASSERT_GE(rows.size(), 2U);
    const std::string first = rows[0]["cols"][0]["name"];
    const std::string second = rows[1]["cols"][0]["name"];
    openItem("Pending Claims");
    tapRowButton(first);
    tapText("Delete");
    _service.holdThenCut("changePendingClaimDetails");
    tapBeforeTheReply("Apply");
    _driver->waitUntil([&] { return !_service.messages("changePendingClaimDetails").empty(); });
    tapRowButtonBeforeTheReply(second);
    ASSERT_TRUE(shows("Delete")) << screen();
    _service.release();
    _driver->waitUntil([&] { return shows("did not confirm"); });
    tapBeforeTheReply("ok");
    if (shows("Delete"))
        tapBeforeTheReply("Delete");
    finish();
    if (shows("Apply"))
        tapText("Apply");

    EXPECT_THAT(received("changePendingClaimDetails"), SizeIs(1));
    EXPECT_FALSE(shows(first)) << screen();
    EXPECT_TRUE(shows(second)) << screen();
}

}  // namespace
}  // namespace journeys

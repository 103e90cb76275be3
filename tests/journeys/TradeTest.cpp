#include "Journey.h"

#include "views/shell/SlideOutNavigation.h"

namespace journeys {
namespace {

class Trade : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        openLeague(standin::account::DEMO, "Harbour Lights League");
    }

    void startProposal()
    {
        tapTab("Trans");
        tapText("Propose Trade");
    }

    /// Offers Hugo Umbrell for Salt & Pepper's Jonas Quarrie, up to the summary that Finish sends.
    void reachTheSummary()
    {
        startProposal();
        tapText("Hugo Umbrell");
        tapText("Next");
        tapText("Salt & Pepper");
        tapText("Jonas Quarrie");
        tapText("Next");
    }

    void typeComment(std::string_view text)
    {
        const auto field = _driver->find("threadText");
        ASSERT_TRUE(field);
        _driver->tap(field.get());
        _driver->type(text);
    }
};

TEST_F(Trade, PlayersPicksAndACommentGoOutInTheProposal)
{
    startProposal();
    EXPECT_EQ(Shell::mode(), "proposeTradeMode");
    EXPECT_TRUE(shows("Hugo Umbrell")) << screen();  // The member's one team is taken at once.
    received("getLeagueHomeInfo");

    tapText("Hugo Umbrell");
    tapText("Draft Pick: round 2");
    tapText("Next");
    EXPECT_TRUE(shows("Trade With")) << screen();
    EXPECT_FALSE(shows("Dockside Dingers")) << screen();

    tapText("Salt & Pepper");
    EXPECT_THAT(received("getLeagueHomeInfo"), IsEmpty());  // The league picker stood back.
    EXPECT_EQ(Shell::mode(), "proposeTradeMode");
    const std::string partnerPlayer = "Jonas Quarrie";
    tapText(partnerPlayer);
    tapText("Next");
    EXPECT_TRUE(shows("Review and Confirm")) << screen();
    EXPECT_TRUE(shows("Hugo Umbrell"));
    EXPECT_TRUE(shows(partnerPlayer));

    const std::string comment = R"(A "fair" deal \ it's <b> & more ⚾)";
    tapText("Add Comment");
    typeComment(comment);
    tapText("Post");
    EXPECT_TRUE(shows("Comment:")) << screen();
    EXPECT_THAT(shown(), HasTextWith(comment)) << screen();

    tapText("Finish");
    const auto proposals = received("proposeTrade");
    ASSERT_THAT(proposals, SizeIs(1));
    const auto& data = proposals[0].data;
    EXPECT_EQ(data.value("comment", ""), comment) << data.dump();
    const standin::Json moves = {
        {"SC", idOf("Hugo Umbrell", standin::BASEBALL_LEAGUE), "harbour-team-0", "harbour-team-1"},
        {"SC", idOf(partnerPlayer, standin::BASEBALL_LEAGUE), "harbour-team-1", "harbour-team-0"},
        {"DP", "2027", "2", nullptr, "1", "harbour-team-0", "harbour-team-1"},
    };
    EXPECT_EQ(data["moves"], moves) << data.dump();
    EXPECT_EQ(Shell::mode(), "pendingTradesMode");
    EXPECT_TRUE(shows("Offer to Salt & Pepper")) << screen();
    EXPECT_EQ(headerTeam(), "Dockside Dingers");  // Not the partner whose roster was shown last.
}

TEST_F(Trade, AProposalWithoutACommentSendsNoneAndAnAnswerWithoutTextStillOpensThePendingTrades)
{
    _service.edit("proposeTrade", [](standin::Json& data) { data.erase("responseMsg"); });
    // What was typed for the forum is not the trade's comment.
    tapText("Start a new thread");
    typeComment("Meant for the forum");
    _driver->key(KeyEvent::BACK);
    finish();

    reachTheSummary();
    tapText("Finish");

    const auto proposals = received("proposeTrade");
    ASSERT_THAT(proposals, SizeIs(1));
    EXPECT_EQ(proposals[0].data["comment"], "");
    EXPECT_TRUE(shows("Unknown Propose Trade error.")) << screen();
    tapText("ok");
    EXPECT_EQ(Shell::mode(), "pendingTradesMode");
    EXPECT_TRUE(shows("Offer to Salt & Pepper")) << screen();
}

TEST_F(Trade, ARefusedProposalKeepsItsSummaryAndFinishSendsItAgain)
{
    reachTheSummary();
    _service.refuse("proposeTrade", "Trades are closed today.");
    tapText("Finish");
    const auto refused = received("proposeTrade");
    ASSERT_THAT(refused, SizeIs(1));
    tapText("ok");

    EXPECT_TRUE(shows("Review and Confirm")) << screen();
    tapText("Finish");
    const auto again = received("proposeTrade");
    ASSERT_THAT(again, SizeIs(1));
    EXPECT_EQ(again[0].data["moves"], refused[0].data["moves"]);
    EXPECT_EQ(Shell::mode(), "pendingTradesMode");
}

/// A roster that comes while the member goes on through the wizard: its rows stand for the step that asked for them,
/// and the offer names the players picked on the rows shown.
class LateTradeRoster : public Trade {
protected:
    static constexpr auto ROSTER = "getTeamRosterInfo";

    void SetUp() override
    {
        Trade::SetUp();
        _hugo = idOf("Hugo Umbrell", standin::BASEBALL_LEAGUE);
        _jonas = idOf("Jonas Quarrie", standin::BASEBALL_LEAGUE);
    }

    /// Asks for the roster shown again and presses Next before it comes; the grids hide under the spinner, and Next
    /// stays. The service keeps that reply and the next `holds - 1` ones until `release`.
    void refreshAndGoOn(int holds = 1)
    {
        const size_t asked = _service.messages(ROSTER).size();
        for (int hold = 0; hold < holds; ++hold)
            _service.hold(ROSTER);
        tapShownBeforeTheReply("refreshGrid");
        waitUntilAsked(asked + 1);
        tapBeforeTheReply("Next");
    }

    void waitUntilAsked(size_t count)
    {
        _driver->waitUntil([&] { return _service.messages(ROSTER).size() >= count; });
        _driver->frames(10);
    }

    void expectHugoForJonas()
    {
        tapText("Finish");
        const auto proposals = received("proposeTrade");
        ASSERT_THAT(proposals, SizeIs(1)) << screen();
        const standin::Json moves = {
            {"SC", _hugo, "harbour-team-0", "harbour-team-1"},
            {"SC", _jonas, "harbour-team-1", "harbour-team-0"},
        };
        EXPECT_EQ(proposals[0].data["moves"], moves) << proposals[0].data.dump();
    }

    std::string _hugo;
    std::string _jonas;
};

/// The own roster comes again with Hugo Umbrell's slot open, as when another phone has dropped him, and once more with
/// the teams to trade with: neither renames the row that he was picked on.
TEST_F(LateTradeRoster, LeavesTheOfferedPlayersAsPickedOnTheRowsShown)
{
    startProposal();
    tapText("Hugo Umbrell");
    for (int reply = 0; reply < 2; ++reply)
        _service.edit(ROSTER, [](standin::Json& data) {
            data["rosterDisplayMap"][0]["value"][0]["value"][0]["value"][0] = standin::Json::object();
        });
    refreshAndGoOn();
    _service.release();
    finish();

    tapText("Salt & Pepper");
    tapText("Jonas Quarrie");
    tapText("Next");
    EXPECT_TRUE(shows("Hugo Umbrell")) << screen();
    expectHugoForJonas();
}

/// The own roster asked for again comes after the member chose the partner: it is not shown as the partner's rows.
TEST_F(LateTradeRoster, OfTheMembersOwnTeamIsNotShownAsThePartners)
{
    const size_t asked = _service.messages(ROSTER).size();
    startProposal();
    tapText("Hugo Umbrell");
    // The refresh and the request that brings the teams to trade with, whose reply the service keeps.
    refreshAndGoOn(2);
    _service.release();
    waitUntilAsked(asked + 4);
    _driver->waitUntil([&] { return shows("Salt & Pepper"); });
    _driver->frames(10);

    _service.hold(ROSTER);
    tapBeforeTheReply("Salt & Pepper");
    _service.release();
    waitUntilAsked(asked + 5);
    EXPECT_FALSE(shows("Hugo Umbrell")) << screen();
    EXPECT_FALSE(shows("want in return")) << screen();

    _service.release();
    finish();
    EXPECT_TRUE(shows("want in return")) << screen();
    EXPECT_EQ(headerTeam(), "Salt & Pepper");
    tapText("Jonas Quarrie");
    tapText("Next");
    expectHugoForJonas();
}

/// The partner's roster asked for again comes once the summary shows: the summary keeps its Finish and its offer.
TEST_F(LateTradeRoster, LeavesTheSummaryAsReviewed)
{
    startProposal();
    tapText("Hugo Umbrell");
    tapText("Next");
    tapText("Salt & Pepper");
    tapText("Jonas Quarrie");
    refreshAndGoOn();
    _service.release();
    finish();

    EXPECT_TRUE(shows("Review and Confirm")) << screen();
    EXPECT_TRUE(shows("Jonas Quarrie")) << screen();
    expectHugoForJonas();
}

/// A player whose record in the roster has no id is shown and can be picked, but an offer cannot name him: it is not
/// sent, and the member is told so on the summary, from which the trade can be cancelled.
TEST_F(Trade, AnOfferThatCannotNameAPlayerPickedIsNotSent)
{
    _service.edit(
        "getTeamRosterInfo",
        [](standin::Json& data) {
            data["rosterDisplayMap"][0]["value"][0]["value"][0]["value"][0]["object1"].erase("id");
        },
        standin::Times::Always);
    reachTheSummary();
    tapText("Finish");

    EXPECT_THAT(received("proposeTrade"), IsEmpty());
    EXPECT_TRUE(shows("The offer was not sent")) << screen();
    tapText("ok");
    EXPECT_TRUE(shows("Review and Confirm")) << screen();
    EXPECT_TRUE(shows("Cancel Trade")) << screen();
}

class ProposalOnItsWay : public Trade, public ::testing::WithParamInterface<bool> {};

/// The member taps the comment and Finish again while the proposal is on its way, whose reply comes or is lost after
/// the service made it: the summary stands for the offer that went, which takes neither a comment nor a second Finish,
/// and the member is told what became of it.
TEST_P(ProposalOnItsWay, TakesNoCommentNorSecondFinishAndItsOwnOutcomeIsTold)
{
    const bool lost = GetParam();
    reachTheSummary();
    if (lost)
        _service.holdThenCut("proposeTrade");
    else
        _service.hold("proposeTrade");
    tapBeforeTheReply("Finish");
    _driver->waitUntil([&] { return !_service.messages("proposeTrade").empty(); });
    tapBeforeTheReply("Add Comment");
    EXPECT_NE(Pages::pages()->pageNumber(), Pages::TEXT_ENTRY) << screen();
    if (Pages::pages()->pageNumber() == Pages::TEXT_ENTRY) {
        typeComment("Still keen?");
        tapBeforeTheReply("Post");
    }
    EXPECT_FALSE(shows("Still keen?")) << screen();
    if (shows("Finish"))
        tapBeforeTheReply("Finish");
    _service.release();
    finish();

    const auto proposals = received("proposeTrade");
    ASSERT_THAT(proposals, SizeIs(1));
    EXPECT_EQ(proposals[0].data["comment"], "");
    EXPECT_EQ(shows("Your trade has been proposed."), !lost) << screen();
    EXPECT_EQ(shows("did not confirm"), lost) << screen();
}

INSTANTIATE_TEST_SUITE_P(AnsweredOrLost, ProposalOnItsWay, ::testing::Bool());

class UnconfirmedProposal : public Trade, public ::testing::WithParamInterface<bool> {};

/// A proposal whose answer is lost, made by the service or not: the member is shown the pending trades read afresh,
/// where the offer stands if it was made, and no Finish is left to send it a second time.
TEST_P(UnconfirmedProposal, LeadsToThePendingTradesReadAfreshAndNoSecondOffer)
{
    const bool made = GetParam();
    reachTheSummary();
    if (made)
        _service.cut("proposeTrade");
    else
        _service.replace("proposeTrade", {.status = 502, .body = "<html><body>Bad gateway</body></html>"});
    received("getPendingTransactions");
    tapText("Finish");
    EXPECT_TRUE(shows("did not confirm")) << screen();
    tapText("ok");
    if (shows("Finish"))
        tapText("Finish");

    EXPECT_THAT(received("proposeTrade"), SizeIs(1));
    EXPECT_THAT(received("getPendingTransactions"), SizeIs(1));
    EXPECT_EQ(Shell::mode(), "pendingTradesMode");
    EXPECT_EQ(shows("Offer to Salt & Pepper"), made) << screen();
    EXPECT_TRUE(shows("Offer from Salt & Pepper")) << screen();
    EXPECT_EQ(headerTeam(), "Dockside Dingers");
}

INSTANTIATE_TEST_SUITE_P(MadeOrNot, UnconfirmedProposal, ::testing::Bool());

class LeftProposal : public Trade, public ::testing::WithParamInterface<bool> {};

/// The member leaves the summary before the proposal's answer comes, for the league home or by the back key out to
/// the sign-in page: the answer is told where the member is, or once the member has signed in again from there, and
/// the pending trades neither open nor load.
TEST_P(LeftProposal, IsToldWithoutBringingThePendingTrades)
{
    const bool byBackKey = GetParam();
    reachTheSummary();
    _service.hold("proposeTrade");
    tapBeforeTheReply("Finish");
    _driver->waitUntil([&] { return !_service.messages("proposeTrade").empty(); });
    if (byBackKey) {
        for (int step = 0; step < 4 && Pages::pages()->pageNumber() != Pages::SIGN_IN; ++step) {
            _driver->key(KeyEvent::BACK);
            _driver->frames(30);
        }
    } else {
        tapBeforeTheReply("Home");
    }
    const Pages::Page left = byBackKey ? Pages::SIGN_IN : Pages::TABS;
    ASSERT_EQ(Pages::pages()->pageNumber(), left) << screen();
    received("getPendingTransactions");
    _service.release();
    finish();

    constexpr auto PROPOSED = "Your trade has been proposed.";
    EXPECT_NE(shows(PROPOSED), byBackKey) << screen();
    EXPECT_THAT(received("getPendingTransactions"), IsEmpty());
    EXPECT_NE(Shell::mode(), "pendingTradesMode");
    EXPECT_EQ(Pages::pages()->pageNumber(), left);
    EXPECT_FALSE(shows("Offer to Salt & Pepper")) << screen();
    if (byBackKey) {
        tapText("Login");
        EXPECT_TRUE(shows(PROPOSED)) << screen();
        EXPECT_THAT(received("getPendingTransactions"), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(HomeOrBackKey, LeftProposal, ::testing::Bool());

/// How the service fails one read.
enum class Failure { REFUSED, BAD_GATEWAY, CUT };

void spoil(standin::Service& service, const char* method, Failure failure)
{
    switch (failure) {
    case Failure::REFUSED:
        return service.refuse(method, "The roster is resting.");
    case Failure::BAD_GATEWAY:
        return service.replace(method, {.status = 502, .body = "<html><body>Bad gateway</body></html>"});
    case Failure::CUT:
        return service.cut(method);
    }
}

class FailedTradeRoster : public Trade, public ::testing::WithParamInterface<Failure> {
protected:
    /// Picks Jonas Quarrie on the partner's roster and sends the offer: each player moves from the team that holds him.
    void offerHugoForJonas()
    {
        tapText("Jonas Quarrie");
        tapText("Next");
        tapText("Finish");
        const auto proposals = received("proposeTrade");
        ASSERT_THAT(proposals, SizeIs(1));
        const standin::Json moves = {
            {"SC", idOf("Hugo Umbrell", standin::BASEBALL_LEAGUE), "harbour-team-0", "harbour-team-1"},
            {"SC", idOf("Jonas Quarrie", standin::BASEBALL_LEAGUE), "harbour-team-1", "harbour-team-0"},
        };
        EXPECT_EQ(proposals[0].data["moves"], moves) << proposals[0].data.dump();
    }
};

/// The member's own rows do not stand in for the partner's that failed to come, and a refresh brings those.
TEST_P(FailedTradeRoster, ShowsNoOtherTeamsPlayersAndARefreshBringsThePartners)
{
    startProposal();
    EXPECT_TRUE(shows("that you offer")) << screen();
    tapText("Hugo Umbrell");
    tapText("Next");
    spoil(_service, "getTeamRosterInfo", GetParam());
    tapText("Salt & Pepper");
    tapText("ok");
    EXPECT_FALSE(shows("Hugo Umbrell")) << screen();
    EXPECT_FALSE(shows("that you offer")) << screen();

    tapShown("refreshGrid");
    EXPECT_TRUE(shows("that you want in return")) << screen();
    offerHugoForJonas();
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedTradeRoster,
                         ::testing::Values(Failure::REFUSED, Failure::BAD_GATEWAY, Failure::CUT));

/// The rows offered stay on show with their picks, and Next asks for the teams to trade with again.
TEST_P(FailedTradeRoster, OfTheTeamsToTradeWithLeavesTheOfferToSendAgain)
{
    startProposal();
    tapText("Hugo Umbrell");
    spoil(_service, "getTeamRosterInfo", GetParam());
    tapText("Next");
    tapText("ok");
    EXPECT_TRUE(shows("that you offer")) << screen();

    tapText("Next");
    tapText("Salt & Pepper");
    offerHugoForJonas();
}

}  // namespace
}  // namespace journeys

/*
 * Follows two paths through a league's screens where the reply or the choice made is out of the
 * ordinary, and checks both what is sent and what shows. One proposes a trade whose reply lacks
 * its message, the other changes the view type in the live scoring filter.
 */
#include "Journey.h"

#include "views/shell/SlideOutNavigation.h"

namespace journeys {
namespace {

using ::testing::SizeIs;
using Shell = views::SlideOutNavigation;

class LeagueScreens : public LeagueJourney {};

TEST_F(LeagueScreens, AProposalWithoutACommentSendsNoneAndAnAnswerWithoutTextStillOpensThePendingTrades)
{
    // Without this field in the reply the app falls back on its own error text, which the test
    // looks for below.
    _service.edit("proposeTrade", [](standin::Json& data) { data.erase("responseMsg"); });
    // What was typed for the forum is not the trade's comment.
    tapText("Start a new thread");
    const auto text = _driver->find("threadText");
    ASSERT_TRUE(text);
    _driver->tap(text.get());
    _driver->type("Meant for the forum");
    _driver->key(KeyEvent::BACK);
    finish();

    tapTab("Trans");
    tapText("Propose Trade");
    tapText("Hugo Umbrell");
    tapText("Next");
    tapText("Salt & Pepper");
    tapText("Jonas Quarrie");
    tapText("Next");
    tapText("Finish");

    const auto proposals = received("proposeTrade");
    ASSERT_THAT(proposals, SizeIs(1));
    EXPECT_EQ(proposals[0].data["comment"], "");
    EXPECT_TRUE(shows("Unknown Propose Trade error.")) << screen();
    tapText("ok");
    EXPECT_EQ(Shell::mode(), "pendingTradesMode");
    EXPECT_TRUE(shows("Offer to Salt & Pepper")) << screen();
}

TEST_F(LeagueScreens, ChoosingAnotherLiveViewTypeAsksAtOnceAndOffersItsOwnFilter)
{
    tapTab("Scoring");
    tapShown("liveFilter");
    ASSERT_TRUE(shows("Lineup Period")) << screen();
    // Takes the requests made so far, so that the count below holds only what the choice of Day
    // sends.
    received("getLiveScoringStats");

    tapText("ViewType");
    tapText("Day");
    const auto views = received("getLiveScoringStats");
    ASSERT_THAT(views, SizeIs(1));  // Before any Apply.
    EXPECT_EQ(views[0].data["viewType"], "1") << views[0].data.dump();
    // The filter for a day replaces the one for a lineup period, which was on offer when the
    // filter opened.
    EXPECT_TRUE(shows("Date")) << screen();
    EXPECT_FALSE(shows("Lineup Period")) << screen();
}

}  // namespace
}  // namespace journeys

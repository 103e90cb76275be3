#include "Journey.h"

#include "model/transport/ServerRequest.h"
#include "zorcomponents/engine/WindowLayer.h"

namespace journeys {
namespace {

using zorcomponents::WindowLayer;

constexpr auto NO_ANSWER = model::ServerRequest::NO_ANSWER;

/// A read whose part the service's reply leaves out, and what a sound reply to it shows.
struct Unanswered {
    const char* name;
    const char* method;
    /// Everything the member does up to the tap that sends the read.
    void (*prepare)(Journey&);
    /// The tap that sends the read.
    void (*send)(Journey&);
    /// A text of what the read shows when it is answered.
    const char* row;
    /// What shows in place of the rows of a list that has none.
    const char* emptyNotice = nullptr;
};

void PrintTo(const Unanswered& c, std::ostream* out)
{
    *out << c.name;
}

class MissingPart : public LeagueJourney, public ::testing::WithParamInterface<Unanswered> {
public:
    // For the table, which cannot reach the protected steps.
    void text(std::string_view shown) { tapText(shown); }
    void tab(std::string_view label) { tapTab(label); }
    void topmost(std::string_view shown) { tapTopmost(shown); }
    /// An entry of the transactions call-out.
    void item(std::string_view entry)
    {
        tapTab("Trans");
        tapText(entry);
    }
};

MissingPart& as(Journey& journey)
{
    return static_cast<MissingPart&>(journey);
}

TEST_P(MissingPart, FailsAsAReadAndIsNeverShownAsEmpty)
{
    const Unanswered& c = GetParam();
    c.prepare(*this);
    received(c.method);
    _service.leaveOut(c.method);
    c.send(*this);

    EXPECT_THAT(received(c.method), Not(IsEmpty()));
    EXPECT_TRUE(shows(NO_ANSWER)) << screen();
    tapText("ok");
    EXPECT_FALSE(WindowLayer::instance().dimmed()) << screen();
    EXPECT_FALSE(WindowLayer::instance().spinning());
    if (c.emptyNotice) {
        EXPECT_FALSE(shows(c.emptyNotice)) << screen();
    }

    // Asked again, the read is answered and shown.
    c.send(*this);
    EXPECT_TRUE(shows(c.row)) << screen();
    EXPECT_FALSE(shows(NO_ANSWER)) << screen();
}

void nothing(Journey&) {}

INSTANTIATE_TEST_SUITE_P(
    Reads, MissingPart,
    ::testing::Values(
        Unanswered{"Roster", "getTeamRosterInfo", nothing, [](Journey& j) { as(j).tab("Team"); }, "Hugo Umbrell"},
        Unanswered{"PlayerPool", "getPlayerStats", nothing, [](Journey& j) { as(j).tab("Players"); }, "Silas Rookwell"},
        Unanswered{"Chat", "getLeagueChatMsgs", nothing, [](Journey& j) { as(j).tab("Chat"); },
                   "Good luck this week, everyone."},
        Unanswered{"ForumThread", "getLeagueForumMsgs", nothing, [](Journey& j) { as(j).topmost("Trade deadline"); },
                   "Same here."},
        Unanswered{"TradePartners", "getTeamRosterInfo",
                   [](Journey& j) {
                       as(j).tab("Trans");
                       as(j).text("Propose Trade");
                       as(j).text("Hugo Umbrell");
                   },
                   [](Journey& j) { as(j).text("Next"); }, "Salt & Pepper"},
        Unanswered{"PendingClaims", "getPendingTransactions",
                   [](Journey& j) {
                       as(j).tab("Leagues");
                       as(j).text("Ironwood Dynasty");
                   },
                   [](Journey& j) { as(j).item("Pending Claims"); }, "Emmett Galvane", "No Pending Claims"},
        Unanswered{"PendingTrades", "getPendingTransactions", nothing, [](Journey& j) { as(j).item("Pending Trades"); },
                   "Offer from Salt & Pepper", "No Pending Trades"},
        Unanswered{"History", "getTransactionHistory", nothing, [](Journey& j) { as(j).item("Transaction History"); },
                   "Tobias Galvane claimed", "No Transactions"}),
    [](const ::testing::TestParamInfo<Unanswered>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace journeys

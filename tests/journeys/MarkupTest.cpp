#include "Journey.h"

#include <functional>

namespace journeys {
namespace {

/// Would change the look of a label if it were taken as markup.
const std::string HOSTILE = R"(Al <b>"Big"</b> & <font color="#FF0000">Co</font>)";

/// Puts the hostile text in place of every text of the reply that is the given one.
standin::Service::Edit renaming(const std::string& from)
{
    return [from](standin::Json& data) {
        const std::function<void(standin::Json&)> rename = [&](standin::Json& json) {
            if (json.is_string() && json.get<std::string>() == from)
                json = HOSTILE;
            else if (json.is_structured()) {
                for (auto& member : json)
                    rename(member);
            }
        };
        rename(data);
    };
}

struct Place {
    const char* name;
    const char* method;
    const char* replaced;
    std::function<void(Journey&)> reach;
};

class Markup : public Journey, public ::testing::WithParamInterface<Place> {
public:
    using Journey::tapTab;
    using Journey::tapText;
    using Journey::tapTopmost;
};

Markup& as(Journey& journey)
{
    return static_cast<Markup&>(journey);
}

TEST_P(Markup, NamesFromTheServiceShowAsTheyAre)
{
    const auto& [name, method, replaced, reach] = GetParam();
    _service.edit(method, renaming(replaced), standin::Times::Always);
    openLeague(standin::account::DEMO, "Harbour Lights League");
    reach(*this);
    EXPECT_THAT(shown(), HasTextWith(HOSTILE)) << screen();
}

const Place PLACES[] = {
    {"Standings", "getLeagueHomeInfo", "Foghorn Nine", [](Journey&) {}},
    {"ThreadTitle", "getLeagueHomeInfo", "Trade deadline", [](Journey&) {}},
    {"RosterPlayer", "getTeamRosterInfo", "Hugo Umbrell", [](Journey& j) { as(j).tapTab("Team"); }},
    {"PopUpName", "getTeamRosterInfo", "Hugo Umbrell",
     [](Journey& j) {
         as(j).tapTab("Team");
         as(j).tapText("Al <b>");
     }},
    {"TradeAction", "getPendingTransactions", "Withdraw",
     [](Journey& j) {
         as(j).tapTab("Trans");
         as(j).tapText("Pending Trades");
         as(j).tapText("Felix Greaver");
     }},
    {"PoolPlayer", "getPlayerStats", "Silas Rookwell", [](Journey& j) { as(j).tapTab("Players"); }},
    {"LiveTeam", "getLiveScoringStats", "Foghorn Nine", [](Journey& j) { as(j).tapTab("Scoring"); }},
    {"ThreadMessage", "getLeagueForumMsgs", "Same here.", [](Journey& j) { as(j).tapTopmost("Trade deadline"); }},
};

INSTANTIATE_TEST_SUITE_P(Places, Markup, ::testing::ValuesIn(PLACES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace journeys

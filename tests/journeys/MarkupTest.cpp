/*
 * Runs one test for each row of a table. A text in a service reply is swapped for one that holds
 * markup characters, the member goes to the screen that shows it, and the screen must show what
 * the row expects. Each row names the service method, the text to replace and the steps to the
 * screen. The edit is in place before the league is opened, so the first replies already carry the
 * new text.
 */
#include "Journey.h"

#include <functional>

namespace journeys {
namespace {

/// Would change the look of a label if it were taken as markup; its lone "&" keeps it from parsing as such.
const std::string HOSTILE = R"(Al <b>"Big"</b> & <font color="#FF0000">Co</font>)";
/// The same as well-formed markup, and how that looks.
const std::string MARKUP = R"(Al <b>"Big"</b> &amp; <font color="#FF0000">Co</font>)";
const std::string RENDERED = R"(Al "Big" & Co)";

/// Puts the text in place of every text of the reply that is the given one.
standin::Service::Edit renaming(const std::string& from, const std::string& to)
{
    // Captured by value: the edit runs when a reply is made, after renaming has returned and its
    // arguments are gone.
    return [from, to](standin::Json& data) {
        // A lambda has no name by which to call itself, so it recurses through this std::function.
        const std::function<void(standin::Json&)> rename = [&](standin::Json& json) {
            // Only a string equal to the whole text is replaced. With "Salt & Pepper" given, the
            // title "Offer from Salt & Pepper" stays as it is, so each place can be tested alone.
            if (json.is_string() && json.get<std::string>() == from)
                json = to;
            else if (json.is_structured()) {
                // For an object this visits the values and leaves the keys, so the reply keeps its
                // shape.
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
    /// The text that takes its place, and what shows of it.
    std::string given = HOSTILE;
    std::string shown = HOSTILE;
};

// The using declarations make the steps public, so that the functions in the table, which are not
// members, can call them.
class Markup : public Journey, public ::testing::WithParamInterface<Place> {
public:
    using Journey::tapTab;
    using Journey::tapText;
    using Journey::tapTopmost;
};

// The cast holds only because reach is always handed the running Markup fixture; any other Journey
// here would be undefined behaviour.
Markup& as(Journey& journey)
{
    return static_cast<Markup&>(journey);
}

/// Team names, titles and what members write show as they are; a player's name that parses as markup shows as markup.
TEST_P(Markup, NamesFromTheServiceShowAsTheyAreOrAsTheirMarkup)
{
    const Place& place = GetParam();
    // Must come before openLeague: the Standings and ThreadTitle rows look at the screen it opens
    // and take no further step.
    _service.edit(place.method, renaming(place.replaced, place.given), standin::Times::Always);
    openLeague(standin::account::DEMO, "Harbour Lights League");
    place.reach(*this);
    EXPECT_THAT(shown(), HasTextWith(place.shown)) << screen();
    // Where the text is to show unchanged, this check would contradict the one above. Where markup
    // is rendered, it proves that the raw source does not show as well.
    if (place.shown != place.given) {
        EXPECT_THAT(shown(), Not(HasTextWith(place.given))) << screen();
    }
}

void openLiveDetail(Journey& journey)
{
    as(journey).tapTab("Scoring");
    as(journey).tapText("Foghorn Nine");
}

// The rows that come here edit only the profile's reply, so the roster still lists the player
// under the old name.
void openProfile(Journey& journey, const char* tab, const char* player)
{
    as(journey).tapTab(tab);
    as(journey).tapText(player);
    as(journey).tapText("Show Profile");
}

void openPendingTrades(Journey& journey)
{
    as(journey).tapTab("Trans");
    as(journey).tapText("Pending Trades");
}

// A row of four values gets HOSTILE both as the text given and as the text shown. MARKUP twice
// means that even well-formed markup must show as its source there, and MARKUP with RENDERED that
// it must take effect.
const Place PLACES[] = {
    {"Standings", "getLeagueHomeInfo", "Foghorn Nine", [](Journey&) {}},
    {"ThreadTitle", "getLeagueHomeInfo", "Trade deadline", [](Journey&) {}},
    {"RosterPlayer", "getTeamRosterInfo", "Hugo Umbrell", [](Journey& j) { as(j).tapTab("Team"); }},
    {"RosterPlayerMarkup", "getTeamRosterInfo", "Hugo Umbrell", [](Journey& j) { as(j).tapTab("Team"); }, MARKUP,
     RENDERED},
    {"PopUpName", "getTeamRosterInfo", "Hugo Umbrell",
     [](Journey& j) {
         as(j).tapTab("Team");
         // The roster already shows the replaced name, so the tap looks for a piece of the new
         // text.
         as(j).tapText("Al <b>");
     }},
    {"ProfileName", "getPlayerProfile", "Hugo Umbrell", [](Journey& j) { openProfile(j, "Team", "Hugo Umbrell"); }},
    {"ProfileNameMarkup", "getPlayerProfile", "Hugo Umbrell",
     [](Journey& j) { openProfile(j, "Team", "Hugo Umbrell"); }, MARKUP, RENDERED},
    {"TradeAction", "getPendingTransactions", "Withdraw",
     [](Journey& j) {
         as(j).tapTab("Trans");
         as(j).tapText("Pending Trades");
         as(j).tapText("Felix Greaver");
     }},
    {"TradeTitle", "getPendingTransactions", "Offer from Salt & Pepper", openPendingTrades, MARKUP, MARKUP},
    {"TradeLine", "getPendingTransactions", "Waiting for an answer", openPendingTrades, MARKUP, MARKUP},
    {"TradeMoveTeam", "getPendingTransactions", "Salt & Pepper", openPendingTrades, MARKUP, MARKUP},
    {"PoolPlayer", "getPlayerStats", "Silas Rookwell", [](Journey& j) { as(j).tapTab("Players"); }},
    {"PoolPlayerMarkup", "getPlayerStats", "Silas Rookwell", [](Journey& j) { as(j).tapTab("Players"); }, MARKUP,
     RENDERED},
    {"LiveTeam", "getLiveScoringStats", "Foghorn Nine", [](Journey& j) { as(j).tapTab("Scoring"); }},
    {"LiveScorer", "getLiveScoringStats", "Felix O'Dannery", [](Journey& j) { openLiveDetail(j); }},
    {"LiveScorerMarkup", "getLiveScoringStats", "Felix O'Dannery", [](Journey& j) { openLiveDetail(j); }, MARKUP,
     RENDERED},
    {"ThreadMessage", "getLeagueForumMsgs", "Same here.", [](Journey& j) { as(j).tapTopmost("Trade deadline"); }},
};

INSTANTIATE_TEST_SUITE_P(Places, Markup, ::testing::ValuesIn(PLACES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace journeys

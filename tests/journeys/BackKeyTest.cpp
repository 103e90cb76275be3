/*
 * Presses the back key once from each place in a table and checks where that leads. A row supplies
 * a function that walks to the place and one that checks the outcome, and a single parameterised
 * test body runs them around the key press. The rows are lambdas and free functions that take a
 * plain Journey, so they turn it back into the fixture to use its helpers. Most checks combine
 * page numbers and the shell's mode with the texts on screen, because one page serves several
 * screens.
 */
#include "Journey.h"

#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/pages/UIPages.h"

#include <functional>

namespace journeys {
namespace {

/// Where the back key is pressed, and where it must lead.
struct Step {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    std::function<void(Journey&)> reach;
    std::function<void(Journey&)> check;
};

// A member named here becomes public in this class, so a step that calls a further non-public
// helper of Journey needs it listed too.
class BackKey : public Journey, public ::testing::WithParamInterface<Step> {
public:
    // The steps reach into the fixture.
    using Journey::_driver;
    using Journey::_service;
    using Journey::finish;
    using Journey::openLeague;
    using Journey::received;
    using Journey::screen;
    using Journey::shows;
    using Journey::signIn;
    using Journey::tapShown;
    using Journey::tapTab;
    using Journey::tapText;
    using Journey::tapTopmost;
};

int page()
{
    return Pages::pages()->pageNumber();
}

int tabPage()
{
    return Pages::tabpages()->pageNumber();
}

// The cast is unchecked. It holds because the test body passes its own fixture to the steps; any
// other Journey would be undefined behaviour.
BackKey& as(Journey& journey)
{
    return static_cast<BackKey&>(journey);
}

void inLeague(Journey& journey)
{
    as(journey).openLeague(standin::account::DEMO, "Harbour Lights League");
}

// The mode is checked as well as the pages, since the roster also sits on DATA_SCREEN, with
// "teamRosterMode".
void atHome(Journey& journey)
{
    EXPECT_EQ(page(), Pages::TABS);
    EXPECT_EQ(tabPage(), Pages::DATA_SCREEN);
    EXPECT_EQ(Shell::mode(), "standingsMode");
    EXPECT_TRUE(as(journey).shows("Standings")) << as(journey).screen();
}

TEST_P(BackKey, LeadsOneStepBack)
{
    GetParam().reach(*this);
    // Takes the home reads made on the way, so that a check sees only those that the key caused,
    // as PendingClaims needs.
    received("getLeagueHomeInfo");
    _driver->key(KeyEvent::BACK);
    finish();
    GetParam().check(*this);
    EXPECT_TRUE(_driver->outside().uncaught.empty());
}

const Step STEPS[] = {
    {"HelpOpen",
     [](Journey& j) {
         inLeague(j);
         as(j).tapTab("Help");
     },
     [](Journey& j) {
         EXPECT_FALSE(as(j)._driver->outside().webView);
         EXPECT_EQ(Shell::mode(), "standingsMode");
     }},
    {"PendingClaims",
     [](Journey& j) {
         inLeague(j);
         as(j).tapTab("Trans");
         as(j).tapText("Pending Claims");
     },
     [](Journey& j) {
         atHome(j);
         EXPECT_THAT(as(j).received("getLeagueHomeInfo"), Not(IsEmpty()));
     }},
    {"ProfileFromHistory",
     [](Journey& j) {
         inLeague(j);
         as(j).tapTab("Trans");
         as(j).tapText("Transaction History");
         as(j).tapText("Tobias Galvane claimed");
         // Proves that the profile did open; otherwise the check that it is gone would pass
         // without it.
         EXPECT_TRUE(as(j).shows("Upcoming Events")) << as(j).screen();
     },
     [](Journey& j) {
         EXPECT_EQ(Shell::mode(), "transactionHistoryMode");
         EXPECT_FALSE(as(j).shows("Upcoming Events"));
     }},
    {"SignInPage", [](Journey&) {}, [](Journey& j) { EXPECT_TRUE(as(j)._driver->outside().exited); }},
    {"WelcomePage", [](Journey& j) { as(j).signIn(standin::account::WELCOME); },
     [](Journey& j) {
         EXPECT_EQ(page(), Pages::SIGN_IN);
         // The same key exits the app from the sign-in page, so one press must not do both steps.
         EXPECT_FALSE(as(j)._driver->outside().exited);
     }},
    {"LeagueList", [](Journey& j) { as(j).signIn(standin::account::DEMO); },
     [](Journey& j) {
         EXPECT_EQ(page(), Pages::SIGN_IN);
         EXPECT_FALSE(as(j)._driver->outside().exited);
     }},
    {"LiveSummary",
     [](Journey& j) {
         inLeague(j);
         as(j).tapTab("Scoring");
     },
     atHome},
    {"Roster",
     [](Journey& j) {
         inLeague(j);
         as(j).tapTab("Team");
     },
     atHome},
    {"LeagueHome", inLeague,
     [](Journey& j) {
         EXPECT_EQ(page(), Pages::TABS);
         EXPECT_EQ(tabPage(), Pages::LEAGUE_LIST);
         EXPECT_TRUE(as(j).shows("Ironwood Dynasty"));
     }},
    {"ProfileStats",
     [](Journey& j) {
         inLeague(j);
         as(j).tapTab("Team");
         as(j).tapText("Hugo Umbrell");
         as(j).tapText("Show Profile");
         as(j).tapTopmost("Stats");
     },
     [](Journey& j) {
         EXPECT_EQ(tabPage(), Pages::DATA_SCREEN);
         EXPECT_EQ(Shell::mode(), "teamRosterMode");
         EXPECT_FALSE(as(j).shows("Player Stats"));
     }},
    {"AdminPage",
     [](Journey& j) {
         as(j).signIn(standin::account::STAFF);
         as(j).tapTab("Admin");
         // The check only asks for a page other than ADMIN, which would hold if the page had never
         // opened.
         EXPECT_EQ(page(), Pages::ADMIN);
     },
     [](Journey&) { EXPECT_NE(page(), Pages::ADMIN); }},
    {"ChatRecipients",
     [](Journey& j) {
         inLeague(j);
         as(j).tapTab("Chat");
         as(j).tapText("Send to...");
         as(j).tapText("Salt & Pepper");
     },
     [](Journey& j) {
         EXPECT_EQ(page(), Pages::TEXT_ENTRY);
         EXPECT_TRUE(as(j).shows("Send to: ALL")) << as(j).screen();  // The choice was dropped.
     }},
    {"LeagueHistory",
     [](Journey& j) {
         as(j).signIn(standin::account::DEMO);
         as(j).tapText("League History");
     },
     [](Journey& j) {
         EXPECT_EQ(page(), Pages::TABS);
         EXPECT_EQ(tabPage(), Pages::LEAGUE_LIST);
         EXPECT_TRUE(as(j).shows("Ironwood Dynasty")) << as(j).screen();
     }},
    {"Thread",
     [](Journey& j) {
         inLeague(j);
         as(j).tapTopmost("Trade deadline");
     },
     atHome},
    {"LiveDetail",
     [](Journey& j) {
         inLeague(j);
         as(j).tapTab("Scoring");
         as(j).tapText("Foghorn Nine");
     },
     [](Journey& j) {
         EXPECT_EQ(page(), Pages::TABS);
         // One level at a time: the detail leads to the scoring summary, and the summary leads
         // home in its own row.
         EXPECT_EQ(Shell::mode(), "liveScoringMode");
         EXPECT_TRUE(as(j).shows("Dockside Dingers"));
     }},
    {"FilterChoices",
     [](Journey& j) {
         inLeague(j);
         as(j).tapTab("Players");
         as(j).tapShown("settings");
         as(j).tapText("Sort");
     },
     [](Journey& j) {
         EXPECT_EQ(page(), Pages::FILTERS);
         // The page number cannot tell the choices from the list of filters, as both are on
         // FILTERS; this text can.
         EXPECT_TRUE(as(j).shows("Reset All Filters"));
     }},
    {"FilterList",
     [](Journey& j) {
         inLeague(j);
         as(j).tapTab("Players");
         // Sets aside the read that opening the pool made. The test body does this for the home
         // read alone, and the check below expects no read of the pool after the key.
         as(j).received("getPlayerStats");
         as(j).tapShown("settings");
     },
     [](Journey& j) {
         EXPECT_EQ(page(), Pages::TABS);
         EXPECT_THAT(as(j).received("getPlayerStats"), IsEmpty());
     }},
    {"NewThread",
     [](Journey& j) {
         inLeague(j);
         as(j).tapText("Start a new thread");
     },
     [](Journey&) { EXPECT_EQ(page(), Pages::TABS); }},
    {"Reply",
     [](Journey& j) {
         inLeague(j);
         as(j).tapTopmost("Trade deadline");
         as(j).tapText("Same here.");
         as(j).tapText("Reply");
     },
     [](Journey& j) {
         EXPECT_EQ(page(), Pages::MESSAGES);
         EXPECT_TRUE(as(j).shows("Trade deadline"));
     }},
    {"Chat",
     [](Journey& j) {
         inLeague(j);
         as(j).tapTab("Chat");
     },
     atHome},
};

// The last argument names the tests by row, so the roster's runs as
// Places/BackKey.LeadsOneStepBack/Roster and not under its index, 7.
INSTANTIATE_TEST_SUITE_P(Places, BackKey, ::testing::ValuesIn(STEPS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace journeys

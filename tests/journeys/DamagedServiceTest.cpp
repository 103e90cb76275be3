#include "Journey.h"

#include "views/shell/Pages.h"
#include "zorcomponents/engine/WindowLayer.h"
#include "zorcomponents/pages/UIPages.h"

#include <functional>

namespace journeys {
namespace {

using zorcomponents::WindowLayer;

constexpr std::size_t HUGE_TEXT = 100'000;
constexpr int HUGE_TEXTS = 10;

/// What goes wrong with the reply.
enum class Damage { ERROR_PAGE, NOT_JSON, CUT, EMPTY_DATA, MEMBERS_RETYPED, HUGE_TEXTS };

struct Case {
    const char* method;
    /// What the member does that sends it, once signed in and in a league (or before, for the sign-in).
    const char* tab;
    Damage damage;
};

std::string nameOf(const ::testing::TestParamInfo<Case>& info)
{
    static const char* const damages[] = {"ErrorPage", "NotJson", "Cut", "EmptyData", "MembersRetyped", "HugeTexts"};
    return std::string(info.param.method) + "_" + damages[static_cast<int>(info.param.damage)];
}

/// Every member of an object becomes a number, every number a text, every list an object.
void retype(standin::Json& json)
{
    if (json.is_object()) {
        for (auto& [key, value] : json.items()) {
            if (value.is_number())
                value = "x" + value.dump();
            else if (value.is_array())
                value = standin::Json::object({{"0", value}});
            else if (value.is_string())
                value = 7;
            else
                retype(value);
        }
    }
}

/// Makes the first texts of a reply huge, as a broken service might.
void inflate(standin::Json& json, int& left)
{
    if (json.is_string() && left > 0) {
        --left;
        json = json.get<std::string>() + std::string(HUGE_TEXT, 'W');
    } else if (json.is_structured()) {
        for (auto& value : json)
            inflate(value, left);
    }
}

class DamagedService : public Journey, public ::testing::WithParamInterface<Case> {
protected:
    void damage(const Case& c)
    {
        switch (c.damage) {
        case Damage::ERROR_PAGE:
            _service.replace(c.method, {.status = 502, .body = "<html><body>Bad gateway</body></html>"});
            break;
        case Damage::NOT_JSON:
            _service.replace(c.method, {.status = 200, .body = "{\"responses\": [ {\"msgId\""});
            break;
        case Damage::CUT:
            _service.cut(c.method);
            break;
        case Damage::EMPTY_DATA:
            _service.edit(c.method, [](standin::Json& data) { data = standin::Json::object(); });
            break;
        case Damage::MEMBERS_RETYPED:
            _service.edit(c.method, retype);
            break;
        case Damage::HUGE_TEXTS:
            _service.edit(c.method, [](standin::Json& data) {
                int left = HUGE_TEXTS;
                inflate(data, left);
            });
            break;
        }
    }
};

/// The member is told or shown something, nothing is left dimmed or turning, nothing reaches the uncaught-error
/// handler (which fails the test), and the client goes on working afterwards.
TEST_P(DamagedService, LeavesTheMemberInformedAndTheClientWorking)
{
    const Case& c = GetParam();
    const bool atSignIn = std::string(c.method) == "login";
    if (atSignIn) {
        damage(c);
        signIn(standin::account::DEMO);
    } else {
        openLeague(standin::account::DEMO, "Harbour Lights League");
        damage(c);
        tapTab(c.tab);
    }

    // A message may stand open; its button closes it and lifts the shade.
    if (std::ranges::count(shown(), "ok") > 0)
        tapText("ok");
    EXPECT_FALSE(WindowLayer::instance().dimmed()) << ::testing::PrintToString(shown());
    EXPECT_FALSE(WindowLayer::instance().spinning());

    _service.clearOverrides();
    if (views::Pages::pages()->pageNumber() != views::Pages::SIGN_IN &&
        views::Pages::pages()->pageNumber() != views::Pages::TABS) {
        _driver->key(KeyEvent::BACK);
        finish();
    }
    if (atSignIn && views::Pages::pages()->pageNumber() == views::Pages::TABS) {
        // A damaged sign-in that still reads as one leads to the picker.
        EXPECT_TRUE(shows("Select League"));
    } else if (views::Pages::pages()->pageNumber() == views::Pages::SIGN_IN) {
        // The user name stays; Ok emptied the password.
        _driver->tap(_driver->find("password").get());
        _driver->type(standin::account::passwordOf(standin::account::DEMO));
        tapText("Login");
        EXPECT_TRUE(shows("Harbour Lights League")) << ::testing::PrintToString(shown());
    } else {
        tapTab("Home");
        EXPECT_TRUE(shows("Standings")) << ::testing::PrintToString(shown());
    }
}

std::vector<Case> cases()
{
    const std::pair<const char*, const char*> calls[] = {
        {"login", ""},
        {"getTeamRosterInfo", "Team"},
        {"getPlayerStats", "Players"},
        {"getLiveScoringStats", "Scoring"},
        {"getLeagueChatMsgs", "Chat"},
    };
    std::vector<Case> all;
    for (const auto& [method, tab] : calls) {
        for (const Damage damage : {Damage::ERROR_PAGE, Damage::NOT_JSON, Damage::CUT, Damage::EMPTY_DATA,
                                    Damage::MEMBERS_RETYPED, Damage::HUGE_TEXTS})
            all.push_back({method, tab, damage});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Replies, DamagedService, ::testing::ValuesIn(cases()), nameOf);

}  // namespace
}  // namespace journeys

#include "Journey.h"
#include "Properties.h"

#include "base/Text.h"
#include "drive/Monkey.h"
#include "platform/net/HttpTransfer.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/engine/WindowLayer.h"
#include "zorcomponents/pages/UIPages.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <random>

namespace journeys {
namespace {

/// The seeds that every build runs. By hand, `KORBALT_SEEDS` ("FIRST-LAST") and `KORBALT_STEPS` run others, one seed a
/// process; `KORBALT_TRACE` tells each step, and `KORBALT_PNG_STEP` saves the screen before that step. Seed 805 once
/// confirmed a claim after the pool had been left, and showed the roster under the Home tab.
constexpr std::array<unsigned, 7> FIXED_SEEDS{1, 2, 3, 4, 5, 6, 805};
constexpr int FIXED_STEPS = 400;

/// One step in this many spoils the next reply, whatever it answers.
constexpr int SPOILED_SHARE = 12;
/// Most steps between two moments at which every reply has been heard.
constexpr int MOST_STEPS_UNHEARD = 12;
/// Real time that a held reply is given before it is let go.
constexpr int HELD_MILLISECONDS = 300;

std::vector<unsigned> seeds()
{
    std::vector<unsigned> all;
    if (const char* range = std::getenv("KORBALT_SEEDS")) {
        const std::string text = range;
        const auto dash = text.find('-');
        const unsigned first = std::stoul(text.substr(0, dash));
        const unsigned last = dash == std::string::npos ? first : std::stoul(text.substr(dash + 1));
        for (unsigned seed = first; seed <= last; ++seed)
            all.push_back(seed);
        return all;
    }
    return {FIXED_SEEDS.begin(), FIXED_SEEDS.end()};
}

int steps()
{
    const char* count = std::getenv("KORBALT_STEPS");
    return count ? std::atoi(count) : FIXED_STEPS;
}

/// The ways in which a reply goes wrong.
enum class Spoil { EMPTY, CUT, ERROR_PAGE, ERROR_TEXT, SLOW, COUNT };
constexpr std::array<const char*, 5> SPOILS{"empty", "cut", "an error page", "an error text", "slow"};

class RandomUse : public Journey, public ::testing::WithParamInterface<unsigned> {
protected:
    /// The next message, a read or a write, gets a reply that goes wrong.
    void spoil(Spoil how, const std::string& method = "")
    {
        switch (how) {
        case Spoil::EMPTY:
            return _service.replace(method, {.status = 200});
        case Spoil::CUT:
            return _service.cut(method);
        case Spoil::ERROR_PAGE:
            return _service.replace(method, {.status = 502,
                                             .headers = {{"Content-Type", "text/html"}},
                                             .body = "<html><body><h1>Bad Gateway</h1></body></html>"});
        case Spoil::ERROR_TEXT:
            return _service.refuse(method, "The service is busy. Try again in a minute.");
        case Spoil::SLOW:
        case Spoil::COUNT:
            _held = true;
            return _service.hold(method);
        }
    }

    /// Lets every reply be heard, a held one after a while.
    void settle()
    {
        for (int round = 0; round < 40; ++round) {
            if (_driver->host().runUntil([] { return HttpTransfer::inFlight() == 0; }, HELD_MILLISECONDS))
                return;
            _service.release();
        }
        FAIL() << "a transfer is still in flight";
    }

    void trace(int step, const drive::Monkey& monkey) const
    {
        using Shell = views::SlideOutNavigation;
        const auto window = join(_driver->texts(zorcomponents::UI::windowLayer().get()), " | ");
        std::cout << "step " << step << " [page " << views::Pages::pages()->pageNumber() << ", \"" << Shell::mode()
                  << "\", tab " << Shell::tabBarIndex() << "]: " << monkey.did()
                  << (zorcomponents::WindowLayer::instance().dimmed() ? " (under: " + window + ")" : "") << "\n";
    }

    bool _held = false;
};

/// A member who taps what is on screen and anywhere, drags, types, turns the phone, waits and leaves the app, while
/// the service's replies now and then come empty, cut, as an error page, an error text or late, breaks nothing of what
/// must always hold (see `Properties`), and what is shown is what a full repaint shows.
TEST_P(RandomUse, KeepsWhatMustAlwaysHold)
{
    openLeague(standin::account::DEMO, "Harbour Lights League");
    drive::Monkey monkey(*_driver, GetParam());
    monkey.credentials(standin::account::DEMO, standin::account::passwordOf(standin::account::DEMO));
    std::mt19937 random(GetParam() * 7919 + 1);
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };

    // Each write meets one reply that goes wrong, whenever it comes.
    for (const char* write : {"postLeagueChatMsg", "postLeagueForumMsg", "sendFeedback", "createClaimDrop",
                              "confirmOrExecuteTeamRosterChanges", "changePendingClaimDetails", "proposeTrade"})
        spoil(static_cast<Spoil>(below(static_cast<int>(Spoil::COUNT))), write);

    Properties properties(*_driver, _service);
    const bool tracing = std::getenv("KORBALT_TRACE") != nullptr;
    monkey.watchTaps([&](Point point) { properties.tapping(point); });
    int untilSettled = 1 + below(MOST_STEPS_UNHEARD);
    const int count = steps();
    for (int step = 0; step < count && !HasFatalFailure(); ++step) {
        if (below(SPOILED_SHARE) == 0) {
            const auto how = static_cast<Spoil>(below(static_cast<int>(Spoil::COUNT)));
            if (tracing)
                std::cout << "the next reply comes " << SPOILS[static_cast<size_t>(how)] << "\n";
            spoil(how);
        }
        if (const char* shot = std::getenv("KORBALT_PNG_STEP"); shot && std::atoi(shot) == step)
            _driver->png(std::string("/tmp/korbalt-step-") + shot + ".png");
        properties.beforeStep(step);
        monkey.act();
        if (tracing)
            trace(step, monkey);
        properties.afterStep(monkey.inBackground(), monkey.pressedBack());
        if (--untilSettled > 0)
            continue;
        untilSettled = 1 + below(MOST_STEPS_UNHEARD);
        // A slow reply is still on its way while the member goes on.
        if (std::exchange(_held, false))
            continue;
        settle();
        properties.afterSettle();
        if (tracing)
            std::cout << "every reply heard\n";
    }
    settle();
    properties.afterSettle();

    for (const auto& [check, count] : properties.tried())
        std::cout << "tried " << count << ": " << check << "\n";
    for (const auto& finding : properties.findings())
        ADD_FAILURE() << "step " << finding.step << ": " << finding.check << ": " << finding.what;
    const auto patched = _driver->host().pixels();
    _driver->host().invalidateAll();
    EXPECT_TRUE(patched == _driver->host().pixels()) << "a change was not repainted";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, ::testing::ValuesIn(seeds()));

}  // namespace
}  // namespace journeys

#include "Journey.h"

#include <cstddef>

/// The address sanitizer's count of the bytes that are allocated and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)

namespace journeys {
namespace {

constexpr int ROUNDS = 200;
/// Rounds before the first measure, by which the bounded caches of glyphs, shapes and kerning have filled: until
/// about the hundredth round they grow by a few kilobytes a round, and then not at all.
constexpr int WARM_UP = 100;
/// What the heap may grow by between the two measures.
constexpr double MOST_GROWTH = 0.01;

class Rounds : public Journey {
protected:
    void round()
    {
        for (const char* tab : {"Home", "Players", "Team", "Scoring"})
            tapTab(tab);
        tapTab("Chat");
        _driver->key(KeyEvent::BACK);
        finish();
    }
};

/// Leaks themselves are caught by the leak checker when the process ends; this catches what is kept but never freed.
TEST_F(Rounds, OfTheLeagueScreensLeaveTheHeapFlat)
{
    openLeague(standin::account::DEMO, "Harbour Lights League");
    for (int count = 0; count < WARM_UP; ++count)
        round();
    // The service runs in this process and keeps what it receives, which is not the client's to answer for.
    forgetTraffic();
    const auto before = static_cast<double>(__sanitizer_get_current_allocated_bytes());
    for (int count = WARM_UP; count < ROUNDS && !HasFailure(); ++count)
        round();
    forgetTraffic();
    const auto after = static_cast<double>(__sanitizer_get_current_allocated_bytes());
    EXPECT_LT(after, before * (1 + MOST_GROWTH)) << "from " << before << " to " << after << " bytes";
    EXPECT_TRUE(_driver->outside().uncaught.empty());
}

}  // namespace
}  // namespace journeys

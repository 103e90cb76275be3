#include "Journey.h"

#include "drive/Monkey.h"

namespace journeys {
namespace {

constexpr int STEPS = 400;
constexpr int STEPS_BETWEEN_REPLIES = 10;

class RandomUse : public Journey, public ::testing::WithParamInterface<unsigned> {};

/// A member who taps, drags, types, turns the phone and leaves the app at random, with the service answering, breaks
/// nothing: what reaches the uncaught-error handler fails the test, and what is shown is what a full repaint shows.
TEST_P(RandomUse, OfTheWholeClientBreaksNothing)
{
    openLeague(standin::account::DEMO, "Harbour Lights League");
    drive::Monkey monkey(*_driver, GetParam());
    for (int step = 0; step < STEPS && !HasFailure(); ++step) {
        monkey.act();
        if (step % STEPS_BETWEEN_REPLIES == 0)
            _driver->settle();
    }
    finish();

    const auto patched = _driver->host().pixels();
    _driver->host().invalidateAll();
    EXPECT_TRUE(patched == _driver->host().pixels()) << "a change was not repainted";
    EXPECT_TRUE(_driver->outside().uncaught.empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, ::testing::Values(1U, 2U, 3U, 4U, 5U, 6U));

}  // namespace
}  // namespace journeys

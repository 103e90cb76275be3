/*
 * Turns each .xml file in the examples folder into a test that performs up to 300 random actions
 * on it. Afterwards the picture built from partial repaints must equal a full repaint, and
 * clearing the UI must leave no timer running.
 */
#include "drive/Monkey.h"
#include "platform/time/Clock.h"
#include "support/Files.h"
#include "zorcomponents/engine/UI.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korbalt {
namespace {

using namespace zorcomponents;

std::vector<std::string> exampleNames()
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(support::sourceFile("examples"))) {
        if (file.path().extension() == ".xml")
            names.push_back(file.path().stem());
    }
    // A directory is listed in no fixed order, so sorting keeps the order of the tests stable.
    std::ranges::sort(names);
    return names;
}

std::string testName(const testing::TestParamInfo<std::string>& example)
{
    // GoogleTest accepts only letters, digits and underscores in these names, so a-b becomes a_b.
    std::string name = example.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

class Example : public testing::TestWithParam<std::string> {};

// Run with --gtest_shuffle for other gestures than these; a failure repeats with the seed that is printed.
TEST_P(Example, SurvivesRandomUseAndLeavesNoTimerBehind)
{
    drive::Driver driver(support::readFile(support::sourceFile("examples/" + GetParam() + ".xml")));
    drive::Monkey monkey(driver, GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1);

    for (int step = 0; step < 300 && !HasFailure(); ++step) {
        monkey.act();
        // Painting every fifth step lets the changes of several actions pile up into one repaint.
        if (step % 5 == 0)
            driver.host().paint();
    }

    const auto patched = driver.host().pixels();
    driver.host().invalidateAll();
    EXPECT_TRUE(patched == driver.host().pixels()) << "a change was not repainted";

    UI::clear();
    driver.wait(1000);
    EXPECT_EQ(Clock::runningTimers(), 0);
}

INSTANTIATE_TEST_SUITE_P(All, Example, testing::ValuesIn(exampleNames()), testName);

}  // namespace
}  // namespace korbalt

/*
 * Checks that a reset destroys class-wide states in reverse order of their making, makes them
 * again on next use and restores registered settings.
 */
#include "base/ClassWide.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace base {
namespace {

using testing::ElementsAre;

/// What the states saw when they were made and when they went.
std::vector<std::string> lifeOf;
std::string madeFrom;

int setting = 1;
// Registered while `setting` is still 1, which is the value the reset brings back.
[[maybe_unused]] const bool kept = keptForReset(setting);

struct Early {
    Early() { lifeOf.push_back("early from " + madeFrom); }
    ~Early() { lifeOf.push_back("early goes"); }
};

struct Late {
    Late() { lifeOf.push_back("late from " + madeFrom); }
    ~Late() { lifeOf.push_back("late goes"); }
};

TEST(ClassWide, AResetDropsStatesLatestFirstToBeMadeAgainOnTheirNextUseAndPutsSettingsBack)
{
    madeFrom = "first";
    resettable<Early>();
    resettable<Late>();
    setting = 2;

    lifeOf.clear();
    // Changed before the reset, so the text shows when a state was really made: "late from second"
    // can only come from the later use.
    madeFrom = "second";
    resetClassWide();
    EXPECT_THAT(lifeOf, ElementsAre("late goes", "early goes")) << "nothing is made before its next use";
    EXPECT_EQ(setting, 1);

    lifeOf.clear();
    resettable<Late>();
    EXPECT_THAT(lifeOf, ElementsAre("late from second"));
}

}  // namespace
}  // namespace base

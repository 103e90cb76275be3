#include "base/ClassWide.h"
#include "support/Files.h"
#include "support/Uncaught.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

/// Each test starts on class-wide state as a fresh program has it, whatever ran before it in this process.
class FreshClassWideState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { base::resetClassWide(); }
};

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        setenv(folder, support::scratchFolder().c_str(), 1);
    // Else the GUI library makes one in the shared temporary folder, and leaves it there.
    setenv("XDG_RUNTIME_DIR", support::scratchFolder().c_str(), 0);
    support::failOnUncaughtErrors();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshClassWideState);
    return RUN_ALL_TESTS();
}

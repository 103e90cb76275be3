#include "support/Files.h"
#include "support/Uncaught.h"

#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        setenv(folder, support::scratchFolder().c_str(), 1);
    support::failOnUncaughtErrors();
    return RUN_ALL_TESTS();
}

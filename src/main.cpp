#include "controller/KorbaltMobileMain.h"
#include "platform/display/Stage.h"
#include "platform/hosts/WindowHost.h"
#include "platform/system/Settings.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

/// Reads the settings, says what is wrong with them, and ends; the start scripts ask before they start anything.
constexpr std::string_view CHECK_SETTINGS = "--check-settings";

}  // namespace

int main(int argc, char** argv)
{
    using namespace controller;

    try {
        if (const auto problem = Settings::problem())
            throw Error(*problem);
        if (argc > 1 && argv[1] == CHECK_SETTINGS)
            return EXIT_SUCCESS;

        WindowHost host;
        make<KorbaltMobileMain>(host.stage());
        host.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korbalt: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

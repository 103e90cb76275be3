#include "controller/KorbaltMobileMain.h"
#include "platform/display/Stage.h"
#include "platform/hosts/WindowHost.h"
#include "platform/system/Settings.h"

#include <cstdio>
#include <cstdlib>

int main()
{
    using namespace controller;

    try {
        if (const auto problem = Settings::problem())
            throw Error(*problem);

        WindowHost host;
        make<KorbaltMobileMain>(host.stage());
        host.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korbalt: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

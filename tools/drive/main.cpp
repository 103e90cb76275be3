/*
 * Runs a layout or the client either in a window or under a driver that serves commands. In both
 * cases the host is made first, then given its store folder, then its stage is filled, and only
 * then does its loop start. A standard exception from any of these steps is printed to stderr and
 * gives exit code 2.
 */
#include "drive/Commands.h"
#include "drive/FolderStores.h"
#include "drive/Options.h"
#include "platform/hosts/WindowHost.h"
#include "platform/system/Settings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace drive {

namespace {

std::string readLayout(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // On some systems a directory opens as a stream without an error, so the stream's state alone
    // does not rule one out.
    if (!file || std::filesystem::is_directory(path))
        throw Error("\"" + path + "\" cannot be read");
    std::ostringstream layout;
    layout << file.rdbuf();
    return layout.str();
}

void open(Stage& stage, const Options& options)
{
    if (options.client)
        openClient(stage);
    else
        openLayout(stage, readLayout(options.layoutFile));
}

void run(const Options& options)
{
    // Help comes before the settings check, so it is printed even when the settings have a
    // problem.
    if (options.help) {
        std::puts(Options::USAGE);
        return;
    }
    if (const auto problem = Settings::problem())
        throw Error(*problem);

    if (options.window) {
        WindowHost host(options.device);
        if (!options.storeFolder.empty())
            host.storeKeeper(make<FolderStores>(options.storeFolder));
        open(*host.stage(), options);
        host.run();
    } else {
        Driver driver(options.device);
        if (!options.storeFolder.empty())
            driver.keepStoresIn(options.storeFolder);
        open(*driver.stage(), options);
        serveCommands(driver);
    }
}

}  // namespace

}  // namespace drive

int main(int argc, char** argv)
{
    try {
        drive::run(drive::Options::parse({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drive: %s\n", error.what());
        return 2;
    }
}

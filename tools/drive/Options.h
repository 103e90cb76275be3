#pragma once

#include "platform/system/Device.h"

#include <string>
#include <vector>

namespace drive {

/// The command line of `drive`.
struct Options {
    static constexpr int LARGEST_SIDE = 16384;
    static constexpr const char* USAGE =
        "usage: drive [--size WxH] [--dpi N] [--window] [--stores FOLDER] (LAYOUT.xml | --client)";

    /// An `Error` that names the first fault.
    static Options parse(const std::vector<std::string>& words);

    platform::Device device;
    std::string layoutFile;

    /// Where the stores are kept from one run to the next; empty keeps them in memory.
    std::string storeFolder;
    bool client = false;
    bool window = false;
    bool help = false;
};

}  // namespace drive

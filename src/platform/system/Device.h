#pragma once

#include "platform/Namespace.h"

#include <string>

namespace platform {

/// Facts about what the program runs on.
struct Device {
    static constexpr double REFERENCE_DPI = 160;

    /// In device pixels.
    int screenWidth = 360;
    int screenHeight = 640;
    double dpi = REFERENCE_DPI;

    /// A window on a desktop, as opposed to a phone or tablet.
    bool isDesktop = false;

    static Device current();

    static std::string operatingSystem();
    static std::string runtimeVersion();
};

}  // namespace platform

#pragma once

#include "widgets/Namespace.h"

#include <string_view>

namespace widgets {

/// The names of the events that switch a chart's look, sent as a `MyEvent` to its `controls`, and of its colour
/// modes.
struct GraphSettings {
    /// Inverts the flag that the parameter names.
    static constexpr std::string_view SELECTED = "GraphSettings.selected";
    static constexpr std::string_view THREED = "GraphSettings.threed";
    static constexpr std::string_view STACK = "GraphSettings.stack";
    static constexpr std::string_view SWAP = "GraphSettings.swap";

    /// Sets the palette start to the parameter, and drops the custom colours.
    static constexpr std::string_view START = "GraphSettings.start";

    /// Sets the colour mode to the parameter.
    static constexpr std::string_view NEWMODE = "GraphSettings.newmode";

    /// Palette colours by the first index, shaded by the second.
    static constexpr std::string_view RAINBOW = "GraphSettings.rainbow";

    /// Grey levels by the first index, shaded by the second.
    static constexpr std::string_view GREYSCALE0 = "GraphSettings.greyscale0";

    /// Palette colours by the second index, shaded by the first.
    static constexpr std::string_view SUBTLE = "GraphSettings.subtle";

    /// Inverted grey levels by the second index, shaded by the first; also any unknown mode.
    static constexpr std::string_view GREYSCALE1 = "GraphSettings.greyscale1";
};

}  // namespace widgets

#pragma once

#include "platform/display/Picture.h"
#include "theme/Namespace.h"

#include <string>
#include <string_view>

namespace theme {

/// The classes of screen density for which a sport's picture is carried.
enum class Density { LOW, MEDIUM, HIGH, EXTRA_HIGH };

/// The table of the pictures that the client carries. Layouts splice in the names; code asks for a picture with `find`.
class Pictures {
public:
    Pictures() = delete;

    // The flags beside a player's name.
    static constexpr std::string_view FREE_AGENT = "freeAgentSmall";
    static constexpr std::string_view INJURED_LIST = "disabledListSmall";
    static constexpr std::string_view MINORS = "minorsSmall";
    static constexpr std::string_view INJURED = "disabledSmall";

    /// The roster warning in the header.
    static constexpr std::string_view WARNING = "miniError";

    static constexpr std::string_view SIGN_IN_BACKGROUND = "signInBackground";

    /// The names of the logo at its three sizes, largest first, joined by commas as an `imageX` takes them.
    static std::string logos();

    /// The names of the eleven tab icons in the bar's order, joined by commas as an `icons` bar takes them:
    /// at 28 by 20 pixels, and at 56 by 40.
    static std::string tabIcons();
    static std::string tabIconsX2();

    /// Enters every picture into the table of `PictureClass`, which must precede a layout that names one.
    /// Only the first call does anything.
    static void defineAll();

    /// The picture of that name, or empty. Needs no `defineAll` before it.
    static Ref<PictureClass> find(std::string_view name);

    /// The picture of a sport by the stem of its names ("NFL", "PREMIER"), or empty.
    static Ref<PictureClass> sport(std::string_view stem, Density density);
};

}  // namespace theme

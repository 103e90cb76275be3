#include "extendedZorness/engine/ExtendedTags.h"

namespace extendedZorness {

TagTable extendedTags()
{
    // clang-format off
    return {
        // Scrollers and lists

        // Grids

        // Pictures

        // Controls

        // Navigators

        // Dials

        // Charts, scroll bars and menus
    };
    // clang-format on
}

}  // namespace extendedZorness

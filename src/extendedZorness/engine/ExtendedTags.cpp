#include "extendedZorness/engine/ExtendedTags.h"

#include "extendedZorness/lists/UIListHorizontal.h"

namespace extendedZorness {

TagTable extendedTags()
{
    // clang-format off
    return {
        // Scrollers and lists
        {"listHorizontal", factory<UIListHorizontal>},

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

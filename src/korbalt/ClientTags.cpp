#include "korbalt/ClientTags.h"

#include "zorcomponents/engine/UI.h"

namespace korbalt {

void registerClientTags()
{
    // clang-format off
    UI::extend({
        // Grids

        // Buttons, labels and lists
    });
    // clang-format on
}

}  // namespace korbalt

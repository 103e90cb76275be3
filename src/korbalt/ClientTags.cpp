#include "korbalt/ClientTags.h"

#include "korbalt/UIKorbaltDataGrid.h"
#include "zorcomponents/engine/UI.h"

namespace korbalt {

void registerClientTags()
{
    // clang-format off
    UI::extend({
        // Grids
        {"korbaltDataGrid", factory<UIKorbaltDataGrid>},

        // Buttons, labels and lists
    });
    // clang-format on
}

}  // namespace korbalt

#pragma once

#include "korbalt/CustomDividedList.h"
#include "views/Namespace.h"
#include "zorcomponents/pages/UINavigation.h"

namespace views {

/// The list on the first tab page, which the league picker, live scoring, the trade wizard and the player profile take
/// turns to fill. Asking for a control builds the tab pages.
class SharedList {
public:
    SharedList() = delete;

    struct HeadingColours {
        Rgb band = 0;
        Rgb text = 0;
        Rgb shadow = 0;
    };

    static constexpr HeadingColours BLUE_HEADINGS{.band = 0x033366, .text = 0xB5BACC, .shadow = 0x002244};

    static Ref<CustomDividedList> list();
    static Ref<UINavigation> navigation();

    /// Shows the groups from their top. The null renderer gives plain rows.
    static void show(const Xml& renderer, const Value& data, const HeadingColours& headings = BLUE_HEADINGS);
};

}  // namespace views

/*
 * Maps the client's XML tag names to component factories and hands the whole table to the engine's
 * `UI::extend` in one call.
 */
#include "korbalt/ClientTags.h"

#include "korbalt/ColumnDividedList.h"
#include "korbalt/CustomDividedList.h"
#include "korbalt/FilterButton.h"
#include "korbalt/GoBack.h"
#include "korbalt/RefreshButton.h"
#include "korbalt/TopTotalsRendererColumns.h"
#include "korbalt/UIKorbaltDataGrid.h"
#include "korbalt/UILabelScore.h"
#include "korbalt/UILabelShadow.h"
#include "korbalt/UISearchGroupedList.h"
#include "korbalt/UITextView.h"
#include "zorcomponents/engine/UI.h"

namespace korbalt {

// Layouts refer to a component only by the string in its row, so renaming one breaks every layout
// that writes the old tag. A new component needs its header above and a row here. Tag and class
// names need not match, as with `korbaltList` and `CustomDividedList`.
void registerClientTags()
{
    // clang-format off
    UI::extend({
        // Grids
        {"korbaltDataGrid", factory<UIKorbaltDataGrid>},

        // Buttons, labels and lists
        {"refresh", factory<RefreshButton>},
        {"filter", factory<FilterButton>},
        {"korbaltList", factory<CustomDividedList>},
        {"goBack", factory<GoBack>},
        {"textView", factory<UITextView>},
        {"labelShadow", factory<UILabelShadow>},
        {"labelScore", factory<UILabelScore>},
        {"topTotalsRendererColumns", factory<TopTotalsRendererColumns>},
        {"columnDividedList", factory<ColumnDividedList>},
        {"searchGroupedList", factory<UISearchGroupedList>},
    });
    // clang-format on
}

}  // namespace korbalt

#include "extendedZorness/engine/ExtendedTags.h"

#include "extendedZorness/grids/UILongDataGrid.h"
#include "extendedZorness/grids/UISpecialDataGrid.h"
#include "extendedZorness/lists/UIListHorizontal.h"
#include "extendedZorness/scrollers/UIScrollTouchGrids.h"

namespace extendedZorness {

TagTable extendedTags()
{
    // clang-format off
    return {
        // Scrollers and lists
        {"scrollXY", factory<UIScrollXY>},
        {"listHorizontal", factory<UIListHorizontal>},

        // Grids
        {"simpleDataGrid", factory<UISimpleDataGrid>},
        {"fastDataGrid", factory<UIFastDataGrid>},
        {"specialDataGrid", factory<UISpecialDataGrid>},
        {"longDataGrid", factory<UILongDataGrid>},
        {"scrollDataGrid", factory<UIScrollDataGrid>},
        {"scrollDataGrids", factory<UIScrollDataGrids>},
        {"scrollTouchGrids", factory<UIScrollTouchGrids>},

        // Pictures

        // Controls

        // Navigators

        // Dials

        // Charts, scroll bars and menus
    };
    // clang-format on
}

}  // namespace extendedZorness

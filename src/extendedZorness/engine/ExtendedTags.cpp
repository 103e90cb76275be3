#include "extendedZorness/engine/ExtendedTags.h"

#include "extendedZorness/controls/UIIcons.h"
#include "extendedZorness/controls/UILine.h"
#include "extendedZorness/controls/UISegmentedControl.h"
#include "extendedZorness/dials/UIRadialSlider.h"
#include "extendedZorness/dials/UIWheelMenu.h"
#include "extendedZorness/grids/UILongDataGrid.h"
#include "extendedZorness/grids/UISpecialDataGrid.h"
#include "extendedZorness/lists/UIListHorizontal.h"
#include "extendedZorness/navigators/UIPageTurn.h"
#include "extendedZorness/navigators/UIScreens.h"
#include "extendedZorness/navigators/UISlideOutNavigation.h"
#include "extendedZorness/navigators/UISplitView.h"
#include "extendedZorness/navigators/UITreeNavigation.h"
#include "extendedZorness/pictures/UIImageX.h"
#include "extendedZorness/pictures/UISkin.h"
#include "extendedZorness/scrollers/UIScrollHorizontal.h"
#include "extendedZorness/scrollers/UIScrollTouchGrids.h"

namespace extendedZorness {

TagTable extendedTags()
{
    // clang-format off
    return {
        // Scrollers and lists
        {"scrollXY", factory<UIScrollXY>},
        {"scrollHorizontal", factory<UIScrollHorizontal>},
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
        {"imageX", factory<UIImageX>},
        {"image9", factory<UIImage9>},
        {"skin", factory<UISkin>},

        // Controls
        {"icons", factory<UIIcons>},
        {"segmentedControl", factory<UISegmentedControl>},
        {"line", factory<UILine>},

        // Navigators
        {"pageTurn", factory<UIPageTurn>},
        {"screens", factory<UIScreens>},

        // Split view, tree navigation and the slide-out drawer
        {"splitView", factory<UISplitView>},
        {"treeNavigation", factory<UITreeNavigation>},
        {"slideOutNavigation", factory<UISlideOutNavigation>},

        // Dials
        {"wheelMenu", factory<UIWheelMenu>},
        {"radialSlider", factory<UIRadialSlider>},

        // Charts, scroll bars and menus
    };
    // clang-format on
}

}  // namespace extendedZorness

/*
 * Builds the table that ties each extended markup tag to the factory of the component class behind
 * it. `UIe::activate` passes the table to `extend` once, guarded by a flag in the engine's state,
 * and `UIe::create` does this before `UI::create` gets the layout, so the tags are in place when
 * parsing starts. The function keeps no state and makes no component; it returns a new table on
 * every call. `UIPanel` has no entry because `activate` installs it as the form class, and
 * `UICutCopyPaste` and `UIDropWindow` have none because `UIe::showCallOut` makes them directly.
 */
#include "extendedZorness/engine/ExtendedTags.h"

#include "extendedZorness/charts/UIBarChart.h"
#include "extendedZorness/charts/UIHorizontalChart.h"
#include "extendedZorness/charts/UILineChart.h"
#include "extendedZorness/charts/UIPieChart.h"
#include "extendedZorness/charts/UIScatterChart.h"
#include "extendedZorness/controls/UICheckBox.h"
#include "extendedZorness/controls/UIIcons.h"
#include "extendedZorness/controls/UILine.h"
#include "extendedZorness/controls/UIProgressBar.h"
#include "extendedZorness/controls/UIRadioButton.h"
#include "extendedZorness/controls/UISegmentedControl.h"
#include "extendedZorness/controls/UIStarRating.h"
#include "extendedZorness/controls/UISwitchX.h"
#include "extendedZorness/controls/UITouch.h"
#include "extendedZorness/dials/UIRadialSlider.h"
#include "extendedZorness/dials/UIWheelMenu.h"
#include "extendedZorness/forms/UILabelFTE.h"
#include "extendedZorness/forms/UITable.h"
#include "extendedZorness/grids/UILongDataGrid.h"
#include "extendedZorness/grids/UISpecialDataGrid.h"
#include "extendedZorness/lists/UIListHorizontal.h"
#include "extendedZorness/lists/UITickOneList.h"
#include "extendedZorness/navigators/UIPageTurn.h"
#include "extendedZorness/navigators/UIScreens.h"
#include "extendedZorness/navigators/UISlideOutNavigation.h"
#include "extendedZorness/navigators/UISplitView.h"
#include "extendedZorness/navigators/UITabPagesSliding.h"
#include "extendedZorness/navigators/UITabPagesTop.h"
#include "extendedZorness/navigators/UITreeNavigation.h"
#include "extendedZorness/panels/UIMenu.h"
#include "extendedZorness/panels/UIScrollBarHorizontal.h"
#include "extendedZorness/panels/UIScrollBarPanel.h"
#include "extendedZorness/pictures/UIImageX.h"
#include "extendedZorness/pictures/UISkin.h"
#include "extendedZorness/scrollers/UIScrollHorizontal.h"
#include "extendedZorness/scrollers/UIScrollTouchGrids.h"

namespace extendedZorness {

// Every tag here is its class name without the `UI` prefix and with a small first letter:
// `UILabelFTE` becomes `labelFTE`, and `UIImage9` becomes `image9`. The strings are the names that
// layouts use, so changing one breaks the layouts written with it, while renaming a class touches
// only the template argument. A new component needs both a line here and a header that declares
// it. Some classes, such as `UIScrollXY`, `UIImage9` and `UITickList`, have no include of their
// own name above and arrive through another header, so dropping an include can break entries
// besides the one it is named after.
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

        // Touch controls and tick lists
        {"checkBox", factory<UICheckBox>},
        {"radioButton", factory<UIRadioButton>},
        {"touch", factory<UITouch>},
        {"tickList", factory<UITickList>},
        {"tickOneList", factory<UITickOneList>},
        {"switchX", factory<UISwitchX>},
        {"starRating", factory<UIStarRating>},
        {"progressBar", factory<UIProgressBar>},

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

        // Tab pages, the table form and the text-engine label
        {"tabPagesTop", factory<UITabPagesTop>},
        {"tabPagesSliding", factory<UITabPagesSliding>},
        {"table", factory<UITable>},
        {"labelFTE", factory<UILabelFTE>},

        // Charts
        {"pieChart", factory<UIPieChart>},
        {"barChart", factory<UIBarChart>},
        {"lineChart", factory<UILineChart>},
        {"scatterChart", factory<UIScatterChart>},
        {"horizontalChart", factory<UIHorizontalChart>},

        // Scroll-bar panels and the drop-down menu
        {"scrollBarVertical", factory<UIScrollBarVertical>},
        {"scrollBarHorizontal", factory<UIScrollBarHorizontal>},
        {"scrollBarPanel", factory<UIScrollBarPanel>},
        {"menu", factory<UIMenu>},
    };
    // clang-format on
}

}  // namespace extendedZorness

#include "views/data/ExtraDataGrid.h"

#include "base/ClassWide.h"
#include "views/shell/Pages.h"
#include "zorcomponents/engine/UI.h"

namespace views {

namespace {

struct State {
    Weak<UIScrollDataGrid> grid;
};

}  // namespace

Xml ExtraDataGrid::layout()
{
    return Xml::literal(R"(
        <navigation id="extraGridNavigation" colour="#001133" background="#CCCCCC">
            <scrollDataGrid id="extraGrid" datagrid="simple" titleBarColour="#033366" recycle="shared"
                            scrollBarColour="#DDDDDD" background="#033366" colour="#999999" lockSides="true">
                <headerFont color="#CCCCFF"/>
                <titleFont color="#CCCCFF"/>
            </scrollDataGrid>
        </navigation>)");
}

void ExtraDataGrid::construct(Sprite*)
{
    Pages::whenBuilt(Pages::TABS, [] { resettable<State>().grid = UI::findViewById<UIScrollDataGrid>("extraGrid"); });
}

Ref<UIScrollDataGrid> ExtraDataGrid::dataGrid()
{
    return resettable<State>().grid.lock();
}

}  // namespace views

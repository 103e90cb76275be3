#include "views/shell/PageMap.h"

#include "views/data/ExtraDataGrid.h"
#include "views/entry/Admin.h"
#include "views/entry/LeagueMenu.h"
#include "views/entry/Login.h"
#include "views/entry/Welcome.h"
#include "views/filters/FilterPages.h"
#include "views/messages/ForumInput.h"
#include "views/messages/MessageList.h"
#include "views/shell/SlideOutNavigation.h"

namespace views {

namespace {

Xml tabPages()
{
    return Xml::literal(R"(<rows heights="100%,38" border="false" gapV="0"/>)")
        .append(Xml::literal(R"(<pages id="tabpages"/>)")
                    .append(LeagueMenu::layout())
                    .append(SlideOutNavigation::layout())
                    .append(ExtraDataGrid::layout()))
        .append(SlideOutNavigation::scrollingTabs());
}

}  // namespace

Xml pageMap()
{
    return Xml::literal(R"(<pages id="pages" lazyRender="true" style7="true" activityIndicatorColour="#BBBBFF"/>)")
        .append(Login::layout())
        .append(Welcome::layout())
        .append(tabPages())
        .append(Admin::layout())
        .append(MessageList::layout())
        .append(FilterPages::layout())
        .append(ForumInput::layout());
}

}  // namespace views

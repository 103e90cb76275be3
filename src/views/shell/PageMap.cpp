/*
 * Puts together the layout of the whole program as nested page containers, each screen supplying
 * its own part.
 */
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

// Two rows: the inner pages take all the height but 38, which the scrolling tabs keep. The tabs
// therefore stay in place while the inner pages change.
Xml TAB_PAGES()
{
    return Xml::literal(R"(<rows heights="100%,38" border="false" gapV="0"/>)")
        .append(Xml::literal(R"(<pages id="tabpages"/>)")
                    .append(LeagueMenu::SELECT_LEAGUE())
                    .append(SlideOutNavigation::SLIDE_OUT_NAVIGATION())
                    .append(ExtraDataGrid::layout()))
        .append(SlideOutNavigation::SCROLLING_TABS());
}

}  // namespace

Xml PAGES()
{
    // Pages are rendered lazily, so code that needs a page's controls has to wait for it with
    // Pages::whenBuilt. Pages are also addressed by number, so their order here matters.
    return Xml::literal(R"(<pages id="pages" lazyRender="true" style7="true" activityIndicatorColour="#BBBBFF"/>)")
        .append(Login::LOGIN())
        .append(Welcome::layout())
        .append(TAB_PAGES())
        .append(Admin::ADMIN_SETTINGS())
        .append(MessageList::MESSAGE_LIST())
        .append(FilterPages::FILTER())
        .append(ForumInput::FORUM_INPUT());
}

}  // namespace views

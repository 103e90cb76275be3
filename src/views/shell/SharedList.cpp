/*
 * Reaches the list and its navigation through the built tab pages, and fills the list for the
 * screen whose turn it is.
 */
#include "views/shell/SharedList.h"

#include "views/shell/Pages.h"

namespace views {

Ref<CustomDividedList> SharedList::list()
{
    return navigation()->findViewById<CustomDividedList>("leaguesList");
}

Ref<UINavigation> SharedList::navigation()
{
    return Pages::built(Pages::TABS)->findViewById<UINavigation>("selectLeagueNav");
}

// Sets renderer and colours on each call, so nothing of the previous screen's look remains; it
// does not move to the page.
void SharedList::show(const Xml& renderer, const Value& data, const HeadingColours& headings)
{
    const auto shared = list();
    shared->renderer(renderer);
    shared->headingColour(headings.band);
    shared->headingTextColour(headings.text);
    shared->headingShadowColour(headings.shadow);
    shared->data(data);
    shared->visible(true);
    shared->scrollPositionY(0);
}

}  // namespace views

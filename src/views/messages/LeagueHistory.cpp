/*
 * Shows grouped league rows on the shared message page and relays a tapped row to the screen as
 * CLICKED_END. Its two listeners sit on controls that other users of the page listen to as well,
 * so both check the slide-out mode first and do nothing outside league history mode. That mode is
 * only read here, not set.
 */
#include "views/messages/LeagueHistory.h"

#include "base/ClassWide.h"
#include "views/messages/MessageList.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"

namespace views {

namespace {

struct State {
    Weak<Sprite> screen;
};

State& state()
{
    return resettable<State>();
}

bool isShowing()
{
    return SlideOutNavigation::mode() == SlideOutNavigation::LEAGUE_HISTORY_MODE;
}

void rowTapped()
{
    if (isShowing())
        state().screen->dispatchEvent(LeagueHistory::CLICKED_END);
}

void bindControls()
{
    MessageList::list()->addEventListener(UIList::CLICKED, rowTapped);
    MessageList::goBackButton()->addEventListener(PointerEvent::UP, LeagueHistory::goBack);
}

}  // namespace

void LeagueHistory::construct(Sprite* screen)
{
    state().screen = screen;
    Pages::whenBuilt(Pages::MESSAGES, bindControls);
}

void LeagueHistory::data(const Value& groups)
{
    Pages::pages()->goToPage(Pages::MESSAGES, UIPages::SLIDE_LEFT);
    // Set on each call, because other users of the page write their own titles on this same bar.
    MessageList::navigation()->title("League History");
    MessageList::showLabels(MessageList::MESSAGE_RENDERER(), groups, true);
}

Value LeagueHistory::row()
{
    return MessageList::list()->row();
}

void LeagueHistory::goBack()
{
    if (!isShowing())
        return;
    SlideOutNavigation::leaguesListMode();
    Pages::pages()->goToPage(Pages::TABS, UIPages::SLIDE_RIGHT);
}

}  // namespace views

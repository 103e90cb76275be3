/*
 * Makes the markup of the message page, fills its list and lends the list, bar and back button to
 * other screens. The controls are looked up when the page is built and held weakly. The three
 * getters build the page first, while setHeading() and clear() leave an unbuilt page alone.
 */
#include "views/messages/MessageList.h"

#include "base/ClassWide.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"

#include <fmt/format.h>

namespace views {

namespace {

struct State {
    Weak<ColumnDividedList> list;
    Weak<UINavigation> navigation;
    Weak<GoBack> goBackButton;
};

State& state()
{
    return resettable<State>();
}

const State& controls()
{
    Pages::built(Pages::MESSAGES);
    return state();
}

void goBack()
{
    // The button is shared with LeagueHistory and Thread, whose own listeners also run on each
    // press, so this one acts on the team tab only.
    if (SlideOutNavigation::tabBarIndex() != SlideOutNavigation::TEAM_TAB)
        return;
    MessageList::clear();
    Pages::pages()->goToPage(Pages::TABS, UIPages::SLIDE_RIGHT);
}

void bindControls()
{
    State& s = state();
    s.navigation = Pages::page(Pages::MESSAGES)->findViewById<UINavigation>("messageNavigation");
    s.list = s.navigation->findViewById<ColumnDividedList>("messageList");

    // Every user of the page listens to this one button, which a new rendering of the page must not double.
    if (!s.goBackButton) {
        s.goBackButton = make<GoBack>(s.navigation);
        s.goBackButton->addEventListener(PointerEvent::UP, goBack);
    }
}

}  // namespace

Xml MessageList::MESSAGE_LIST()
{
    return Xml::literal(fmt::format(R"(
        <navigation id="messageNavigation" autoBack="false" title="errors" colour="#001133">
            <columnDividedList id="messageList" gapH="4" scrollBarColour="#DDDDDD" groupSpacing="0" topGroupSpacing="-1"
                               lineGap="0" autoLayout="true" colour="#EEEEEE" headingTextColour="#999999"
                               background="#CCCCCC,#FFFFFF">{}</columnDividedList>
        </navigation>)",
                                    MESSAGE_RENDERER().markup()));
}

Xml MessageList::MESSAGE_RENDERER()
{
    return Xml::literal(R"(<label id="label" alignH="fill"/>)");
}

void MessageList::construct(Sprite*)
{
    Pages::whenBuilt(Pages::MESSAGES, bindControls);
}

void MessageList::setHeading()
{
    if (state().navigation)
        state().navigation->title("Errors");
}

void MessageList::messageListData(const Value& data)
{
    // Comes first: it asks for list(), which builds the page, so that setHeading() then finds a
    // bar to title.
    showLabels(MESSAGE_RENDERER(), data, false);
    setHeading();
    goBackButton()->visible(true);
    LiveScoring::buttonsVisible(false);
}

void MessageList::showLabels(const Xml& renderer, const Value& data, bool highlightPressed)
{
    const auto shared = list();
    // Another user of the page may have left its own renderer on the list, so each call sets one,
    // ahead of the rows that it is to lay out.
    shared->renderer(renderer);
    shared->columnHighlights(false);
    shared->data(data);
    shared->visible(true);
    shared->scrollPositionY(0);
    shared->clickRow(false);
    shared->highlightPressed(highlightPressed);
}

void MessageList::clear()
{
    // Without a built page there are no rows to clear, and going through list() would build one
    // just for that.
    if (state().list)
        state().list->clear();
}

Ref<ColumnDividedList> MessageList::list()
{
    return controls().list.lock();
}

Ref<UINavigation> MessageList::navigation()
{
    return controls().navigation.lock();
}

Ref<GoBack> MessageList::goBackButton()
{
    return controls().goBackButton.lock();
}

}  // namespace views

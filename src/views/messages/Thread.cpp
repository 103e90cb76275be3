/*
 * Shows one page of a thread in the shared message list, with an up and a down button floating
 * over it. setThreadData() marks the thread as showing and goBack() clears the mark, which row
 * taps and back presses are checked against. A press on the list picks the held button, a scroll
 * drops it, and a release on the stage turns it into PAGE_UP or PAGE_DOWN for the screen.
 */
#include "views/messages/Thread.h"

#include "base/ClassWide.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "views/messages/MessageList.h"
#include "views/messages/PageButton.h"
#include "views/roster/GridPopUp.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"

#include <fmt/format.h>
#include <utility>

namespace views {

namespace {

struct State {
    Weak<Sprite> screen;
    Ref<PageButton> upButton;
    Ref<PageButton> downButton;
    Ref<PageButton> pressedButton;

    std::string title;
    /// The message tapped last, kept as it was tapped: another page may replace the rows while its choice is open.
    std::string tappedId;
    int pageNumber = 0;
    int totalNumPages = 0;
    bool moreThanOnePage = false;
    bool isThread = false;
};

State& state()
{
    return resettable<State>();
}

Xml THREAD_RENDERER()
{
    return Xml::literal(R"(<label id="label" alignH="fill" embedFonts="true" antiAliasType="advanced"/>)");
}

void showPageButtons(bool up, bool down)
{
    // The buttons are made in bindControls(), so the page must be built before they are touched.
    Pages::built(Pages::MESSAGES);
    state().upButton->visible(up);
    state().downButton->visible(down);
}

/// Gives the button that was held, if any.
Ref<PageButton> endPress()
{
    auto button = std::exchange(state().pressedButton, nullptr);
    if (button)
        button->pressed(false);
    return button;
}

void listPressed(const Event& press)
{
    State& s = state();
    // A press whose release did not arrive is ended first, so that two buttons are not held at
    // once.
    endPress();
    for (const auto& button : {s.upButton, s.downButton}) {
        if (button->isTargetOf(press)) {
            s.pressedButton = button;
            button->pressed(true);
        }
    }
    // Rows take no taps while a button is held, or the row beneath it could be tapped too. Any
    // other press turns taps on, also after showLabels() has turned them off.
    MessageList::list()->clickRow(!s.pressedButton);
}

void scrollStarted()
{
    // The finger that held a button is now scrolling: the button is let go without an event, and
    // the row taps that listPressed() turned off come back.
    if (endPress())
        MessageList::list()->clickRow(true);
}

void released()
{
    if (const auto button = endPress())
        state().screen->dispatchEvent(button.get() == state().upButton ? Thread::PAGE_UP : Thread::PAGE_DOWN);
}

void rowTapped()
{
    if (!Thread::isThread())
        return;
    state().tappedId = MessageList::list()->row()["id"].text();
    GridPopUp::showPopUpReply();
}

void bindControls()
{
    State& s = state();
    const auto list = MessageList::list();
    s.upButton = make<PageButton>(PageButton::UP);
    s.downButton = make<PageButton>(PageButton::DOWN);
    for (const auto& part : {s.upButton->arrow(), s.downButton->arrow(), s.upButton->disc(), s.downButton->disc()})
        list->addChild(part);
    Thread::positionPageButtons();

    MessageList::goBackButton()->addEventListener(PointerEvent::UP, Thread::goBack);
    list->addEventListener(PointerEvent::DOWN, listPressed);
    list->addEventListener(UIScrollVertical::STARTED, scrollStarted);
    list->addEventListener(UIList::CLICKED, rowTapped);
    Application::stage()->addEventListener(PointerEvent::UP, released);
}

}  // namespace

void Thread::construct(Sprite* screen)
{
    state().screen = screen;
    Pages::whenBuilt(Pages::MESSAGES, bindControls);
}

void Thread::setThreadData(std::string_view title, const Value& rows, const Value& resultSet)
{
    State& s = state();
    Pages::pages()->goToPage(Pages::MESSAGES, UIPages::SLIDE_LEFT);
    s.isThread = true;
    s.title = title;
    // Must precede the title, which reads the numbers stored here: with several pages, page 2 of 5
    // adds "(2/5)".
    pageinatedResultSet(resultSet);
    MessageList::navigation()->title(s.moreThanOnePage ? fmt::format("{} ({}/{})", title, s.pageNumber, s.totalNumPages)
                                                       : s.title);
    MessageList::showLabels(THREAD_RENDERER(), rows, true);
}

void Thread::pageinatedResultSet(const Value& resultSet)
{
    State& s = state();
    s.pageNumber = resultSet["pageNumber"].integer();
    s.totalNumPages = resultSet["totalNumPages"].integer();

    const bool atHome = SlideOutNavigation::tabBarIndex() == SlideOutNavigation::HOME_TAB;
    // At home, page 1 of 3 shows only the down button, 3 of 3 only the up button and 1 of 1
    // neither; on other tabs both are hidden.
    showPageButtons(atHome && s.pageNumber > 1, atHome && s.pageNumber < s.totalNumPages);
    if (atHome)
        s.moreThanOnePage = s.totalNumPages > 1;
}

int Thread::pageNumber()
{
    return state().pageNumber;
}

std::string Thread::title()
{
    return state().title;
}

std::string Thread::id()
{
    return state().tappedId;
}

bool Thread::isThread()
{
    return state().isThread;
}

void Thread::goBack()
{
    // Read and cleared in one step, so a second call, or a back press meant for another user of
    // the page, changes nothing.
    if (!std::exchange(state().isThread, false))
        return;
    Pages::pages()->goToPage(Pages::TABS, UIPages::SLIDE_RIGHT);
    showPageButtons(false, false);
}

void Thread::positionPageButtons()
{
    if (!state().upButton)
        return;
    const Attributes& area = MessageList::list()->attributes();
    for (const auto& button : {state().upButton, state().downButton})
        button->placeAround({area.width / 2, area.height / 2});
}

}  // namespace views

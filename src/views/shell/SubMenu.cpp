/*
 * Builds a call-out with four transaction entries and a Cancel button once, then shows and hides
 * that same one. A click starts a short closing timer and runs the button's action at once; the
 * end of the timer hides the call-out. The four entries first clear the screen being left, then
 * set a mode on SlideOutNavigation and tell the screen to refresh its grid. The methods share one
 * State, which construct must fill before the call-out is shown, resized or asked about the back
 * key.
 */
#include "views/shell/SubMenu.h"

#include "base/ClassWide.h"
#include "extendedZorness/controls/UIDropWindow.h"
#include "extendedZorness/engine/UIe.h"
#include "platform/time/Timer.h"
#include "theme/Styles.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/controls/UIButton.h"

#include <fmt/format.h>

namespace views {

namespace {

constexpr Point FIRST_PLACE{25, 100};
constexpr double HEIGHT = 210;
constexpr double SIDE_MARGIN = 15;
constexpr double BOTTOM_MARGIN = 60;

/// The milliseconds for which the pressed button is still seen.
constexpr double CLOSING_DELAY = 100;

struct State {
    Weak<Sprite> screen;
    Weak<UIDropWindow> callOut;
    Ref<Timer> closingTimer = make<Timer>(CLOSING_DELAY, 1);
};

State& state()
{
    return resettable<State>();
}

Xml SUB_MENU()
{
    return Xml::literal(fmt::format(R"(
        <vertical arrowPosition="-40" style7="true" background="#002244,#000022,#CCCCCC" alignH="fill" curve="10"
                  width="250" height="125" gapV="4">
            <button id="b0" colour="#000022">Propose Trade</button>
            <button id="b1" colour="#000022">Pending Claims</button>
            <button id="b2" colour="#000022">Pending Trades</button>
            <button id="b3" colour="#000022">Transaction History</button>
            <button id="cancel" colour="#000022">{}Cancel</button>
        </vertical>)",
                                    Styles::GREY));
}

void bindButton(std::string_view id, void (*action)())
{
    state().callOut->findViewById(id)->addEventListener(UIButton::CLICKED, [action] {
        // A running timer is also how takeBackKey tells that a button has already been pressed.
        state().closingTimer->restart();
        action();
    });
}

/// An entry leaves the screen beneath, which the menu kept as it was while the member looked.
template <void (*ENTRY)()>
void leaveAndShow()
{
    // Cleared before the entry sets its mode and refreshes, so that the clearing cannot undo what
    // the entry sets up.
    SlideOutNavigation::leaveScreen();
    ENTRY();
}

void hideMenu()
{
    UI::hidePopUp(state().callOut);
}

void refresh()
{
    state().screen->dispatchEvent(SlideOutNavigation::REFRESH_GRID);
}

}  // namespace

void SubMenu::construct(Sprite* screen)
{
    state().screen = screen;
    // The call-out must be in the state before resize and bindButton, which both reach it there.
    // FIRST_PLACE holds only until resize moves it.
    state().callOut = as<UIDropWindow>(UIe::showCallOut(SUB_MENU(), FIRST_PLACE.x, FIRST_PLACE.y));
    state().callOut->visible(false);
    resize();

    bindButton("b0", leaveAndShow<proposeTrade>);
    bindButton("b1", leaveAndShow<pendingClaimsDrop>);
    bindButton("b2", leaveAndShow<pendingTrades>);
    bindButton("b3", leaveAndShow<transactionHistory>);
    bindButton("cancel", SlideOutNavigation::transactionsMenuCancelled);
    state().closingTimer->addEventListener(Timer::COMPLETE, hideMenu);
    screen->addEventListener(UI::RESIZED, resize);
}

void SubMenu::showMenu(double arrowOffset)
{
    state().callOut->arrowPosition(-arrowOffset);
    // If the menu opens again within the closing delay, the timer of the last choice would
    // otherwise hide it.
    state().closingTimer->stop();
    // Counted with the pop-ups, so that the shade stays while a message that came over the menu closes.
    UI::showPopUp(state().callOut);
}

void SubMenu::proposeTrade()
{
    SlideOutNavigation::proposeTradeMode();
    refresh();
}

void SubMenu::pendingClaimsDrop()
{
    SlideOutNavigation::pendingTransactionsMode();
    refresh();
    Pages::goToTabPage(Pages::DATA_SCREEN);
}

void SubMenu::pendingTrades()
{
    SlideOutNavigation::pendingTradesMode();
    refresh();
    Pages::goToTabPage(Pages::DATA_SCREEN);
}

void SubMenu::transactionHistory()
{
    SlideOutNavigation::transactionHistoryMode();
    refresh();
}

bool SubMenu::takeBackKey()
{
    if (!state().callOut->visible())
        return false;
    // While the timer runs, a button has already run its action, so cancelling here would come on
    // top of that choice.
    if (!state().closingTimer->running())
        SlideOutNavigation::transactionsMenuCancelled();
    state().closingTimer->stop();
    hideMenu();
    return true;
}

// Keeps the height and follows the screen's width: on a screen of 400 by 800 the call-out is 370
// wide and stands at x 15, y 530.
void SubMenu::resize()
{
    const Attributes& screen = UI::attributes();
    state().callOut->resize(screen.width - 2 * SIDE_MARGIN, HEIGHT);
    state().callOut->moveTo(SIDE_MARGIN, screen.height - HEIGHT - BOTTOM_MARGIN);
}

}  // namespace views

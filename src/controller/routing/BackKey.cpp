#include "controller/routing/BackKey.h"

#include "controller/routing/ModeRouter.h"
#include "controller/session/LeaguesFlow.h"
#include "controller/shared/MessageWindow.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "views/entry/LeagueMenu.h"
#include "views/filters/FilterPages.h"
#include "views/messages/ChatList.h"
#include "views/messages/ForumInput.h"
#include "views/messages/Thread.h"
#include "views/roster/GridPopUp.h"
#include "views/roster/PlayerProfile.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "views/shell/SubMenu.h"
#include "zorcomponents/pages/UIPages.h"

namespace controller {

namespace {

void returnTo(int page)
{
    Pages::pages()->goToPage(page, UIPages::SLIDE_RIGHT);
}

bool inTransactionsMode()
{
    using enum Grids::Content;
    const auto content = Grids::wanted();
    return content == TRADE_ROSTER || content == PENDING_CLAIMS || content == PENDING_TRADES || content == HISTORY;
}

void backFromMessages()
{
    if (ChatList::isChatList()) {
        ChatList::abort();
    } else if (SlideOutNavigation::mode() == SlideOutNavigation::LEAGUE_HISTORY_MODE) {
        SlideOutNavigation::leaguesListMode();
        returnTo(Pages::TABS);
    } else if (Thread::isThread()) {
        Thread::goBack();
    } else if (LiveScoring::isLiveScoring()) {
        LiveScoring::goBack();
    } else {
        returnTo(Pages::TABS);
    }
}

}  // namespace

void BackKey::construct(ModeRouter* router, LeaguesFlow* leagues, MessageWindow* messages)
{
    _router = router;
    _leagues = leagues;
    _messages = messages;
}

void BackKey::keyDown(const KeyEvent& event)
{
    if (event.keyCode() != KeyEvent::BACK)
        return;

    event.preventDefault();
    event.stopImmediatePropagation();
    goBack();
}

void BackKey::goBack()
{
    if (SlideOutNavigation::clearWebView() || closeWindow())
        return;
    // A page change asked for while the pages slide is dropped, so a step back taken now would be left half done: the
    // flow would leave a screen that stays on show. The key does nothing until the slide has ended.
    if (const auto tabs = Pages::tabpages(); Pages::pages()->sliding() || (tabs && tabs->sliding()))
        return;

    switch (Pages::pages()->pageNumber()) {
    case Pages::SIGN_IN:
        return Application::exit();
    case Pages::WELCOME:
        return handOver();
    case Pages::TABS:
        return backFromTabs();
    case Pages::ADMIN:
        return Pages::pages()->goToPage(Pages::ADMIN, UIPages::SLIDE_DOWN);
    case Pages::MESSAGES:
        return backFromMessages();
    case Pages::FILTERS:
        return FilterPages::back();
    case Pages::TEXT_ENTRY:
        return ForumInput::goBackUp();
    default:
        return;
    }
}

/// The pages beneath a window that dims them do not move. The message lies above the others.
bool BackKey::closeWindow()
{
    if (_messages->takeBackKey() || SubMenu::takeBackKey())
        return true;
    if (!GridPopUp::isOpen())
        return false;
    GridPopUp::hidePopUp();
    return true;
}

void BackKey::backFromTabs()
{
    const int tabPage = Pages::tabpages()->pageNumber();
    if (PlayerProfile::isPlayerProfile() || (tabPage == Pages::EXTRA_GRID && !inTransactionsMode()))
        PlayerProfile::doGoBack();
    else if (inTransactionsMode())
        goHome();
    else if (tabPage == Pages::LEAGUE_LIST)
        backFromLeagueList();
    else
        backFromDataScreen();
}

void BackKey::backFromLeagueList()
{
    if (LiveScoring::isLiveScoring())
        goHome();
    else
        handOver();
}

/// The sign-in page, reached without signing out: whoever holds the phone next may be another member.
void BackKey::handOver()
{
    _messages->handOver();
    returnTo(Pages::SIGN_IN);
}

void BackKey::backFromDataScreen()
{
    if (SlideOutNavigation::goBack())
        return;

    _leagues->refreshLeagues();
    Pages::goToTabPage(Pages::LEAGUE_LIST, UIPages::SLIDE_RIGHT);
    SlideOutNavigation::enableTabs(false);
}

void BackKey::goHome()
{
    LeagueMenu::leaguesListClear();
    SlideOutNavigation::standingsMode();
    Pages::goToDataGrid(UIPages::SLIDE_RIGHT);
    _router->refreshGrid();
}

}  // namespace controller

#include "controller/session/SessionFlow.h"

#include "base/Json.h"
#include "controller/session/LeaguesFlow.h"
#include "model/RichText.h"
#include "model/league/LoginRequest.h"
#include "model/transport/ReadRequest.h"
#include "platform/system/Settings.h"
#include "views/entry/Admin.h"
#include "views/entry/LeagueMenu.h"
#include "views/entry/Login.h"
#include "views/entry/Welcome.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/pages/UIPages.h"

namespace controller {

void SessionFlow::construct(Context* context, LeaguesFlow* leagues)
{
    Flow::construct(context);
    _leagues = leagues;
}

void SessionFlow::resume()
{
    if (Login::username().empty() || Login::password().empty())
        return;

    if (Login::isAdministrator(Login::username(), Login::password()))
        admin();
    else
        loginAttempt();
}

void SessionFlow::loginAttempt()
{
    doLogin(Login::username(), Login::password(), false);
}

void SessionFlow::admin()
{
    doLogin(Settings::value(Settings::TEST_USER), Settings::value(Settings::TEST_PASSWORD), true);
}

void SessionFlow::showLoggingIn() const
{
    _context->messages->popUpMessage("Logging in...", MessageWindow::Buttons::NONE);
}

void SessionFlow::doLogin(std::string_view username, std::string_view password, bool administrator)
{
    // Nothing of one member may reach the next: not the token that the sign-in would carry, nor a draft.
    const std::string member = Login::username();
    if (_member && *_member != member)
        Login::forgetMember();
    _member = member;

    _context->messages->signingIn();
    showLoggingIn();
    _asAdministrator = administrator;
    _loginRequest = make<LoginRequest>(_context->queue, username, password);
    _loginRequest->keepAs("login");
    _loginRequest->addEventListener(ServerRequest::DATA_UPDATED, this, &SessionFlow::loginRequestUpdate);
    _context->sendAndWait(_loginRequest);
}

/// A reply can pass the transport's checks and still not be a sign-in. The member is told so.
bool SessionFlow::refused(const JSONRequest& request) const
{
    if (request.valid() && request.errorMessage().empty())
        return false;

    _context->messages->popUpError(request.errorMessage());
    return true;
}

bool SessionFlow::checkVersion(const JSONRequest& request) const
{
    if (request.oldVersionMsg().empty())
        _context->messages->hide();
    else
        _context->messages->popUpMessage(serviceMarkup(request.oldVersionMsg()));
    return !request.disabled();
}

void SessionFlow::loginRequestUpdate()
{
    if (!_loginRequest->disabled() && refused(*_loginRequest))
        return;

    if (!checkVersion(*_loginRequest))
        return;

    if (const std::string message = _loginRequest->noLeaguesMessage(); !message.empty())
        _context->messages->popUpMessage(serviceMarkup(message));
    else
        startSession();
}

void SessionFlow::startSession()
{
    // The back key leads to the sign-in page without signing out, so another member may have been here.
    SlideOutNavigation::endSession();
    _context->leaveLeague();
    if (_asAdministrator)
        SlideOutNavigation::enableAdmin();

    _context->league.id = _loginRequest->firstLeagueId();
    _context->maps.leagueToSportId = _loginRequest->leagueToSportIdMap();
    _leagues->showLeagues(*_loginRequest);
    Login::saveCookie(ServerRequest::cookie(), ServerRequest::cookieHost());
    requestEverything();

    if (singleLeagueOnly())
        _leagues->selectFirstLeague(*_loginRequest);
    else
        SlideOutNavigation::tabBarIndex(SlideOutNavigation::LEAGUES_TAB);
    _context->messages->signedIn();
}

void SessionFlow::requestEverything()
{
    Requests::Members members;
    const auto fetch = [&](std::string_view type) {
        auto request = make<MapRequest>(_context->queue, type);
        members.emplace_back(request);
        return request;
    };

    ReferenceMaps& maps = _context->maps;
    maps.sport = fetch(MapRequest::SPORT);
    maps.generalSport = fetch(MapRequest::GENERAL_SPORT);
    maps.liveScoringViewType = fetch(MapRequest::LIVE_SCORING_TIMEFRAME_VIEW_TYPE);
    maps.playerStatus = fetch(MapRequest::PLAYER_STATUS);
    maps.rosterViewType = fetch(MapRequest::VIEW_TYPE);
    maps.position = fetch(MapRequest::POSITION_TYPE);
    maps.statsScoringCategory = fetch(MapRequest::STATISTICS_SCORING_CATEGORY_TYPE);
    maps.scoringCategory = fetch(MapRequest::SCORING_CATEGORY_GROUP_TYPE);
    maps.claimRosterAction = fetch(MapRequest::CLAIM_ROSTER_ACTION_TYPE);
    maps.menuItem = fetch(MapRequest::MENU_ITEM);
    maps.scoringCategory->addEventListener(ServerRequest::DATA_UPDATED, this,
                                           &SessionFlow::scoringCategoryRequestUpdate);

    _multipleRequests = make<Requests>(members);
    _multipleRequests->keepAs("maps");
    _multipleRequests->addEventListener(ServerRequest::DATA_UPDATED, this, &SessionFlow::multipleRequestsComplete);
    _context->sendAndWait(_multipleRequests);
}

void SessionFlow::scoringCategoryRequestUpdate()
{
    if (const std::string welcome = _loginRequest->welcomeMessage(); !welcome.empty()) {
        Pages::pages()->goToPage(Pages::WELCOME, UIPages::SLIDE_LEFT);
        Welcome::message(welcome);
    } else if (!singleLeagueOnly()) {
        Pages::goToLeagueMenu(UIPages::SLIDE_LEFT);
    }
}

void SessionFlow::multipleRequestsComplete()
{
    if (_multipleRequests->isAdmin())
        SlideOutNavigation::doEnableAdmin();
}

void SessionFlow::adminLogInAsSomeone()
{
    const std::string username = Admin::username();
    if (username.empty())
        return;

    showLoggingIn();
    const auto request = make<ReadRequest>(_context->queue, "loginAs", JsonMembers().add("username", username).str());
    request->kept(true);
    request->addEventListener(ServerRequest::DATA_UPDATED, this, &SessionFlow::adminLoginUpdate);
    _context->sendAndWait(request);
}

void SessionFlow::adminLoginUpdate(const Event& event)
{
    if (refused(*event.target<JSONRequest>()))
        return;

    // The league list is reloaded with the token kept, which has to be the one that acts for the other member now.
    Login::saveCookie(ServerRequest::cookie(), ServerRequest::cookieHost());
    // Nothing that the member before typed or chose goes out in the other member's name.
    _context->dispatchEvent(Context::MEMBER_CHANGED);
    _context->messages->hide();
}

void SessionFlow::loggedOut()
{
    _member.reset();
    _context->messages->forgetMember();
    _context->queue->endSession();
    _context->leaveLeague();
    _context->maps = {};
    _loginRequest = nullptr;
    _multipleRequests = nullptr;
    _leagues->forgetLeagues();
    _context->stopWaiting();
}

bool SessionFlow::singleLeagueOnly() const
{
    return _loginRequest->response0Data()["singleLeagueOnly"].flag();
}

}  // namespace controller

/*
 * Starts the client in a fixed order: interface, flows, listeners, then the session. Screens are
 * built on this object and send their events on it; the wiring methods connect each event type to
 * a method of a flow or of the router. Events of the application, the request queue and the
 * message window are listened for at their own sources. The members hold the references to the
 * flows, the router and the key handler, while listeners are given bare pointers, so those objects
 * must exist before any wiring and must not be replaced after it.
 */
#include "controller/KorbaltMobileMain.h"

#include "controller/league/LeagueHomeFlow.h"
#include "controller/league/LiveScoringFlow.h"
#include "controller/league/PlayersFlow.h"
#include "controller/league/ProfileFlow.h"
#include "controller/league/RosterFlow.h"
#include "controller/messages/ChatFlow.h"
#include "controller/messages/ForumFlow.h"
#include "controller/messages/HelpFlow.h"
#include "controller/messages/ReportFlow.h"
#include "controller/routing/BackKey.h"
#include "controller/routing/ModeRouter.h"
#include "controller/session/LeaguesFlow.h"
#include "controller/session/SessionFlow.h"
#include "controller/shared/FilterCollections.h"
#include "controller/transactions/ClaimFlow.h"
#include "controller/transactions/LineUpFlow.h"
#include "controller/transactions/TradeFlow.h"
#include "controller/transactions/TransactionsFlow.h"
#include "extendedZorness/engine/UIe.h"
#include "korbalt/ClientTags.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "theme/Pictures.h"
#include "views/ScreenEvents.h"
#include "views/data/DataGrids.h"
#include "views/data/ExtraDataGrid.h"
#include "views/entry/Admin.h"
#include "views/entry/LeagueMenu.h"
#include "views/entry/Login.h"
#include "views/entry/Welcome.h"
#include "views/filters/FilterPages.h"
#include "views/messages/ChatList.h"
#include "views/messages/ForumInput.h"
#include "views/messages/LeagueHistory.h"
#include "views/messages/MessageList.h"
#include "views/messages/Thread.h"
#include "views/roster/GridPopUp.h"
#include "views/roster/PlayerProfile.h"
#include "views/roster/ProposeTrade.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/PageMap.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "views/shell/SubMenu.h"
#include "zorcomponents/controls/UIBlueText.h"

#include <array>

namespace controller {

namespace {

/// The screens, each made once. The screens of one page find their controls in this order when that page is first
/// shown, so `Pages` comes first.
constexpr std::array VIEWS = {Pages::construct,
                              DataGrids::construct,
                              Welcome::construct,
                              GridPopUp::construct,
                              LeagueMenu::construct,
                              Login::construct,
                              SlideOutNavigation::construct,
                              FilterPages::construct,
                              Admin::construct,
                              MessageList::construct,
                              LiveScoring::construct,
                              SubMenu::construct,
                              PlayerProfile::construct,
                              Thread::construct,
                              ForumInput::construct,
                              ExtraDataGrid::construct,
                              ProposeTrade::construct,
                              LeagueHistory::construct,
                              ChatList::construct};

}  // namespace

// Call this once. A second call would build the screens again and replace the flows to which the
// listeners already point.
void KorbaltMobileMain::construct(Sprite* screen)
{
    // Without a screen the object is built all the same, and it is left to the caller to place it
    // in a display tree.
    if (screen)
        screen->addChild(this);

    // The order matters from here on. The wiring reads the pointers that `makeFlows` fills in, so
    // wiring first would register null receivers.
    buildInterface();
    makeFlows();
    wireSession();
    wireDataScreen();
    wireTransactions();
    wireLeagueScreens();
    // Runs last, so that whatever resuming a session sets off finds the flows made and the
    // listeners in place.
    _flows.session->resume();
}

void KorbaltMobileMain::buildInterface()
{
    // This is a shared static, set before any control is built so that code reading it during the
    // build already sees white.
    UIBlueText::BLUE = Colour::WHITE;
    Pictures::defineAll();
    // Pictures and tags are registered before `UIe::create` receives the pages, so that pages can
    // refer to them.
    registerClientTags();
    UIe::create(this, PAGES());

    // Each screen receives this object, which is also where `on` listens. A new screen needs an
    // entry in `VIEWS`, and its `construct` must have the same signature as the others, because
    // the array deduces its element type from them.
    for (const auto constructScreen : VIEWS)
        constructScreen(this);
}

// Flows receive the flows they depend on through their constructors, so a flow can be moved up
// only as far as the last one it is given. All of them share the one context, and with it the same
// queue and message window.
void KorbaltMobileMain::makeFlows()
{
    _context = make<Context>();

    Flows& flows = _flows;
    // Made first because the players, roster, live scoring and claim flows are all given this same
    // object.
    flows.filters = make<FilterCollections>(_context);
    flows.home = make<LeagueHomeFlow>(_context);
    // This chain fixes the order: home goes into leagues, and leagues into session.
    flows.leagues = make<LeaguesFlow>(_context, flows.home);
    flows.session = make<SessionFlow>(_context, flows.leagues);
    flows.players = make<PlayersFlow>(_context, flows.filters);
    flows.roster = make<RosterFlow>(_context, flows.filters, flows.home);
    flows.liveScoring = make<LiveScoringFlow>(_context, flows.filters, flows.home);
    flows.profile = make<ProfileFlow>(_context);
    flows.claims = make<ClaimFlow>(_context, flows.filters, flows.players, flows.roster);
    // Players and claims need each other. Claims takes players in its constructor, so players can
    // be told about claims only now, once both exist.
    flows.players->listAgainst(flows.claims);
    flows.lineUp = make<LineUpFlow>(_context, flows.roster);
    flows.transactions = make<TransactionsFlow>(_context);
    flows.trade = make<TradeFlow>(_context, flows.roster);
    flows.forum = make<ForumFlow>(_context, flows.home);
    flows.chat = make<ChatFlow>(_context);
    flows.help = make<HelpFlow>(_context);
    flows.reports = make<ReportFlow>(_context);

    // The router is given the whole set, so it comes after the last assignment to `flows`. The
    // back key comes after the router because it is given that in turn.
    _router = make<ModeRouter>(_context, flows);
    _backKey = make<BackKey>(_router, flows.leagues, _context->messages);
}

void KorbaltMobileMain::wireSession()
{
    on(Login::LOGIN_ATTEMPT, _flows.session, &SessionFlow::loginAttempt);
    on(Login::ADMIN, _flows.session, &SessionFlow::admin);
    on(Login::LOGGED_OUT, _flows.session, &SessionFlow::loggedOut);
    // A second receiver for the same event: logging out has to reach the reports as well as the
    // session, so that the member is forgotten there too.
    on(Login::LOGGED_OUT, _flows.reports, &ReportFlow::forgetMember);
    on(Admin::ADMIN_LOGIN_AS_SOMEONE, _flows.session, &SessionFlow::adminLogInAsSomeone);
    on(SlideOutNavigation::REFRESH_LEAGUES, _flows.leagues, &LeaguesFlow::refreshLeagues);
    on(ScreenEvents::LEAGUE_CHOSEN, _flows.leagues, &LeaguesFlow::leagueSelected);

    // These events do not arise on this object, so `on`, which listens here, cannot be used and
    // the receivers are passed as bare pointers.
    const auto application = Application::instance();
    application->addEventListener(KeyEvent::DOWN, _backKey.get(), &BackKey::keyDown);
    application->addEventListener(UncaughtErrorEvent::TYPE, _flows.reports.get(), &ReportFlow::uncaughtErrorHandler);

    // The failure is shown before any flow tries to recover from it.
    constexpr int FIRST = 1;
    _context->queue->addEventListener(ServerRequest::REQUEST_ERROR, _router.get(), &ModeRouter::serverRequestError,
                                      FIRST);
    // This listens to the message window that all flows share, so the router gets the OK of every
    // message, whichever flow showed it.
    _context->messages->addEventListener(MessageWindow::OK_PRESSED, _router.get(), &ModeRouter::okButtonPressed);
}

void KorbaltMobileMain::wireDataScreen()
{
    // Most events of the data screen go to the router, not to a particular flow. The arrows and
    // the roster messages go straight to the roster flow.
    on(SlideOutNavigation::REFRESH_GRID, _router, &ModeRouter::refreshGrid);
    on(SlideOutNavigation::CANCEL, _router, &ModeRouter::cancelAndRefreshGrid);
    on(SlideOutNavigation::CLEAR_STATE, _router, &ModeRouter::clearEverything);
    on(SlideOutNavigation::NOT_YET, _router, &ModeRouter::notYet);
    on(SlideOutNavigation::ARROW_FORWARD, _flows.roster, &RosterFlow::arrowForward);
    on(SlideOutNavigation::ARROW_BACK, _flows.roster, &RosterFlow::arrowBack);
    on(SlideOutNavigation::SHOW_MESSAGES, _flows.roster, &RosterFlow::showIllegalRosterMsgs);

    on(DataGrids::SHOW_POPUP, _router, &ModeRouter::showPopUp);
    on(ScreenEvents::SHOW_PROFILE, _router, &ModeRouter::showProfile);
    // The two events form a pair: what the long press shows is hidden again by the event that ends
    // it, so both need the same receiver.
    on(DataGrids::EDIT_BUTTON_LONG_CLICK, _router, &ModeRouter::showMoreInfo);
    on(DataGrids::EDIT_BUTTON_LONG_CLICK_END, _router, &ModeRouter::hideMoreInfo);
    // The pop-up is opened by a static function, so there is no receiver to pass and a lambda
    // stands in for one.
    addEventListener(DataGrids::LIVE_SCORING_POPUP, [] { GridPopUp::showPopUpLiveScoring(); });

    on(SlideOutNavigation::SHOW_FILTER, _router, &ModeRouter::showFilter);
    // Selecting a filter and having changed filters are separate events: the first only tidies,
    // and the second has its own handler.
    on(FilterPages::FILTER_SELECTED, _router, &ModeRouter::tidyFilters);
    on(FilterPages::FILTERS_CHANGED, _router, &ModeRouter::filtersChanged);
}

void KorbaltMobileMain::wireTransactions()
{
    // One line-up move spans three screens: the pop-up starts it, the list on the filter pages
    // picks, and the slide-out navigation applies it. All three events go to the same flow, which
    // can therefore carry the move from one step to the next.
    on(GridPopUp::MOVE_PLAYER, _flows.lineUp, &LineUpFlow::movePlayer);
    on(FilterPages::LIST_SELECTED, _flows.lineUp, &LineUpFlow::doPlayerMove);
    on(SlideOutNavigation::APPLY, _flows.lineUp, &LineUpFlow::applyMoveAndUpdate);

    on(GridPopUp::DROP_PLAYER, _flows.claims, &ClaimFlow::dropPlayer);
    on(GridPopUp::DROP_CLAIM, _flows.claims, &ClaimFlow::dropClaim);
    on(GridPopUp::CLAIM_PLAYER, _flows.claims, &ClaimFlow::claimPlayer);
    on(GridPopUp::CLAIM_MOVE, _flows.claims, &ClaimFlow::claimMove);
    // The pop-up events above name the kind of claim; these two come from the filter pages and
    // carry it out or reset it.
    on(FilterPages::PERFORM_DROP_CLAIM_MOVE, _flows.claims, &ClaimFlow::performDropClaimMove);
    on(FilterPages::RESET_CLAIM_DROP, _flows.claims, &ClaimFlow::resetClaimDrop);

    // Only the question whether to override has the button labelled "cancel", and that is the one which overrides.
    _context->messages->addEventListener(MessageWindow::CANCEL_PRESSED, _flows.claims.get(),
                                         &ClaimFlow::performOverride);

    on(GridPopUp::FLIP_CANCEL, _flows.transactions, &TransactionsFlow::flipCancel);
    on(SlideOutNavigation::APPLY_CANCELS, _flows.transactions, &TransactionsFlow::applyTransactionUndos);
    // Actions on trades belong to the transactions flow, although there is a trade flow. That one
    // is wired only to the proposal of a new trade.
    on(GridPopUp::TRADE_ACTIONS, _flows.transactions, &TransactionsFlow::tradeAction);
    on(ProposeTrade::PROPOSE_TRADE, _flows.trade, &TradeFlow::proposeTradeRequest);
}

void KorbaltMobileMain::wireLeagueScreens()
{
    // Opening live scoring and viewing it again share one handler, so both begin by asking for the
    // stats period.
    on(SlideOutNavigation::SHOW_LIVE_SCORING, _flows.liveScoring, &LiveScoringFlow::requestLiveScoringStatsPeriod);
    on(LiveScoring::LIVE_VIEW_AGAIN, _flows.liveScoring, &LiveScoringFlow::requestLiveScoringStatsPeriod);
    on(LiveScoring::SUMMARY_CLICKED, _flows.liveScoring, &LiveScoringFlow::liveScoringTeamChosen);
    on(LiveScoring::BACK_TO_SUMMARY, _flows.liveScoring, &LiveScoringFlow::backToLiveSummary);
    // This goes directly to the profile flow, unlike `ScreenEvents::SHOW_PROFILE`, which passes
    // through the router.
    on(LiveScoring::SHOW_PROFILE_FROM_LIVE_SCORING, _flows.profile, &ProfileFlow::showProfileFromLiveScoring);

    on(Thread::PAGE_UP, _flows.forum, &ForumFlow::threadPageUp);
    on(Thread::PAGE_DOWN, _flows.forum, &ForumFlow::threadPageDown);
    // Both kinds of reply call the same method, so the event type is what distinguishes a reply
    // with a quote from one without.
    on(ForumInput::REPLY_NO_QUOTE, _flows.forum, &ForumFlow::replyToThread);
    on(ForumInput::REPLY_WITH_QUOTE, _flows.forum, &ForumFlow::replyToThread);
    on(ForumInput::NEW_THREAD, _flows.forum, &ForumFlow::postNewThread);
    on(ForumInput::NO_TITLE_ERROR, _flows.forum, &ForumFlow::noTitleError);

    on(SlideOutNavigation::CHAT_MODE, _flows.chat, &ChatFlow::chatMode);
    // `ForumInput` serves several flows: its replies and new threads go to the forum, its chat
    // line to the chat, and its bug report to the reports. The event type alone decides which.
    on(ForumInput::CHAT_ENTER, _flows.chat, &ChatFlow::chatEnter);
    on(SlideOutNavigation::SHOW_HELP, _flows.help, &HelpFlow::showHelp);
    on(ForumInput::REPORT_BUG, _flows.reports, &ReportFlow::bugReport);
}

}  // namespace controller

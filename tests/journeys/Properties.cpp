#include "Properties.h"

#include "base/Text.h"
#include "controller/KorbaltMobileMain.h"
#include "korbalt/GoBack.h"
#include "platform/net/HttpTransfer.h"
#include "platform/text/TextField.h"
#include "views/data/DataGrids.h"
#include "views/filters/FilterPages.h"
#include "views/messages/ChatList.h"
#include "views/messages/Thread.h"
#include "views/roster/PlayerProfile.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/engine/WindowLayer.h"
#include "zorcomponents/lists/UIList.h"
#include "zorcomponents/pages/UIBackButton.h"
#include "zorcomponents/pages/UIPages.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace journeys {

namespace {

using Shell = views::SlideOutNavigation;
using views::Pages;
using zorcomponents::UI;
using zorcomponents::UIList;
using zorcomponents::UIPages;
using zorcomponents::WindowLayer;

constexpr auto LIVE_METHOD = "getLiveScoringStats";
constexpr auto CHAT_METHOD = "getLeagueChatMsgs";
constexpr auto LIVE_POLL_ID = "refresh";
constexpr auto ERROR_REPORT = "sendEmail";
/// What a bye cell shows once its mark is taken off, and its background.
constexpr std::string_view BYE = "Bye";
/// Yellow, also under the band that marks the selected row: red and green alike and strong, hardly any blue.
bool isYellow(Rgb colour)
{
    const int red = static_cast<int>((colour >> 16) & 0xFF);
    const int green = static_cast<int>((colour >> 8) & 0xFF);
    const int blue = static_cast<int>(colour & 0xFF);
    constexpr int STRONG = 0x80;
    constexpr int FAINT = 0x40;
    constexpr int ALIKE = 0x30;
    return red >= STRONG && green >= STRONG && blue <= FAINT && std::abs(red - green) <= ALIKE;
}
/// The grids' pinned header rows and frozen first column lie over the cells within these of the container's edges.
constexpr double PINNED_HEIGHT = 60;
constexpr double FROZEN_WIDTH = 100;
/// The bar above the data screen.
constexpr double NAVIGATION_BAR_HEIGHT = 46;
/// Half the height of a list row.
constexpr double HALF_ROW = 25;

/// The seconds between polls when no reply names others.
constexpr int LIVE_SECONDS = 20;
constexpr int CHAT_SECONDS = 3;
/// A poll may go out this much after its interval, and a little for the clock's steps.
constexpr double POLL_GRACE_MILLISECONDS = 1000 + 50;

/// The writes, by kind, and the events of the screens by which a member asks for one.
struct WriteKind {
    std::string_view name;
    std::vector<std::string_view> methods;
    std::vector<std::string_view> asks;
};

const std::vector<WriteKind>& writeKinds()
{
    static const std::vector<WriteKind> kinds{
        {"line-up change", {"confirmOrExecuteTeamRosterChanges"}, {"apply"}},
        {"claim or drop", {"createClaimDrop"}, {"performDropClaimMove"}},
        {"claim cancellation", {"changePendingClaimDetails"}, {"applyCancels"}},
        {"trade proposal", {"proposeTrade"}, {"proposeTrade"}},
        {"trade action", {"acceptTrade", "rejectTrade", "cancelTrade"}, {"tradeActions"}},
        {"forum post", {"postLeagueForumMsg"}, {"replyNoQuote", "replyWithQuote", "newThread"}},
        {"chat line", {"postLeagueChatMsg"}, {"chatEnter"}},
        {"feedback", {"sendFeedback"}, {"reportBug"}},
    };
    return kinds;
}

const WriteKind* writeKindOf(const std::string& method)
{
    for (const auto& kind : writeKinds()) {
        if (std::ranges::find(kind.methods, method) != kind.methods.end())
            return &kind;
    }
    return nullptr;
}

/// The tab that each mode of the data screen belongs to.
std::optional<int> tabOfMode(const std::string& mode)
{
    static const std::map<std::string, int, std::less<>> tabs{
        {std::string(Shell::STANDINGS_MODE), 1},
        {std::string(Shell::PLAYERS_MODE), 2},
        {std::string(Shell::TEAM_ROSTER_MODE), 3},
        {std::string(Shell::TEMPORARY_TEAM_ROSTER_MODE), 3},
        {std::string(Shell::MOVE_PLAYER_MODE), 3},
        {std::string(Shell::DROP_PLAYER_MODE), 3},
        {std::string(Shell::PENDING_TRANSACTIONS_MODE), 5},
        {std::string(Shell::PENDING_TRADES_MODE), 5},
        {std::string(Shell::PROPOSE_TRADE_MODE), 5},
        {std::string(Shell::TRANSACTION_HISTORY_MODE), 5},
    };
    const auto found = tabs.find(mode);
    return found == tabs.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> wholeNumberOf(const standin::Json& value)
{
    if (value.is_number())
        return value.get<int>();
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front())))
            return std::stoi(text);
    }
    return std::nullopt;
}

bool hasErrors(const standin::Json& response)
{
    return response.contains("errors") && response["errors"].is_array() && !response["errors"].empty();
}

int pageOf(const Ref<UIPages>& pages)
{
    return pages ? pages->pageNumber() : -1;
}

/// The filter pages show one collection at a time, and the message page one list.
std::string useOfPage()
{
    const int page = pageOf(Pages::pages());
    if (page == Pages::FILTERS)
        return views::FilterPages::name();
    if (page != Pages::MESSAGES)
        return {};
    // The live detail is whatever the page shows in live scoring, and the roster's warnings come over a roster; the
    // thread's flag outlasts a thread left by a tab.
    if (views::ChatList::isChatList())
        return "recipients";
    if (Shell::mode() == Shell::LEAGUE_HISTORY_MODE)
        return "league history";
    if (Shell::mode() == Shell::LIVE_SCORING_MODE)
        return "live detail";
    const std::string mode = Shell::mode();
    if (mode == Shell::TEAM_ROSTER_MODE || mode == Shell::TEMPORARY_TEAM_ROSTER_MODE ||
        mode == Shell::MOVE_PLAYER_MODE || mode == Shell::DROP_PLAYER_MODE)
        return "roster errors";
    return views::Thread::isThread() ? "thread" : "messages";
}

/// The kinds of change that a press of Apply, Finish, Claim or a choice asks for, with the messages that carry them:
/// the question of a claim or drop that its choice asks first, and the changes themselves.
const std::map<std::string, std::vector<std::string>>& answeredKinds()
{
    static const std::map<std::string, std::vector<std::string>> kinds{
        {std::string(Properties::CLAIM_QUESTION), {"getClaimDropConfirmInfo"}},
        {"claim or drop", {"createClaimDrop"}},
        {"line-up change", {"confirmOrExecuteTeamRosterChanges"}},
        {"claim cancellation", {"changePendingClaimDetails"}},
        {"trade proposal", {"proposeTrade"}},
        {"trade action", {"acceptTrade", "rejectTrade", "cancelTrade"}},
    };
    return kinds;
}

/// The key by which one change is told from another: its method and what it says.
std::string changeKey(const std::string& method, const standin::Json& data)
{
    return method + " " + data.dump();
}

}  // namespace

Properties::Properties(drive::Driver& driver, standin::Service& service) : _driver(&driver), _service(service)
{
    bind();
    _exchangesSeen = _service.exchanges().size();
    sample(true);
}

void Properties::bind()
{
    for (const auto& child : _driver->stage()->children()) {
        if (const auto root = child.as<controller::KorbaltMobileMain>())
            _root = root;
    }
    // Every ask is heard, whatever the screen that it came from; an ask that sends nothing only makes the check
    // more lenient.
    for (const auto& kind : writeKinds()) {
        for (const auto ask : kind.asks)
            _root->addEventListener(ask, _listener.get(), [this, name = kind.name] { heardAsk(std::string(name)); });
    }
    _root->addEventListener(views::DataGrids::SHOW_POPUP, _listener.get(), [this] { ++_popUps; });
    _root->addEventListener(views::DataGrids::LIVE_SCORING_POPUP, _listener.get(), [this] { ++_popUps; });
    listenToChoices();
    listenToPageAsks();
    _heading = Shell::headingText();
    _pageShown = pageAskedFor();
}

void Properties::clientEnding()
{
    _root = nullptr;
    _windowsBefore.clear();
}

void Properties::clientStarted(drive::Driver& driver)
{
    _driver = &driver;
    // What the member had under way in the client that ended went with it.
    _listening = false;
    _inBackground = false;
    _leftByBack.reset();
    _choice.clear();
    _moves = 0;
    _presses.clear();
    _pageAsks.clear();
    bind();
}

const std::vector<std::string>& Properties::checks()
{
    static const std::vector<std::string> all{
        "a row tap does what the mode says",
        "dimmed only under a window",
        "the spinner turns only while a request is in flight",
        "the tab selected is the mode's",
        "the header names the league last opened",
        "the back key leaves no window over a page it left",
        "the back key exits on the sign-in page",
        "a write goes out at most once for each ask",
        "polls of live scoring only while shown",
        "polls of live scoring while shown",
        "polls of the chat only while shown",
        "polls of the chat while shown",
        "bye cells are yellow",
        "an exchange goes out whole",
        "a claim carries the bid as typed",
        "a trade offer moves players away from the team that holds them",
        "a line-up change carries the moves made and no other",
        "the outcome of a confirmed change is told",
        "a change whose reply was lost is told as unconfirmed",
        "the header names the team whose rows are shown",
        "a page left does not come back unasked",
        "nothing of one member goes to another",
        "nothing of one member is shown to another",
        "the spinner turns while the screen shown waits",
        "a change asked for goes out or is told",
        "a second press of a change on its way sends nothing more",
        "a page opens only when asked for since it was left",
    };
    return all;
}

void Properties::member(const std::string& name)
{
    // A league that one member opened is not the next member's: the next one opens their own.
    if (name != _member) {
        _tappedLeagues.clear();
        _tappedThisStep.clear();
        _leagueOfAnother = !_member.empty() && !_heading.empty();
    }
    _member = name;
    _singleSinceHeading = _singleSinceHeading || name == standin::account::SINGLE;
    if (!name.empty())
        _members.insert(name);
}

void Properties::find(std::string check, std::string what)
{
    // One finding of a kind is enough to tell.
    if (!_reported.insert(check + what).second)
        return;
    _findings.push_back({std::move(check), std::move(what), _step});
}

void Properties::beforeStep(int step)
{
    _step = step;
    _tappedBack = false;
    newGesture();
    _tappedThisStep.clear();
    // A page left by the back key is judged only at a settle that follows the back key at once.
    _leftByBack.reset();
    _dimmedBefore = WindowLayer::instance().dimmed();
    _windowsBefore = windowsShown();
    _sceneBefore = scene();
    // While the pages slide the back key waits, so the sign-in page counts once it has come to rest.
    _signInBefore = _sceneBefore.page == Pages::SIGN_IN && !Pages::pages()->sliding() && !_dimmedBefore &&
                    !_driver->outside().webView && !_driver->outside().exited;
    if (_dimmedBefore)
        ++_gesturesUnderWindow;
    _popUps = 0;

    // Row taps on the data screen are judged as they happen, since the screen clears its selection after them.
    const auto grids = views::DataGrids::dataGrids();
    if (grids && !_listening) {
        _listening = true;
        grids->addEventListener("rowClicked", _listener.get(), [this] {
            const int tab = Shell::tabBarIndex();
            // On the league home a tap on any data row opens the row pop-up: its grids are never the special ones.
            // The data screen hears the tap before this does, and asks for the pop-up at once.
            if (tab != 1 || Shell::mode() != Shell::STANDINGS_MODE || views::DataGrids::index() <= 0 ||
                views::DataGrids::selectDataGrid() < 0)
                return;
            ++_tried["a row tap does what the mode says"];
            if (_popUps == 0)
                find("a row tap does what the mode says",
                     fmt::format("a tap on row {} of grid {} of the league home opened nothing",
                                 views::DataGrids::index(), views::DataGrids::selectDataGrid()));
        });
    }
}

void Properties::tapping(Point point)
{
    newGesture();
    // A step may press several times, and a window that came up in between, such as the message that tells what became
    // of a change, was on show to the member even where the next press closes it.
    noteWindowTexts();

    // What lies under the finger. A row takes presses beyond its texts, so each text counts within half a row of it
    // and across the whole width: that may take a neighbour for tapped, never miss the row itself.
    const double width = _driver->stage()->stageWidth();
    const auto near = [&](const Ref<TextField>& field) {
        const Rect text = field->getBounds(nullptr);
        return field->isShown() && Rect{0, text.y - HALF_ROW, width, text.height + 2 * HALF_ROW}.contains(point);
    };
    std::vector<std::string> under;
    for (const auto& field : _driver->all<TextField>()) {
        if (near(field))
            under.push_back(field->shownText());
    }
    // A list's row of several lines is tapped whole, also where the finger lies more than half a row from some of
    // them: a league's row names its team below the league, and a tap low on the row is as much the league's.
    for (const auto& list : _driver->all<UIList>()) {
        if (!list->isShown())
            continue;
        for (const auto& row : list->pages().front()->children()) {
            const auto fields = _driver->all<TextField>(row.get());
            if (!std::ranges::any_of(fields, near))
                continue;
            for (const auto& field : fields) {
                if (field->isShown())
                    under.push_back(field->shownText());
            }
        }
    }
    const auto onIt = [&](const DisplayObject& button) {
        return button.isShown() && button.getBounds(nullptr).contains(point);
    };
    _tappedBack =
        _tappedBack || std::ranges::any_of(_driver->all<korbalt::GoBack>(), [&](const auto& b) { return onIt(*b); }) ||
        std::ranges::any_of(_driver->all<zorcomponents::UIBackButton>(), [&](const auto& b) { return onIt(*b); });
    _tappedLeagues.insert(_tappedLeagues.end(), under.begin(), under.end());
    _tappedThisStep.insert(_tappedThisStep.end(), under.begin(), under.end());
}

void Properties::afterStep(bool inBackground, bool backKey)
{
    _inBackground = inBackground;
    _backKey = backKey;
    _signInSinceSettle = _signInSinceSettle || scene().page == Pages::SIGN_IN;
    // The back key leaves what the member had asked for.
    if (backKey) {
        for (auto& press : _presses)
            press.givenUp = true;
    }
    sample(false);
    checkBackKey();
    noteWindowTexts();
    checkDrafts();
    checkWaiting();
    checkPagesOpened();
    const Scene now = scene();
    if (backKey && HttpTransfer::inFlight() > 0 &&
        (now.page != _sceneBefore.page || (now.page == Pages::TABS && now.tabPage != _sceneBefore.tabPage)))
        _leftByBack = _sceneBefore;
}

void Properties::afterSettle()
{
    noteWindowTexts();
    const auto exchanges = _service.exchanges(_exchangesSeen);
    for (const auto& exchange : exchanges)
        take(exchange, _samples.size());
    _exchangesSeen += exchanges.size();
    judgeClaims();
    checkAnswered();
    _windowTexts.clear();
    _signInSinceSettle = scene().page == Pages::SIGN_IN;
    sample(true);
    _settling = true;
    checkPagesOpened();
    _settling = false;
    checkPageLeft();
    checkTeamHeader();
    checkWrites();
    checkPolling(Poller::LIVE);
    checkPolling(Poller::CHAT);
    checkByeCells();
}

void Properties::take(const standin::Exchange& exchange, size_t sample)
{
    const standin::Json reply = standin::Json::parse(exchange.response.body, nullptr, false);
    const bool delivered = exchange.response.status == 200 && (exchange.response.delivery == standin::Delivery::Whole ||
                                                               exchange.response.delivery == standin::Delivery::Held);
    const bool batch = exchange.messages.size() > 1;
    const standin::Json responses =
        reply.is_object() && reply.contains("responses") ? reply["responses"] : standin::Json::array();
    // A batch whose first response holds errors hands nothing to any member.
    const bool batchFailed = batch && (!responses.is_array() || responses.empty() || hasErrors(responses[0]));

    for (const auto& message : exchange.messages) {
        Sent sent{.message = message, .sample = sample, .reply = {}, .interval = std::nullopt};
        standin::Json response;
        for (const auto& candidate : responses) {
            if (candidate.is_object() && candidate.value("msgId", "") == message.msgId)
                response = candidate;
        }
        const auto delivery = exchange.response.delivery;
        sent.reply = fmt::format("status {}, {} bytes{}{}", exchange.response.status, exchange.response.body.size(),
                                 delivery == standin::Delivery::Cut           ? ", cut"
                                 : delivery == standin::Delivery::Held        ? ", held"
                                 : delivery == standin::Delivery::HeldThenCut ? ", held, then cut"
                                                                              : "",
                                 exchange.carriedOut ? "" : ", not carried out");
        sent.valid = delivered && !reply.is_discarded() && !batchFailed && response.is_object() && !hasErrors(response);
        const standin::Json data =
            response.is_object() && response.contains("data") ? response["data"] : standin::Json();
        if (data.is_object()) {
            sent.live =
                (data.contains("live") && data["live"].is_boolean() && data["live"].get<bool>()) || data.contains("rb");
            if (data.contains(message.method == LIVE_METHOD ? "rt" : "pi"))
                sent.interval = wholeNumberOf(data[message.method == LIVE_METHOD ? "rt" : "pi"]);
            sent.asksToOverride =
                sent.valid && data.contains("extraCode") && data["extraCode"] == "PROMPT_FOR_OVERRIDE";
        }
        if (sent.valid)
            takeRoster(message, data);
        checkSession(message);
        takeSession(exchange, message, sent);
        judgeChange(exchange, message, sent);
        _sent.push_back(std::move(sent));
    }
}

void Properties::sample(bool settled)
{
    _samples.push_back({.time = _driver->host().now(),
                        .settled = settled,
                        .live = livePresence(),
                        .chat = chatPresence(),
                        .profile = views::PlayerProfile::isPlayerProfile()});
    checkUncaught();
    checkDimming(settled);
    checkTabAndMode();
    checkHeader();
}

Properties::Scene Properties::scene() const
{
    return {.page = pageOf(Pages::pages()),
            .tabPage = pageOf(Pages::tabpages()),
            .mode = Shell::mode(),
            .detail = views::LiveScoring::isDetail(),
            .profile = views::PlayerProfile::isPlayerProfile(),
            .use = useOfPage()};
}

std::vector<Ref<DisplayObject>> Properties::windowsShown() const
{
    std::vector<Ref<DisplayObject>> shown;
    const auto layer = UI::windowLayer();
    if (!layer->stage())
        return shown;
    for (const auto& window : layer->children()) {
        if (window->isShown())
            shown.push_back(window);
    }
    return shown;
}

bool Properties::dataScreenInView() const
{
    const Scene now = scene();
    return now.page == Pages::TABS && now.tabPage == Pages::DATA_SCREEN && !now.profile &&
           !WindowLayer::instance().dimmed() && windowsShown().empty() && !_driver->outside().webView;
}

Presence Properties::livePresence() const
{
    const Scene now = scene();
    if (_inBackground || now.page == Pages::SIGN_IN || now.page == Pages::WELCOME || Shell::tabBarIndex() != 4 ||
        now.mode != Shell::LIVE_SCORING_MODE)
        return Presence::GONE;
    // A profile, a message or a filter page over live scoring: polling may go on or not while it lasts.
    if (now.profile || WindowLayer::instance().dimmed())
        return Presence::EITHER;
    const bool summary = now.page == Pages::TABS && now.tabPage == Pages::LEAGUE_LIST;
    return summary || now.page == Pages::MESSAGES ? Presence::SHOWN : Presence::EITHER;
}

Presence Properties::chatPresence() const
{
    const Scene now = scene();
    if (_inBackground || now.page == Pages::SIGN_IN || now.page == Pages::WELCOME ||
        (now.page != Pages::TEXT_ENTRY && now.mode != Shell::CHAT_MODE))
        return Presence::GONE;
    if (now.page != Pages::TEXT_ENTRY || WindowLayer::instance().dimmed())
        return Presence::EITHER;
    // The same page serves the forum and the bug report; the chat is the one titled so.
    const auto navigation = _driver->find("forumNavigation");
    if (!navigation)
        return Presence::EITHER;
    const auto titles = _driver->texts(navigation.get());
    return std::ranges::count(titles, "Chat") > 0 ? Presence::SHOWN : Presence::EITHER;
}

void Properties::checkUncaught()
{
    // An error that reached the uncaught-error handler is a fault wherever it came from.
    if (const auto& uncaught = _driver->outside().uncaught; !uncaught.empty())
        find("nothing reaches the uncaught-error handler", uncaught.front());
}

void Properties::checkDimming(bool settled)
{
    // The shade lies only under a window; windows are counted, and hiding the last one lifts the shade.
    if (WindowLayer::instance().dimmed())
        ++_tried["dimmed only under a window"];
    if (WindowLayer::instance().dimmed() && windowsShown().empty())
        find("dimmed only under a window",
             fmt::format("the interface is dimmed with no window over it, mode \"{}\"", Shell::mode()));
    // Once every reply has been heard, nothing is being waited for: a spinner then turns for nothing.
    if (settled)
        ++_tried["the spinner turns only while a request is in flight"];
    if (settled && WindowLayer::instance().spinning())
        find(
            "the spinner turns only while a request is in flight",
            fmt::format("the spinner turns with nothing in flight, page {}, mode \"{}\"", scene().page, Shell::mode()));
}

void Properties::checkTabAndMode()
{
    if (!dataScreenInView())
        return;
    // Every mode operation selects its own tab on the bar, and closing the help view gives the bar back the tab of
    // the screen beneath; the data screen decides by the selected tab what a row tap opens.
    const int tab = Shell::tabBarIndex();
    const auto expected = tabOfMode(Shell::mode());
    ++_tried["the tab selected is the mode's"];
    if (!expected || tab == *expected)
        return;
    find("the tab selected is the mode's", fmt::format("tab {} is selected over mode \"{}\"", tab, Shell::mode()));
}

void Properties::checkHeader()
{
    const Scene now = scene();
    if (now.page == Pages::MESSAGES && now.mode == Shell::LEAGUE_HISTORY_MODE)
        _leagueHistoryShown = true;

    const std::string heading = Shell::headingText();
    const bool inLeague = now.page == Pages::TABS && now.tabPage == Pages::DATA_SCREEN && !Shell::mode().empty();
    if (heading == _heading && _leagueOfAnother && inLeague) {
        // The league of the member before is shown to the one signed in since, who opened none.
        _leagueOfAnother = false;
        ++_tried["nothing of one member is shown to another"];
        const bool opened = _singleSinceHeading || std::ranges::any_of(_tappedLeagues, [&](const std::string& text) {
                                return contains(text, heading);
                            });
        if (!opened)
            find("nothing of one member is shown to another",
                 fmt::format("{} is shown the league \"{}\" that the member before opened", _member, heading));
    }
    if (heading == _heading)
        return;
    _leagueOfAnother = false;
    const std::string before = std::exchange(_heading, heading);
    // A league is opened from its row in the picker (or in the league history, whose rows name it otherwise), so the
    // header names a league whose row the member tapped since the last one was opened.
    // An account with one league opens it by itself after signing in.
    const bool tapped =
        std::ranges::any_of(_tappedLeagues, [&](const std::string& text) { return contains(text, heading); }) ||
        _singleSinceHeading;
    ++_tried["the header names the league last opened"];
    if (!heading.empty() && !tapped && !_leagueHistoryShown)
        find("the header names the league last opened",
             fmt::format("the header names \"{}\" after \"{}\", and only these were tapped: {}", heading, before,
                         join(_tappedLeagues, " / ")));
    // A row opens its league when the finger lifts, or once its flash is over; the same touch that ended the flash of
    // the row tapped before, and so opened that league, may open its own after it.
    _tappedLeagues = _tappedThisStep;
    _leagueHistoryShown = false;
    _singleSinceHeading = _member == standin::account::SINGLE;
}

void Properties::checkBackKey()
{
    if (!_backKey)
        return;
    // The back key acts on an open window alone, so a window that stays open still lies over the page it was opened on.
    const Scene after = scene();
    if (_dimmedBefore)
        ++_tried["the back key leaves no window over a page it left"];
    if (_signInBefore)
        ++_tried["the back key exits on the sign-in page"];
    if (_dimmedBefore && after != _sceneBefore) {
        for (const auto& window : _windowsBefore) {
            if (!window->isShown())
                continue;
            const auto message = _driver->find("message");
            const auto holder = window.as<Sprite>();
            const bool isMessage = message && holder && holder->contains(message.get());
            find("the back key leaves no window over a page it left",
                 fmt::format("a {} stays open while the back key goes from page {}.{} \"{}\" to page {}.{} \"{}\"",
                             isMessage ? "message" : "window", _sceneBefore.page, _sceneBefore.tabPage,
                             _sceneBefore.mode, after.page, after.tabPage, after.mode));
            break;
        }
    }
    // On the sign-in page, with nothing over it, the back key leaves the app.
    if (_signInBefore && !_driver->outside().exited)
        find("the back key exits on the sign-in page", "the app stays after the back key on the sign-in page");
}

void Properties::checkWrites()
{
    // A message that changes something on the service goes out once for each time the member asked for it: the
    // client never repeats one on its own. The override of a claim is asked for on the message window, so each touch
    // under a window may ask for one.
    std::map<std::string, int> writes;
    for (const auto& sent : _sent) {
        if (const auto kind = writeKindOf(sent.message.method))
            ++writes[std::string(kind->name)];
    }
    for (const auto& [kind, count] : writes) {
        _tried["a write goes out at most once for each ask"] = count;
        int asked = _asks[kind];
        if (kind == "claim or drop")
            asked += _gesturesUnderWindow;
        if (count <= asked + _writes[kind])
            continue;

        std::vector<std::string> replies;
        for (const auto& sent : _sent) {
            if (const auto of = writeKindOf(sent.message.method); of && of->name == kind)
                replies.push_back(fmt::format("{} ({})", sent.message.data.dump(), sent.reply));
        }
        find("a write goes out at most once for each ask",
             fmt::format("{} {} went out for {} asks: {}", count, kind, asked, join(replies, "; ")));
        // What went out too often counts as asked for, so that the next fault shows on its own.
        _writes[kind] = count - asked;
    }
}

void Properties::newGesture()
{
    ++_gesture;
    _writesOnTheirWay.clear();
    for (const auto& request : HttpTransfer::requestsInFlight()) {
        const standin::Json body = standin::Json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("msgs") || !body["msgs"].is_array())
            continue;
        for (const auto& message : body["msgs"]) {
            if (message.is_object() && writeKindOf(message.value("method", "")))
                _writesOnTheirWay.insert(
                    changeKey(message.value("method", ""), message.value("data", standin::Json::object())));
        }
    }
}

void Properties::heardAsk(const std::string& kind)
{
    // A gesture asks once for each kind of change, however many asks the screens made of it.
    if (std::exchange(_gestureOfAsk[kind], _gesture) == _gesture)
        return;
    const auto kindOfWrite = std::ranges::find(writeKinds(), kind, &WriteKind::name);
    bool again = false;
    if (kindOfWrite != writeKinds().end()) {
        ++_asks[kind];
        for (const auto& onItsWay : _writesOnTheirWay) {
            const std::string method = onItsWay.substr(0, onItsWay.find(' '));
            if (std::ranges::find(kindOfWrite->methods, method) == kindOfWrite->methods.end())
                continue;
            again = true;
            _askedWhileOnItsWay.push_back(onItsWay);
        }
        if (again)
            ++_tried["a second press of a change on its way sends nothing more"];
    }
    if (answeredKinds().contains(kind))
        _presses.push_back({.kind = kind,
                            .again = again,
                            .givenUp = false,
                            .exchangesBefore = _exchangesSeen + _service.exchanges(_exchangesSeen).size(),
                            .toldBefore = _messageTexts.size()});
}

void Properties::checkAnswered()
{
    // Apply, Finish, Claim or the choice of a row sends what it asks for, or the member is told why not: a press that
    // does neither leaves the member waiting for nothing. A second press of a change on its way finds it sent, and a
    // member who went elsewhere since has given the change up.
    const auto presses = std::exchange(_presses, {});
    const auto told = std::exchange(_messageTexts, {});
    _askedWhileOnItsWay.clear();
    _writesSeen.clear();
    if (_signInSinceSettle)
        return;
    for (const auto& press : presses) {
        if (press.again || press.givenUp)
            continue;
        ++_tried["a change asked for goes out or is told"];
        // What went out and what was told after the press, not before it: the refusal of the choice before does not
        // answer the next.
        const auto& carriers = answeredKinds().at(press.kind);
        const bool sent =
            std::ranges::any_of(_service.exchanges(press.exchangesBefore), [&](const standin::Exchange& exchange) {
                return std::ranges::any_of(exchange.messages, [&](const standin::Message& message) {
                    return std::ranges::find(carriers, message.method) != carriers.end();
                });
            });
        if (!sent && told.size() <= press.toldBefore)
            find("a change asked for goes out or is told",
                 fmt::format("a press asked for a {} in mode \"{}\", and nothing went out nor was told", press.kind,
                             Shell::mode()));
    }
}

void Properties::checkPolling(Poller poller)
{
    const auto presence = [&](const Sample& sample) { return poller == Poller::LIVE ? sample.live : sample.chat; };
    const std::string_view method = poller == Poller::LIVE ? LIVE_METHOD : CHAT_METHOD;
    const std::string_view name = poller == Poller::LIVE ? "live scoring" : "the chat";
    const auto ofPoller = [&](const Sent& sent) { return sent.message.method == method; };
    const auto isPoll = [&](const Sent& sent) {
        if (!ofPoller(sent))
            return false;
        return poller == Poller::LIVE ? sent.message.msgId == LIVE_POLL_ID
                                      : sent.message.data.contains("lastTimestamp");
    };
    const size_t now = _samples.size() - 1;

    // None goes out while the screen is gone: leaving it, going to the background and signing out stop its polling,
    // and a poll is sent only when its timer runs out, which happens between two settles.
    size_t previous = now;
    while (previous > 0 && !_samples[previous - 1].settled)
        --previous;
    previous = previous > 0 ? previous - 1 : 0;
    const bool goneThroughout = std::all_of(_samples.begin() + static_cast<std::ptrdiff_t>(previous), _samples.end(),
                                            [&](const Sample& sample) { return presence(sample) == Presence::GONE; });
    for (const auto& sent : _sent) {
        if (sent.sample == now && isPoll(sent))
            ++_tried[fmt::format("polls of {} only while shown", name)];
        if (sent.sample == now && isPoll(sent) && goneThroughout)
            find("polls only while shown",
                 fmt::format("a poll of {} went out while it was not shown, on page {} in mode \"{}\"", name,
                             scene().page, Shell::mode()));
    }

    // While the screen is shown, in the foreground, and its last good reply said to go on, a poll goes out within its
    // interval and a second of the later of that reply and the screen's return, unless another request came between.
    if (presence(_samples[now]) != Presence::SHOWN)
        return;
    size_t start = now;
    while (start > 0 && presence(_samples[start - 1]) == Presence::SHOWN)
        --start;

    const Sent* last = nullptr;
    const Sent* lastGood = nullptr;
    std::optional<int> interval;
    std::optional<int> intervalBefore;
    for (const auto& sent : _sent) {
        if (!ofPoller(sent))
            continue;
        last = &sent;
        if (sent.valid) {
            lastGood = &sent;
            intervalBefore = std::exchange(interval, sent.interval ? sent.interval : interval);
        }
    }
    if (!last || !lastGood || (poller == Poller::LIVE && !lastGood->live))
        return;
    // A first request that failed starts no polling.
    if (!last->valid && !isPoll(*last))
        return;
    for (const auto& sent : _sent) {
        if (sent.sample > start && !ofPoller(sent) && sent.message.method != ERROR_REPORT)
            return;
    }

    const int seconds = std::max({interval.value_or(0), intervalBefore.value_or(0), 0}) > 0
                            ? std::max(interval.value_or(0), intervalBefore.value_or(0))
                            : (poller == Poller::LIVE ? LIVE_SECONDS : CHAT_SECONDS);
    const double since = std::max(_samples[start].time, _samples[last->sample].time);
    ++_tried[fmt::format("polls of {} while shown", name)];
    if (_samples[now].time - since <= seconds * 1000.0 + POLL_GRACE_MILLISECONDS)
        return;

    find("polls while shown",
         fmt::format("no poll of {} for {:.1f} s while it was shown (interval {} s){}", name,
                     (_samples[now].time - since) / 1000, seconds, last->valid ? "" : ", after a failed poll"));
}

void Properties::checkByeCells()
{
    // A bye cell is shown on yellow whatever else happens to its row: a pick, a move, a resize.
    const auto grids = _driver->find("grids");
    if (!grids || !dataScreenInView())
        return;
    // The grids scroll beneath the navigation bar, so their bounds may begin above it while what shows begins below.
    const Rect screen{0, NAVIGATION_BAR_HEIGHT, _driver->stage()->stageWidth(),
                      _driver->stage()->stageHeight() - NAVIGATION_BAR_HEIGHT};
    const Rect area = grids->getBounds(nullptr).intersected(screen);
    const Rect open{area.x + FROZEN_WIDTH, area.y + PINNED_HEIGHT, area.width - FROZEN_WIDTH,
                    area.height - 2 * PINNED_HEIGHT};
    for (const auto& field : _driver->all<TextField>(grids.get())) {
        const Rect cell = field->getBounds(nullptr);
        if (!field->isShown() || trimmed(field->shownText()) != BYE || !open.contains(cell.topLeft()) ||
            !open.contains(cell.bottomRight() - Point{1, 1}))
            continue;
        ++_tried["bye cells are yellow"];
        constexpr double INSET = 2;
        bool yellow = false;
        for (const Point corner :
             {Point{cell.x + INSET, cell.y + INSET}, Point{cell.right() - INSET, cell.y + INSET},
              Point{cell.x + INSET, cell.bottom() - INSET}, Point{cell.right() - INSET, cell.bottom() - INSET}})
            yellow = yellow || isYellow(_driver->pixel(static_cast<int>(corner.x), static_cast<int>(corner.y)));
        if (!yellow)
            find("bye cells are yellow", fmt::format("a bye cell at ({:.0f}, {:.0f}) is not yellow in mode \"{}\"",
                                                     cell.x, cell.y, Shell::mode()));
        return;
    }
}

}  // namespace journeys

#include "Properties.h"

#include "base/Text.h"
#include "drive/Monkey.h"
#include "platform/net/HttpTransfer.h"
#include "platform/text/TextField.h"
#include "views/data/DataGrids.h"
#include "views/entry/LeagueMenu.h"
#include "views/filters/FilterPages.h"
#include "views/messages/ForumInput.h"
#include "views/messages/Thread.h"
#include "views/roster/GridPopUp.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/WindowLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace journeys {

namespace {

using Shell = views::SlideOutNavigation;
using views::Pages;
using zorcomponents::WindowLayer;

/// The part of a Set-Cookie header that the client sends back.
std::string cookieOf(const std::string& setCookie)
{
    return setCookie.substr(0, setCookie.find(';'));
}

bool isRosterMode(std::string_view mode)
{
    return mode == Shell::TEAM_ROSTER_MODE || mode == Shell::TEMPORARY_TEAM_ROSTER_MODE ||
           mode == Shell::MOVE_PLAYER_MODE || mode == Shell::DROP_PLAYER_MODE;
}

/// The read whose reply fills the data screen in a mode; the pending claims and trades differ by their kind.
struct ScreenRead {
    std::string_view method;
    std::string_view txType{};
};

std::optional<ScreenRead> readOfMode(std::string_view mode)
{
    if (isRosterMode(mode))
        return ScreenRead{"getTeamRosterInfo"};
    static constexpr std::pair<std::string_view, ScreenRead> READS[] = {
        {Shell::STANDINGS_MODE, {"getLeagueHomeInfo"}},
        {Shell::PLAYERS_MODE, {"getPlayerStats"}},
        {Shell::PENDING_TRANSACTIONS_MODE, {"getPendingTransactions", "CLAIM"}},
        {Shell::PENDING_TRADES_MODE, {"getPendingTransactions", "TRADE"}},
        {Shell::TRANSACTION_HISTORY_MODE, {"getTransactionHistory"}},
    };
    for (const auto& [of, read] : READS) {
        if (of == mode)
            return read;
    }
    return std::nullopt;
}

/// Whether the request carries the read that fills the data screen in that mode, alone or in a batch. A picture's
/// request has no body.
bool fillsMode(const HttpRequest& request, std::string_view mode)
{
    const auto read = readOfMode(mode);
    const standin::Json body = standin::Json::parse(request.body, nullptr, false);
    if (!read || !body.is_object() || !body.contains("msgs") || !body["msgs"].is_array())
        return false;
    return std::ranges::any_of(body["msgs"], [&](const standin::Json& message) {
        if (!message.is_object() || message.value("method", "") != read->method)
            return false;
        const standin::Json data = message.value("data", standin::Json::object());
        return read->txType.empty() || (data.is_object() && data.value("txType", "") == read->txType);
    });
}

}  // namespace

void Properties::takeSession(const standin::Exchange& exchange, const standin::Message& message, const Sent& sent)
{
    // From a sign-in that the client heard on, it acts for the member who signed in, under the cookie that the reply
    // set; a sign-in whose reply was lost leaves the client as it was.
    const bool signIn = message.method == "login" || message.method == "loginAs";
    if (!signIn || !sent.valid)
        return;
    _wireMember = message.data.value(message.method == "login" ? "u" : "username", "");
    for (const auto& [name, value] : exchange.response.headers) {
        if (name == "Set-Cookie")
            _sessions[cookieOf(value)] = _wireMember;
    }
}

void Properties::checkSession(const standin::Message& message)
{
    // A request goes under the session of the member signed in, and a sign-in under none of another member's: the
    // next member on the phone starts clean, whether the last one signed out or walked out by the back key. Nothing
    // that one member typed goes out in the request of another.
    const bool signIn = message.method == "login";
    const std::string member = signIn ? message.data.value("u", "") : _wireMember;
    if (member.empty() || (signIn && !_members.contains(member)))
        return;
    const auto cookie =
        std::ranges::find_if(message.headers, [](const auto& header) { return header.first == "Cookie"; });
    const auto owner = cookie == message.headers.end() ? _sessions.end() : _sessions.find(cookie->second);
    ++_tried["nothing of one member goes to another"];
    if (owner != _sessions.end() && owner->second != member)
        find("nothing of one member goes to another",
             fmt::format("{} {} went out under the session of {}", signIn ? "the sign-in of" : "a request of", member,
                         owner->second));
    // The sign-in form holds whatever was typed there last, by whoever stood at the sign-in page.
    if (signIn)
        return;
    const std::string body = message.data.dump();
    for (const auto& other : _members) {
        if (other != member && contains(body, drive::Monkey::markOf(other)))
            find("nothing of one member goes to another",
                 fmt::format("{} of {} carries what {} typed: {}", message.method, member, other, body));
    }
}

void Properties::checkDrafts()
{
    // A field that the member can type into shows only what the member signed in typed, never a draft of another.
    // The sign-in form is no member's: it shows what was typed there last.
    if (_member.empty() || _members.size() < 2 || scene().page == Pages::SIGN_IN)
        return;
    ++_tried["nothing of one member is shown to another"];
    for (const auto& field : _driver->all<TextField>()) {
        if (!field->editable() || !field->isShown())
            continue;
        for (const auto& other : _members) {
            if (other != _member && contains(field->text(), drive::Monkey::markOf(other)))
                find("nothing of one member is shown to another",
                     fmt::format("a field shows {} what {} typed: \"{}\"", _member, other, field->text()));
        }
    }
}

void Properties::checkPageLeft()
{
    // A reply for a page that the back key left is used, if at all, for its data, and never brings the page back: the
    // settle after the back key delivers replies and nothing else.
    if (!_leftByBack)
        return;
    const Scene left = *std::exchange(_leftByBack, std::nullopt);
    const Scene now = scene();
    ++_tried["a page left does not come back unasked"];
    // The filter pages and the message page each serve several uses: a claim's confirmation is not the filter left.
    const bool same =
        now.page == left.page && (now.page != Pages::TABS || now.tabPage == left.tabPage) && now.use == left.use;
    if (same)
        find("a page left does not come back unasked",
             fmt::format("page {}.{} \"{}\" came back when a reply arrived after the back key had left it", left.page,
                         left.tabPage, left.mode));
}

std::string Properties::pageAskedFor() const
{
    const Scene now = scene();
    if (now.profile)
        return "profile";
    if (now.page == Pages::FILTERS)
        return now.use == "claimDropConfirm" ? "confirmation" : now.use == "movePlayers" ? "move list" : "filters";
    if (now.page == Pages::MESSAGES && now.use != "recipients" && now.use != "messages")
        return now.use;
    return {};
}

void Properties::askForPage(std::string page)
{
    _pageAsks.push_back({std::move(page), scene(), _step});
}

void Properties::listenToPageAsks()
{
    // The controls that ask for each page that opens when its reply comes, or at once.
    const std::pair<std::string_view, const char*> asks[] = {
        {views::GridPopUp::CLAIM_PLAYER, "confirmation"},
        {views::GridPopUp::DROP_PLAYER, "confirmation"},
        {views::GridPopUp::MOVE_PLAYER, "move list"},
        {Shell::SHOW_FILTER, "filters"},
        {Shell::SHOW_MESSAGES, "roster errors"},
        {views::Thread::PAGE_UP, "thread"},
        {views::Thread::PAGE_DOWN, "thread"},
        {views::ForumInput::REPLY_NO_QUOTE, "thread"},
        {views::ForumInput::REPLY_WITH_QUOTE, "thread"},
        {views::LiveScoring::SUMMARY_CLICKED, "live detail"},
        {views::DataGrids::SHOW_PROFILE, "profile"},
        {views::LiveScoring::SHOW_PROFILE_FROM_LIVE_SCORING, "profile"},
    };
    for (const auto& [event, page] : asks)
        _root->addEventListener(event, _listener.get(), [this, page] { askForPage(page); });
    // A row of the league home opens a thread; a row tapped for the second player of an exchange asks for the
    // confirmation; the picker's history row asks for the history.
    _root->addEventListener(views::DataGrids::SHOW_POPUP, _listener.get(), [this] {
        const std::string mode = Shell::mode();
        if (mode == Shell::STANDINGS_MODE)
            askForPage("thread");
        else if (mode == Shell::DROP_PLAYER_MODE || (mode == Shell::PLAYERS_MODE && !Shell::signpost().empty()))
            askForPage("confirmation");
    });
    _root->addEventListener(views::LeagueMenu::CLICKED_END, _listener.get(), [this] {
        if (Shell::mode() != Shell::LEAGUE_HISTORY_MODE)
            askForPage("league history");
    });
}

void Properties::checkPagesOpened()
{
    // A page that opens when its reply comes opens only while the member still is where it was asked for, or once
    // the member asks for it again: a page left, or left before it came, does not come back by itself. The back key
    // opens the page that it returns to.
    const std::string now = pageAskedFor();
    const std::string before = std::exchange(_pageShown, now);
    if (!now.empty() && now != before) {
        ++_tried["a page opens only when asked for since it was left"];
        const bool asked = std::ranges::any_of(_pageAsks, [&](const PageAsk& ask) { return ask.page == now; });
        if (!asked && !((_backKey || _tappedBack) && !_settling))
            find("a page opens only when asked for since it was left",
                 fmt::format("the {} opened on page {} in mode \"{}\", and no press asked for it since the member "
                             "last left it{}",
                             now, scene().page, Shell::mode(), _lapsedAsks[now]));
        std::erase_if(_pageAsks, [&](const PageAsk& ask) { return ask.page == now; });
    }
    // An ask lapses once the member is neither where it was made nor on its page. The league picker is the same
    // page whatever mode the shell kept from the league left.
    const Scene here = scene();
    const auto picker = [](Scene scene) {
        if (scene.page == Pages::TABS && scene.tabPage == Pages::LEAGUE_LIST && scene.mode != Shell::LIVE_SCORING_MODE)
            scene.mode.clear();
        return scene;
    };
    std::erase_if(_pageAsks, [&](const PageAsk& ask) {
        if (ask.page == now || picker(ask.from) == picker(here))
            return false;
        _lapsedAsks[ask.page] =
            fmt::format(" (asked at step {} on page {}.{} \"{}\", left by step {} for page {}.{} \"{}\")", ask.step,
                        ask.from.page, ask.from.tabPage, ask.from.mode, _step, here.page, here.tabPage, here.mode);
        return true;
    });
}

void Properties::checkTeamHeader()
{
    // Over a roster the header names the team whose rows are shown: a row tap, a filter and a menu looked at change
    // both or neither. The rows are told by the players that they name.
    if (!dataScreenInView() || !isRosterMode(Shell::mode()))
        return;
    const auto grids = _driver->find("grids");
    if (!grids)
        return;
    // The header's second line; live scoring has a header of its own with a line of the same name.
    std::string named;
    for (const auto& line : _driver->all<DisplayObject>()) {
        if (line->name() == "smallText" && line->isShown()) {
            for (const auto& text : _driver->texts(line.get()))
                named = trimmed(text);
        }
    }
    const auto shownTexts = _driver->texts(grids.get());
    const auto playersShown = [&](const Roster& roster) {
        return std::ranges::count_if(shownTexts, [&](const std::string& text) {
            return std::ranges::any_of(roster.names, [&](const std::string& name) { return contains(text, name); });
        });
    };
    const Roster* rows = nullptr;
    const Roster* headed = nullptr;
    long most = 0;
    for (const auto& [id, roster] : _rosters) {
        if (!named.empty() && roster.name == named)
            headed = &roster;
        if (const long count = playersShown(roster); count > most) {
            most = count;
            rows = &roster;
        }
    }
    constexpr long FEW = 3;
    if (!rows || !headed || most < FEW)
        return;
    ++_tried["the header names the team whose rows are shown"];
    if (rows->name != headed->name)
        find("the header names the team whose rows are shown",
             fmt::format("the header names {} over the rows of {} in mode \"{}\"", headed->name, rows->name,
                         Shell::mode()));
}

void Properties::checkWaiting()
{
    // While the data screen shown is blank because the read that fills it in its mode is on its way, the activity
    // indicator turns. Other transfers (a poll, a report, the help, the read of another mode) are no wait of this
    // screen: after a failed read it stays blank on purpose, its failure told, whatever else is in flight.
    const auto grids = views::DataGrids::dataGrids();
    const std::string mode = Shell::mode();
    if (!grids || grids->isShown() || !dataScreenInView())
        return;
    const auto requests = HttpTransfer::requestsInFlight();
    if (std::ranges::none_of(requests, [&](const HttpRequest& request) { return fillsMode(request, mode); }))
        return;
    ++_tried["the spinner turns while the screen shown waits"];
    if (!WindowLayer::instance().spinning())
        find("the spinner turns while the screen shown waits",
             fmt::format("the data screen waits blank in mode \"{}\" with nothing turning", mode));
}

}  // namespace journeys

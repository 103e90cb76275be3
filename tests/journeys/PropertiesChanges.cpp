#include "Properties.h"

#include "base/Markup.h"
#include "base/Number.h"
#include "base/Text.h"
#include "controller/KorbaltMobileMain.h"
#include "model/transport/Changes.h"
#include "platform/net/HttpTransfer.h"
#include "views/data/DataGrids.h"
#include "views/filters/FilterPages.h"
#include "views/roster/GridPopUp.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/controls/UIInput.h"
#include "zorcomponents/engine/UI.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace journeys {

namespace {

using Shell = views::SlideOutNavigation;
using views::FilterPages;
using views::GridPopUp;
using views::Pages;

constexpr auto CLAIM_OR_DROP = model::changes::CLAIM_OR_DROP;
constexpr auto CLAIM_QUESTION = "getClaimDropConfirmInfo";
constexpr auto LINEUP_CHANGE = model::changes::LINE_UP;
constexpr auto TRADE_PROPOSAL = model::changes::TRADE_PROPOSAL;
constexpr auto ROSTER = "getTeamRosterInfo";
/// What the member reads when a change went out and its reply was lost.
constexpr std::string_view UNCONFIRMED = "did not confirm the change";
/// A text as its words read, whatever the markup, the entities and the breaks between them.
std::string wordsOf(std::string_view text)
{
    std::string plain;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag)
            plain += c;
    }
    std::vector<std::string> words;
    for (const auto& word : split(replaceAll(replaceAll(decodeEntities(plain), "\r", " "), "\n", " "), " ")) {
        if (!trimmed(word).empty())
            words.emplace_back(trimmed(word));
    }
    return join(words, " ");
}

/// The changes whose reply names their outcome, and where.
std::string outcomeOf(const std::string& method, const standin::Json& data)
{
    if (!data.is_object())
        return {};
    if (method == CLAIM_OR_DROP && data.contains("detailMessages") && data["detailMessages"].is_array() &&
        !data["detailMessages"].empty() && data["detailMessages"][0].is_string())
        return percentDecode(data["detailMessages"][0].get<std::string>());
    if (method == LINEUP_CHANGE && data.contains("textArray") && data["textArray"].is_array() &&
        !data["textArray"].empty() && data["textArray"][0].is_object() &&
        data["textArray"][0].contains("transactionResponse") && data["textArray"][0]["transactionResponse"].is_object())
        return data["textArray"][0]["transactionResponse"].value("genericMessage", "");
    if ((method == TRADE_PROPOSAL || method == "acceptTrade" || method == "rejectTrade" || method == "cancelTrade") &&
        data.contains("responseMsg") && data["responseMsg"].is_string())
        return data["responseMsg"].get<std::string>();
    return {};
}

bool isWrite(const std::string& method)
{
    return std::ranges::find(model::changes::BY_MEMBER, method) != model::changes::BY_MEMBER.end() ||
           std::ranges::find(standin::TRADE_ACTIONS, method) != standin::TRADE_ACTIONS.end();
}

std::string textIn(const standin::Json& data, const char* key)
{
    return data.is_object() && data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : "";
}

/// Every player named in a roster reply: the records that carry an id, a name and a default position.
void collectPlayers(const standin::Json& value, std::set<std::string>& ids, std::set<std::string>& names)
{
    if (value.is_object() && value.contains("id") && value.contains("name") && value.contains("defaultPosition")) {
        ids.insert(value["id"].is_string() ? value["id"].get<std::string>() : value["id"].dump());
        names.insert(textIn(value, "name"));
        return;
    }
    if (value.is_object() || value.is_array()) {
        for (const auto& member : value)
            collectPlayers(member, ids, names);
    }
}

}  // namespace

void Properties::listenToChoices()
{
    // The row pop-up's buttons say what the member chose; a tab or a Cancel ends the choice. The client has heard a
    // button before this hears it: an exchange is chosen when its screen asks for the second player, and a button that
    // started none leaves the transaction before it, and so the choice, standing.
    for (const auto choice : {GridPopUp::CLAIM_PLAYER, GridPopUp::DROP_PLAYER})
        _root->addEventListener(choice, _listener.get(), [this, choice] {
            _choice = choice;
            heardAsk(std::string(CLAIM_QUESTION));
        });
    // The row tapped for the second player of an exchange asks its question, when it names a player: a roster's row
    // one of the last roster heard, the pool's any.
    _root->addEventListener(views::DataGrids::SHOW_POPUP, _listener.get(), [this] {
        const bool pool = Shell::mode() == Shell::PLAYERS_MODE && !Shell::signpost().empty();
        const bool roster = Shell::mode() == Shell::DROP_PLAYER_MODE;
        if (!pool && !roster)
            return;
        const std::string name(trimmed(roster ? views::DataGrids::trName() : views::DataGrids::pName()));
        const auto last = _rosters.find(_lastRosterTeam);
        const bool player =
            !name.empty() &&
            (pool || (last != _rosters.end() && std::ranges::any_of(last->second.names, [&](const std::string& known) {
                          return contains(name, known);
                      })));
        if (player)
            heardAsk(std::string(CLAIM_QUESTION));
    });
    for (const auto end : {Shell::CLEAR_STATE, Shell::CANCEL})
        _root->addEventListener(end, _listener.get(), [this] {
            for (auto& press : _presses)
                press.givenUp = true;
        });
    _root->addEventListener(GridPopUp::CLAIM_MOVE, _listener.get(), [this] {
        if (Shell::mode() == Shell::DROP_PLAYER_MODE)
            _choice = GridPopUp::CLAIM_MOVE;
    });
    _root->addEventListener(GridPopUp::DROP_CLAIM, _listener.get(), [this] {
        if (Shell::mode() == Shell::PLAYERS_MODE && !Shell::signpost().empty())
            _choice = GridPopUp::DROP_CLAIM;
    });
    for (const auto end : {Shell::CLEAR_STATE, Shell::CANCEL})
        _root->addEventListener(end, _listener.get(), [this] { _choice.clear(); });

    _root->addEventListener(FilterPages::PERFORM_DROP_CLAIM_MOVE, _listener.get(), [this] {
        ClaimAsk ask{.whole = _choice == GridPopUp::CLAIM_MOVE || _choice == GridPopUp::DROP_CLAIM, .bid = {}};
        // The bid field is the one input of the confirm page that takes only figures.
        for (const auto& input : _driver->all<zorcomponents::UIInput>()) {
            if (input->isShown() && input->inputField()->restrict() == "0-9.")
                ask.bid = input->inputField()->text();
        }
        _claimAsks.push_back(ask);
    });
    _root->addEventListener(FilterPages::LIST_SELECTED, _listener.get(), [this] {
        if (Shell::mode() == Shell::MOVE_PLAYER_MODE || Pages::pages()->pageNumber() == Pages::FILTERS)
            ++_moves;
    });
    _root->addEventListener(Shell::APPLY, _listener.get(), [this] {
        if (Shell::mode() == Shell::MOVE_PLAYER_MODE)
            _lineupAsks.push_back(std::exchange(_moves, 0));
    });
    _root->addEventListener(Shell::CLEAR_STATE, _listener.get(), [this] { _moves = 0; });
}

void Properties::noteWindowTexts()
{
    for (const auto& text : _driver->texts(zorcomponents::UI::windowLayer().get()))
        _windowTexts.push_back(text);
    if (const auto message = _driver->find("message"); message && message->isShown()) {
        for (const auto& text : _driver->texts(message.get()))
            _messageTexts.push_back(text);
    }
}

void Properties::checkPressedAgain(const standin::Message& message)
{
    // A change asked for again while the same change is on its way, by a second press of its control, goes out once:
    // the press finds it sent already.
    if (!isWrite(message.method))
        return;
    const std::string key = message.method + " " + message.data.dump();
    if (++_writesSeen[key] < 2 || std::ranges::find(_askedWhileOnItsWay, key) == _askedWhileOnItsWay.end())
        return;
    find("a second press of a change on its way sends nothing more",
         fmt::format("{} went out again for a press made while it was on its way: {}", message.method,
                     message.data.dump()));
}

void Properties::judgeChange(const standin::Exchange& exchange, const standin::Message& message, const Sent& sent)
{
    checkPressedAgain(message);
    if (sent.asksToOverride && (message.method == CLAIM_OR_DROP || message.method == CLAIM_QUESTION))
        _overrideQuestions.push_back(!textIn(message.data, "claimScorerId").empty() &&
                                     !textIn(message.data, "dropScorerId").empty());
    if (message.method == CLAIM_OR_DROP)
        checkExchangeWhole(message);
    else if (message.method == TRADE_PROPOSAL)
        checkTradeOffer(message);
    else if (message.method == LINEUP_CHANGE)
        checkLineupChange(message);
    if (isWrite(message.method))
        checkOutcomeTold(exchange, message, sent);
}

void Properties::checkExchangeWhole(const standin::Message& message)
{
    if (message.data.value("override", false))
        checkOverrideWhole(message);
    else
        _claimWrites.push_back(message);
}

void Properties::checkOverrideWhole(const standin::Message& message)
{
    // The override presses on the transaction whose question whether to set the service's objection aside the member
    // answered: one of those asked since the last override. When each of them named both players, so does it.
    const auto questions = std::exchange(_overrideQuestions, {});
    if (questions.empty() || !std::ranges::all_of(questions, std::identity()))
        return;
    ++_tried["an exchange goes out whole"];
    if (textIn(message.data, "claimScorerId").empty() || textIn(message.data, "dropScorerId").empty())
        find("an exchange goes out whole",
             fmt::format("the override of an exchange went out without one of its players: {}", message.data.dump()));
}

void Properties::judgeClaims()
{
    // Each Apply of the confirm page sends at most one claim or drop, sealed as it is pressed and sent in order; once
    // every reply has been heard, each one sent has reached the service. So the claims and drops heard since the last
    // settle came from the Applies since then, in order. An Apply that sent nothing (a page that no longer stood for a
    // transaction) leaves open which Applies the others came from: each is then judged by what all the Applies that
    // may have sent it asked alike.
    const auto asks = std::exchange(_claimAsks, {});
    const auto writes = std::exchange(_claimWrites, {});
    // More than was asked for is what "a write goes out at most once for each ask" tells.
    if (writes.size() > asks.size())
        return;
    const size_t unsent = asks.size() - writes.size();
    for (size_t i = 0; i < writes.size(); ++i)
        judgeClaim(writes[i], std::span(asks).subspan(i, unsent + 1));
}

void Properties::judgeClaim(const standin::Message& message, std::span<const ClaimAsk> asks)
{
    // An exchange chosen by "Claim + Drop / Move" or "Drop / Claim" names both players whatever came between, and a
    // bid goes out as the member typed it on the page.
    const std::string claimed = textIn(message.data, "claimScorerId");
    const std::string dropped = textIn(message.data, "dropScorerId");
    if (std::ranges::all_of(asks, &ClaimAsk::whole)) {
        ++_tried["an exchange goes out whole"];
        if (claimed.empty() || dropped.empty())
            find("an exchange goes out whole",
                 fmt::format("an exchange went out as {}: {}", claimed.empty() ? "a drop alone" : "a claim alone",
                             message.data.dump()));
    }
    // Only the football league takes bids; elsewhere the page has no bid to send.
    const auto bid = asks.front().bid;
    if (!bid || claimed.empty() || !contains(message.query, standin::FOOTBALL_LEAGUE) ||
        !std::ranges::all_of(asks, [&](const ClaimAsk& ask) { return ask.bid == bid; }))
        return;
    const std::string typed(trimmed(*bid));
    const double number = typed.empty() ? 0 : toNumber(typed);
    if (!std::isfinite(number))
        return;
    ++_tried["a claim carries the bid as typed"];
    const auto& sentBid =
        message.data.contains("freeAgentBidAmount") ? message.data["freeAgentBidAmount"] : standin::Json();
    if (!sentBid.is_number() || std::abs(sentBid.get<double>() - number) > 1e-9)
        find("a claim carries the bid as typed",
             fmt::format("\"{}\" was typed as the bid, and the claim carried {}", typed, sentBid.dump()));
}

void Properties::checkTradeOffer(const standin::Message& message)
{
    // The wizard picks each player from the rows of the team that gives him, so an offer moves him away from the team
    // that held him in the last roster of it that was shown.
    if (!message.data.contains("moves") || !message.data["moves"].is_array())
        return;
    for (const auto& move : message.data["moves"]) {
        if (!move.is_array() || move.size() < 4 || move[0] != "SC" || !move[1].is_string() || !move[2].is_string())
            continue;
        const auto roster = _rosters.find(move[2].get<std::string>());
        if (roster == _rosters.end())
            continue;
        ++_tried["a trade offer moves players away from the team that holds them"];
        if (!roster->second.ids.contains(move[1].get<std::string>()))
            find("a trade offer moves players away from the team that holds them",
                 fmt::format("an offer moves {} away from {}, whose last roster shown does not hold him: {}",
                             move[1].get<std::string>(), roster->second.name, message.data.dump()));
    }
}

void Properties::checkLineupChange(const standin::Message& message)
{
    // Apply sends the roster shown, as the moves since the last Apply left it: for the team whose rows were moved,
    // with its players and no others, and only after a move.
    const int moves = _lineupAsks.empty() ? -1 : _lineupAsks.front();
    if (!_lineupAsks.empty())
        _lineupAsks.erase(_lineupAsks.begin());
    const std::string team = textIn(message.data, "fantasyTeamId");
    const auto roster = _rosters.find(_lastRosterTeam);
    if (roster == _rosters.end())
        return;
    ++_tried["a line-up change carries the moves made and no other"];
    if (moves == 0)
        find("a line-up change carries the moves made and no other",
             fmt::format("a line-up change went out with no move made since the last Apply: {}", message.data.dump()));
    if (team != _lastRosterTeam)
        find("a line-up change carries the moves made and no other",
             fmt::format("a line-up change went out for {} while the roster of {} was shown", team,
                         roster->second.name));
    if (!message.data.contains("fieldMap") || !message.data["fieldMap"].is_object())
        return;
    for (const auto& [id, place] : message.data["fieldMap"].items()) {
        if (!roster->second.ids.contains(id))
            find("a line-up change carries the moves made and no other",
                 fmt::format("a line-up change of {} moves {}, who is not on its roster shown", roster->second.name,
                             id));
    }
}

void Properties::checkOutcomeTold(const standin::Exchange& exchange, const standin::Message& message, const Sent& sent)
{
    // A change that the service made is told to the member in a window: by its own reply where that reply came whole,
    // also when a read batched with it failed, and by the message that the change was not confirmed where its reply
    // was lost after the service had made it. A member who left for the sign-in page before the reply is told only on
    // signing in again, and the next member nothing of it.
    if (_signInSinceSettle)
        return;
    // Told in the outcome's own words, whole: the outcomes of two changes may begin alike and end otherwise, as the
    // answers to two actions on trades do.
    const auto told = [&](std::string_view text) {
        const std::string words = wordsOf(text);
        return std::ranges::any_of(_windowTexts,
                                   [&](const std::string& shown) { return contains(wordsOf(shown), words); });
    };
    const standin::Json reply = standin::Json::parse(exchange.response.body, nullptr, false);
    const bool lost = exchange.carriedOut && (exchange.response.delivery == standin::Delivery::Cut ||
                                              exchange.response.delivery == standin::Delivery::CutInBody ||
                                              exchange.response.delivery == standin::Delivery::HeldThenCut ||
                                              (exchange.response.status == 200 && reply.is_discarded()));
    if (lost) {
        ++_tried["a change whose reply was lost is told as unconfirmed"];
        if (!told(UNCONFIRMED))
            find("a change whose reply was lost is told as unconfirmed",
                 fmt::format("{} was carried out and its reply lost ({}), and the windows showed: {}", message.method,
                             sent.reply, join(_windowTexts, " | ")));
        return;
    }
    if (!sent.valid)
        return;
    std::string outcome;
    for (const auto& response : reply["responses"]) {
        if (response.is_object() && response.value("msgId", "") == message.msgId && response.contains("data"))
            outcome = outcomeOf(message.method, response["data"]);
    }
    outcome = wordsOf(outcome);
    if (outcome.empty())
        return;
    ++_tried["the outcome of a confirmed change is told"];
    if (!told(outcome))
        find("the outcome of a confirmed change is told",
             fmt::format("{} answered \"{}\", and the windows showed: {}", message.method, outcome,
                         join(_windowTexts, " | ")));
}

void Properties::takeRoster(const standin::Message& message, const standin::Json& data)
{
    if (message.method != ROSTER || !data.is_object() || !data.contains("displayedFantasyTeam"))
        return;
    const auto& team = data["displayedFantasyTeam"];
    Roster roster{.name = textIn(team, "name"), .ids = {}, .names = {}};
    collectPlayers(data, roster.ids, roster.names);
    _lastRosterTeam = textIn(team, "id");
    _rosters[_lastRosterTeam] = std::move(roster);
}

}  // namespace journeys

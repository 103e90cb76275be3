#include "drive/Monkey.h"

#include "base/Number.h"
#include "base/Text.h"
#include "platform/net/HttpTransfer.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

namespace drive {

namespace {

/// A finger that travels less than this up or down still taps: lists and grids scroll up and down, and a row's press
/// ends in a click however far it goes sideways.
constexpr double TAP_TRAVEL = 8;
/// From the bottom of the screen to the middle of the tab bar.
constexpr double TAB_BAR_MIDDLE = 20;
/// The back key on the sign-in page leaves the app, after which nothing more can be used: one press in this many
/// is let through there, and the others sign in.
constexpr int EXITS_SHARE = 4;
/// A screen narrower than this shows nothing that can be used.
constexpr double TINY = 100;
/// From the right edge of the screen to the middle of a selected row's button.
constexpr double ROW_BUTTON_INSET = 18;
/// Frames that let a fling and a page slide come to rest before a deliberate tap.
constexpr int REST_FRAMES = 40;
/// One word in this many that carries a flow on is tapped twice, the second tap up to a second after the first.
constexpr int SECOND_TAP_SHARE = 4;
constexpr int SECOND_TAP_MOST_FRAMES = 60;

/// The screens where changes are made come up more often, those that poll next, and signing out less.
constexpr std::array TABS{"Leagues", "Home",  "Players", "Players", "Team", "Team",   "Scoring", "Scoring",
                          "Trans",   "Trans", "Trans",   "Chat",    "Help", "Logout", "Report",  "Admin"};

/// The tabs whose screens make changes, and how often an errand goes to each: claims and drops from the pool, moves
/// and drops on the roster, trades and pending claims from the transactions menu.
constexpr std::array ERRAND_TABS{"Players", "Players", "Team", "Team", "Trans"};

/// Bids as members type them; the empty one leaves the field empty.
constexpr std::array BIDS{"", "0", "5", "12.5", "250"};

/// What lists rows or grid cells.
constexpr std::array ROW_HOLDERS{"grids", "leaguesList", "messageList", "filterList", "extraGrid"};

/// Buttons by their names, and by the words that the windows' own buttons show.
constexpr std::array BUTTONS{
    "apply",        "cancel", "cancelDropMode", "cancelPlayers", "dropClaim",   "dropPlayer", "movePlayer",
    "showProfile",  "ok",     "gotIt",          "settings",      "refreshGrid", "liveFilter", "liveRefresh",
    "filterSelect", "error",  "login"};
constexpr std::array BUTTON_WORDS{"ok", "Ok", "cancel", "Cancel", "Apply", "Next", "Finish", "Send", "Send to..."};

/// The words that take a change, or the way to one, a step further.
constexpr std::array FLOW_WORDS{"Claim",
                                "Claim + Drop / Move",
                                "Move Player",
                                "Drop Player",
                                "Drop / Claim",
                                "Delete",
                                "Redo",
                                "Accept",
                                "Reject",
                                "Withdraw",
                                "Propose Trade",
                                "Pending Claims",
                                "Pending Trades",
                                "Transaction History",
                                "Apply",
                                "Next",
                                "Finish",
                                "Post",
                                "Send",
                                "Send to...",
                                "ok"};

}  // namespace

void Monkey::accounts(std::vector<std::pair<std::string, std::string>> accounts)
{
    _accounts = std::move(accounts);
    if (!_accounts.empty())
        _user = _accounts.front().first;
}

void Monkey::act()
{
    _pressedBack = false;
    _did.clear();
    ++_acts;
    // A screen too small to hold anything is turned back soon.
    if (_driver->stage()->stageWidth() < TINY && below(2) == 0) {
        _did = "resize back";
        return _driver->resize(360, 640);
    }

    // Members mostly tap tabs, rows and the choices that these open, and only now and then anywhere.
    const int share = below(100);
    if (std::exchange(_choosing, false))
        advance();
    else if (share < 6)
        errand();
    else if (share < 8)
        answerMessage();
    else if (share < 17)
        tapTab();
    else if (share < 35)
        tapRow();
    else if (share < 44)
        tapButton();
    else if (share < 59)
        advance();
    else if (share < 63)
        back();
    else if (share < 82)
        touch();
    else if (share < 91)
        useKeys();
    else
        disturb();
    _driver->frames(std::array{0, 1, 3, 12, 30}[below(5)]);
}

void Monkey::carryOn()
{
    _pressedBack = false;
    _did.clear();
    ++_acts;
    const int share = below(100);
    if (share < 15 && typeBid())
        return;
    if (share < 45)
        tapRow();
    else if (share < 85)
        advance();
    else
        return act();
    _driver->frames(std::array{0, 3, 12}[below(3)]);
}

Point Monkey::anywhere()
{
    const auto stage = _driver->stage();
    return {1.0 * below(toInt32(stage->stageWidth())), 1.0 * below(toInt32(stage->stageHeight()))};
}

Point Monkey::target()
{
    if (below(3) == 0)
        return anywhere();

    const Rect screen{0, 0, _driver->stage()->stageWidth(), _driver->stage()->stageHeight()};
    auto fields = _driver->all<TextField>();
    std::erase_if(fields,
                  [&](const auto& field) { return !field->isShown() || !screen.contains(Driver::centreOf(field)); });
    return fields.empty() ? anywhere() : Driver::centreOf(fields[below(countOf(fields))]);
}

void Monkey::tapping(Point point)
{
    if (_tapWatcher)
        _tapWatcher(point);
}

void Monkey::press(Point point, int frameCount)
{
    tapping(point);
    _driver->down(point.x, point.y);
    _driver->frames(frameCount);
    _driver->up(point.x, point.y);
    _did += fmt::format("press at ({}, {}) for {} frames", point.x, point.y, frameCount);
}

void Monkey::touch()
{
    const Point from = target();
    const Point to = anywhere();
    const bool taps = std::abs(to.y - from.y) < TAP_TRAVEL;
    switch (below(10)) {
    case 0:
    case 1:
        if (taps)
            tapping(from);
        _did = fmt::format("drag from ({}, {}) to ({}, {})", from.x, from.y, to.x, to.y);
        return _driver->drag(from, to, 1 + below(12));
    case 2:
        // The next gesture finds the finger still down, and its release may end this one as a click.
        if (taps)
            tapping(from);
        _did = fmt::format("drag from ({}, {}) to ({}, {}) and stay", from.x, from.y, to.x, to.y);
        return _driver->dragWithoutRelease(from, to, 1 + below(4));
    case 3:
        return press(from, std::array{9, 21, 70}[below(3)]);
    case 4:
        _driver->move(from.x, from.y);
        _did = "wheel";
        return _driver->wheel(from.x, from.y, below(7) - 3);
    default:
        return press(from, 0);
    }
}

void Monkey::useKeys()
{
    static constexpr std::array TEXTS{"a", "12.5", "<b>&\"'\\", "é😀 שלום",
                                      "a rather long text with several words in it"};
    static constexpr std::array KEYS{KeyEvent::ENTER, KeyEvent::BACKSPACE, KeyEvent::BACK};

    if (_driver->stage()->focus() && below(3) > 0) {
        _did = "typing";
        const std::string text = TEXTS[below(countOf(TEXTS))];
        return _driver->type(below(2) == 0 ? text : text + " " + markOf(_user));
    }
    const auto key = KEYS[below(countOf(KEYS))];
    _did = fmt::format("key {}", static_cast<int>(key));
    if (key == KeyEvent::BACK)
        return back();
    _driver->key(key);
}

void Monkey::back()
{
    if (signInShown() && below(EXITS_SHARE) > 0 && signIn())
        return;
    _driver->key(KeyEvent::BACK);
    _pressedBack = true;
    _did = "the back key";
}

void Monkey::disturb()
{
    static constexpr std::array<std::pair<int, int>, 5> SIZES{
        {{360, 640}, {640, 360}, {360, 640}, {800, 900}, {24, 16}}};

    switch (below(5)) {
    case 0: {
        const auto [width, height] = SIZES[below(countOf(SIZES))];
        _did = fmt::format("resize to {} x {}", width, height);
        return _driver->resize(width, height);
    }
    case 1:
        _did = "soft keyboard";
        return _driver->keyboard(below(2) * _driver->stage()->stageHeight() / 2);
    case 2:
        _inBackground = !_inBackground;
        _did = _inBackground ? "to the background" : "to the foreground";
        return _inBackground ? _driver->background() : _driver->foreground();
    case 3:
        // Long enough for a poll or two.
        _did = "a long wait";
        return _driver->wait(1000.0 * (1 + below(45)));
    default:
        _did = "a wait";
        return _driver->wait(below(4000));
    }
}

std::vector<Ref<TextField>> Monkey::fieldsInside(std::initializer_list<std::string_view> names) const
{
    const Rect screen{0, 0, _driver->stage()->stageWidth(), _driver->stage()->stageHeight()};
    std::vector<Ref<TextField>> found;
    for (const auto& holder : _driver->all<DisplayObject>()) {
        if (std::ranges::find(names, holder->name()) == names.end() || !holder->isShown())
            continue;
        for (const auto& field : _driver->all<TextField>(holder.get())) {
            if (field->isShown() && !trimmed(field->shownText()).empty() &&
                screen.contains(Driver::centreOf(field.get())))
                found.push_back(field);
        }
    }
    return found;
}

void Monkey::tapTab()
{
    tapTab(TABS[below(countOf(TABS))]);
}

void Monkey::tapTab(std::string_view label)
{
    const auto find = [&]() -> Ref<TextField> {
        for (const auto& field : fieldsInside({"slidingTabs"})) {
            if (trimmed(field->shownText()) == label)
                return field;
        }
        return nullptr;
    };
    const double width = _driver->stage()->stageWidth();
    const double y = _driver->stage()->stageHeight() - TAB_BAR_MIDDLE;
    // The bar slides to whichever end holds the tab.
    for (const bool towardsTheEnd : {true, false}) {
        if (find())
            break;
        _driver->drag({towardsTheEnd ? width - 10 : 10, y}, {towardsTheEnd ? 10 : width - 10, y});
        _driver->frames(REST_FRAMES);
    }
    _did = fmt::format("tab {}: ", label);
    if (const auto tab = find())
        press(Driver::centreOf(tab.get()), 6);
}

void Monkey::tapRow()
{
    for (const auto holder : ROW_HOLDERS) {
        if (!fieldsInside({holder}).empty())
            return void(tapRowIn(holder));
    }
}

bool Monkey::tapRowIn(std::string_view holder)
{
    _driver->frames(REST_FRAMES);
    auto rows = fieldsInside({holder});
    if (rows.empty())
        return false;
    const auto row = rows[below(countOf(rows))];
    _did = fmt::format("row \"{}\" of {}: ", row->shownText(), holder);
    const Point point = Driver::centreOf(row.get());
    press(point, 6);
    // A selected row of the data screen slides out a button at its end, which opens what can be done with the row.
    if (holder == ROW_HOLDERS[0] && below(2) == 0) {
        _driver->frames(REST_FRAMES);
        _did += " and its button: ";
        press({_driver->stage()->stageWidth() - ROW_BUTTON_INSET, point.y}, 6);
    }
    return true;
}

bool Monkey::tapNamed(std::string_view name)
{
    const Rect screen{0, 0, _driver->stage()->stageWidth(), _driver->stage()->stageHeight()};
    for (const auto& object : _driver->all<DisplayObject>()) {
        if (object->name() == name && object->isShown() && screen.contains(Driver::centreOf(object.get()))) {
            _did = fmt::format("{}: ", name);
            press(Driver::centreOf(object.get()), 4);
            return true;
        }
    }
    return false;
}

void Monkey::advance()
{
    _driver->frames(REST_FRAMES);
    const Rect screen{0, 0, _driver->stage()->stageWidth(), _driver->stage()->stageHeight()};
    std::vector<Ref<TextField>> words;
    for (const auto& field : _driver->all<TextField>()) {
        if (std::ranges::find(FLOW_WORDS, trimmed(field->shownText())) != FLOW_WORDS.end() && field->isShown() &&
            screen.contains(Driver::centreOf(field.get())))
            words.push_back(field);
    }
    if (words.empty())
        return tapRow();
    const auto word = words[below(countOf(words))];
    _did = fmt::format("\"{}\": ", trimmed(word->shownText()));
    const Point point = Driver::centreOf(word.get());
    press(point, 4);
    // Now and then a finger taps twice, a frame to a second apart, as if the first tap had not taken.
    if (below(SECOND_TAP_SHARE) > 0)
        return;
    _driver->frames(1 + below(SECOND_TAP_MOST_FRAMES));
    _did += ", again: ";
    press(point, 4);
}

void Monkey::errand()
{
    // A member who came to make a change goes to its screen, picks a row and opens what can be done with it; the next
    // step chooses there, and the steps inside the change's flow are `carryOn`'s.
    const std::string_view label = ERRAND_TABS[below(countOf(ERRAND_TABS))];
    tapTab(label);
    const std::string went = _did;
    // The member looks at the screen until its rows come, unless the service holds them back.
    _driver->waitUntil([this] { return HttpTransfer::inFlight() <= _held(); });
    _driver->frames(REST_FRAMES);
    _choosing = true;
    if (label != "Trans") {
        auto rows = fieldsInside({ROW_HOLDERS[0]});
        if (rows.empty())
            return;
        const Point point = Driver::centreOf(rows[below(countOf(rows))].get());
        press(point, 6);
        _driver->frames(REST_FRAMES);
        press({_driver->stage()->stageWidth() - ROW_BUTTON_INSET, point.y}, 6);
    }
    _did = fmt::format("errand to {} ({}): {}", label, went, _did);
}

bool Monkey::typeBid()
{
    const Rect screen{0, 0, _driver->stage()->stageWidth(), _driver->stage()->stageHeight()};
    for (const auto& field : _driver->all<TextField>()) {
        if (field->restrict() != "0-9." || !field->isShown() || !screen.contains(Driver::centreOf(field.get())))
            continue;
        press(Driver::centreOf(field.get()), 0);
        if (!_driver->stage()->focus())
            return false;
        for (int count = 0; count < 12; ++count)
            _driver->key(KeyEvent::BACKSPACE);
        const std::string bid = BIDS[below(countOf(BIDS))];
        _driver->type(bid);
        _did = fmt::format("the bid \"{}\"", bid);
        return true;
    }
    return false;
}

void Monkey::answerMessage()
{
    const Rect screen{0, 0, _driver->stage()->stageWidth(), _driver->stage()->stageHeight()};
    for (const auto& field : _driver->all<TextField>()) {
        if ((trimmed(field->shownText()) == "ok" || trimmed(field->shownText()) == "Ok") && field->isShown() &&
            screen.contains(Driver::centreOf(field.get()))) {
            _did = "ok: ";
            return press(Driver::centreOf(field.get()), 4);
        }
    }
    tapTab();
}

void Monkey::tapButton()
{
    const Rect screen{0, 0, _driver->stage()->stageWidth(), _driver->stage()->stageHeight()};
    std::vector<Point> buttons;
    for (const auto& object : _driver->all<DisplayObject>()) {
        if (std::ranges::find(BUTTONS, object->name()) != BUTTONS.end() && object->isShown() &&
            screen.contains(Driver::centreOf(object.get())))
            buttons.push_back(Driver::centreOf(object.get()));
    }
    for (const auto& field : _driver->all<TextField>()) {
        if (std::ranges::find(BUTTON_WORDS, trimmed(field->shownText())) != BUTTON_WORDS.end() && field->isShown() &&
            screen.contains(Driver::centreOf(field.get())))
            buttons.push_back(Driver::centreOf(field.get()));
    }
    _did = "button: ";
    if (!buttons.empty())
        press(buttons[below(countOf(buttons))], 4);
}

bool Monkey::signInShown() const
{
    const auto user = _driver->find("username");
    const Rect screen{0, 0, _driver->stage()->stageWidth(), _driver->stage()->stageHeight()};
    return user && user->isShown() && screen.contains(Driver::centreOf(user.get()));
}

bool Monkey::signIn()
{
    const auto user = _driver->find("username");
    const auto password = _driver->find("password");
    if (_accounts.empty() || !password || !signInShown())
        return false;

    const auto& [name, secret] = _accounts[below(countOf(_accounts))];
    _did = fmt::format("sign in as {}: ", name);
    for (const auto& [field, text] : {std::pair{user, name}, std::pair{password, secret}}) {
        press(Driver::centreOf(field.get()), 0);
        // A window over the form takes the press, and the member signed in before stays the one who types.
        if (!_driver->stage()->focus())
            return true;
        // Whatever was typed before goes first.
        for (int count = 0; count < 40; ++count)
            _driver->key(KeyEvent::BACKSPACE);
        _driver->type(text);
    }
    const auto login = _driver->find("login");
    if (login && login->isShown()) {
        _user = name;
        press(Driver::centreOf(login.get()), 4);
    }
    _driver->frames(12);
    return true;
}

}  // namespace drive

#include "drive/Monkey.h"

#include "base/Number.h"
#include "base/Text.h"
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
/// Gestures between two sign-ins, since a sign-in takes a while to be answered.
constexpr int SIGN_IN_PATIENCE = 15;
/// A screen narrower than this shows nothing that can be used.
constexpr double TINY = 100;
/// Frames that let a fling and a page slide come to rest before a deliberate tap.
constexpr int REST_FRAMES = 40;

/// The screens that poll come up more often, and signing out less.
constexpr std::array TABS{"Leagues", "Home", "Players", "Team", "Scoring", "Scoring", "Scoring", "Trans",
                          "Trans",   "Chat", "Chat",    "Help", "Logout",  "Report",  "Admin"};

/// What lists rows or grid cells.
constexpr std::array ROW_HOLDERS{"grids", "leaguesList", "messageList", "filterList", "extraGrid"};

/// Buttons by their names, and by the words that the windows' own buttons show.
constexpr std::array BUTTONS{
    "apply",        "cancel", "cancelDropMode", "cancelPlayers", "dropClaim",   "dropPlayer", "movePlayer",
    "showProfile",  "ok",     "gotIt",          "settings",      "refreshGrid", "liveFilter", "liveRefresh",
    "filterSelect", "error",  "login"};
constexpr std::array BUTTON_WORDS{"ok", "Ok", "cancel", "Cancel", "Apply", "Next", "Finish", "Send", "Send to..."};

}  // namespace

void Monkey::credentials(std::string user, std::string password)
{
    _user = std::move(user);
    _password = std::move(password);
}

void Monkey::act()
{
    _pressedBack = false;
    _did.clear();
    ++_acts;
    if (_acts - _signedInAt > SIGN_IN_PATIENCE && below(3) == 0 && signIn()) {
        _signedInAt = _acts;
        return _driver.frames(12);
    }
    // A screen too small to hold anything is turned back soon.
    if (_driver.stage()->stageWidth() < TINY && below(2) == 0) {
        _did = "resize back";
        return _driver.resize(360, 640);
    }

    const int share = below(100);
    if (share < 10)
        answerMessage();
    else if (share < 14)
        tapTab();
    else if (share < 28)
        tapRow();
    else if (share < 42)
        tapButton();
    else if (share < 48)
        back();
    else if (share < 80)
        touch();
    else if (share < 90)
        useKeys();
    else
        disturb();
    _driver.frames(std::array{0, 1, 3, 12, 30}[below(5)]);
}

Point Monkey::anywhere()
{
    const auto stage = _driver.stage();
    return {1.0 * below(toInt32(stage->stageWidth())), 1.0 * below(toInt32(stage->stageHeight()))};
}

Point Monkey::target()
{
    if (below(3) == 0)
        return anywhere();

    const Rect screen{0, 0, _driver.stage()->stageWidth(), _driver.stage()->stageHeight()};
    auto fields = _driver.all<TextField>();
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
    _driver.down(point.x, point.y);
    _driver.frames(frameCount);
    _driver.up(point.x, point.y);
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
        return _driver.drag(from, to, 1 + below(12));
    case 2:
        // The next gesture finds the finger still down, and its release may end this one as a click.
        if (taps)
            tapping(from);
        _did = fmt::format("drag from ({}, {}) to ({}, {}) and stay", from.x, from.y, to.x, to.y);
        return _driver.dragWithoutRelease(from, to, 1 + below(4));
    case 3:
        return press(from, std::array{9, 21, 70}[below(3)]);
    case 4:
        _driver.move(from.x, from.y);
        _did = "wheel";
        return _driver.wheel(from.x, from.y, below(7) - 3);
    default:
        return press(from, 0);
    }
}

void Monkey::useKeys()
{
    static constexpr std::array TEXTS{"a", "12.5", "<b>&\"'\\", "é😀 שלום",
                                      "a rather long text with several words in it"};
    static constexpr std::array KEYS{KeyEvent::ENTER, KeyEvent::BACKSPACE, KeyEvent::BACK};

    if (_driver.stage()->focus() && below(3) > 0) {
        _did = "typing";
        return _driver.type(TEXTS[below(countOf(TEXTS))]);
    }
    const auto key = KEYS[below(countOf(KEYS))];
    _did = fmt::format("key {}", static_cast<int>(key));
    if (key == KeyEvent::BACK)
        return back();
    _driver.key(key);
}

void Monkey::back()
{
    _driver.key(KeyEvent::BACK);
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
        return _driver.resize(width, height);
    }
    case 1:
        _did = "soft keyboard";
        return _driver.keyboard(below(2) * _driver.stage()->stageHeight() / 2);
    case 2:
        _inBackground = !_inBackground;
        _did = _inBackground ? "to the background" : "to the foreground";
        return _inBackground ? _driver.background() : _driver.foreground();
    case 3:
        // Long enough for a poll or two.
        _did = "a long wait";
        return _driver.wait(1000.0 * (1 + below(45)));
    default:
        _did = "a wait";
        return _driver.wait(below(4000));
    }
}

std::vector<Ref<TextField>> Monkey::fieldsInside(std::initializer_list<std::string_view> names) const
{
    const Rect screen{0, 0, _driver.stage()->stageWidth(), _driver.stage()->stageHeight()};
    std::vector<Ref<TextField>> found;
    for (const auto& holder : _driver.all<DisplayObject>()) {
        if (std::ranges::find(names, holder->name()) == names.end() || !holder->isShown())
            continue;
        for (const auto& field : _driver.all<TextField>(holder.get())) {
            if (field->isShown() && !trimmed(field->shownText()).empty() &&
                screen.contains(Driver::centreOf(field.get())))
                found.push_back(field);
        }
    }
    return found;
}

void Monkey::tapTab()
{
    const std::string_view label = TABS[below(countOf(TABS))];
    const auto find = [&]() -> Ref<TextField> {
        for (const auto& field : fieldsInside({"slidingTabs"})) {
            if (trimmed(field->shownText()) == label)
                return field;
        }
        return nullptr;
    };
    const double width = _driver.stage()->stageWidth();
    const double y = _driver.stage()->stageHeight() - TAB_BAR_MIDDLE;
    // The bar slides to whichever end holds the tab.
    for (const bool towardsTheEnd : {true, false}) {
        if (find())
            break;
        _driver.drag({towardsTheEnd ? width - 10 : 10, y}, {towardsTheEnd ? 10 : width - 10, y});
        _driver.frames(REST_FRAMES);
    }
    _did = fmt::format("tab {}: ", label);
    if (const auto tab = find())
        press(Driver::centreOf(tab.get()), 6);
}

void Monkey::tapRow()
{
    _driver.frames(REST_FRAMES);
    auto rows = fieldsInside({ROW_HOLDERS[0], ROW_HOLDERS[1], ROW_HOLDERS[2], ROW_HOLDERS[3], ROW_HOLDERS[4]});
    if (rows.empty())
        return;
    const auto row = rows[below(countOf(rows))];
    _did = fmt::format("row \"{}\": ", row->shownText());
    press(Driver::centreOf(row.get()), 6);
}

void Monkey::answerMessage()
{
    const Rect screen{0, 0, _driver.stage()->stageWidth(), _driver.stage()->stageHeight()};
    for (const auto& field : _driver.all<TextField>()) {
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
    const Rect screen{0, 0, _driver.stage()->stageWidth(), _driver.stage()->stageHeight()};
    std::vector<Point> buttons;
    for (const auto& object : _driver.all<DisplayObject>()) {
        if (std::ranges::find(BUTTONS, object->name()) != BUTTONS.end() && object->isShown() &&
            screen.contains(Driver::centreOf(object.get())))
            buttons.push_back(Driver::centreOf(object.get()));
    }
    for (const auto& field : _driver.all<TextField>()) {
        if (std::ranges::find(BUTTON_WORDS, trimmed(field->shownText())) != BUTTON_WORDS.end() && field->isShown() &&
            screen.contains(Driver::centreOf(field.get())))
            buttons.push_back(Driver::centreOf(field.get()));
    }
    _did = "button: ";
    if (!buttons.empty())
        press(buttons[below(countOf(buttons))], 4);
}

bool Monkey::signIn()
{
    if (_user.empty())
        return false;
    const auto user = _driver.find("username");
    const auto password = _driver.find("password");
    const Rect screen{0, 0, _driver.stage()->stageWidth(), _driver.stage()->stageHeight()};
    if (!user || !password || !user->isShown() || !screen.contains(Driver::centreOf(user.get())))
        return false;

    _did = "sign in: ";
    for (const auto& [field, text] : {std::pair{user, _user}, std::pair{password, _password}}) {
        press(Driver::centreOf(field.get()), 0);
        if (!_driver.stage()->focus())
            return true;
        // Whatever was typed before goes first.
        for (int count = 0; count < 40; ++count)
            _driver.key(KeyEvent::BACKSPACE);
        _driver.type(text);
    }
    const auto login = _driver.find("login");
    if (login && login->isShown())
        press(Driver::centreOf(login.get()), 4);
    return true;
}

}  // namespace drive

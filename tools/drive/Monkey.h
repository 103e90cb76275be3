#pragma once

#include "drive/Driver.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace drive {

/// A user without a plan: taps what is on screen (tabs, rows, buttons, the back key) and random points, drags, types,
/// turns the phone, waits and leaves the app at random. The same seed always does the same to the same program.
class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : _driver(&driver), _random(seed) {}

    /// Goes on in a client started afresh, in the foreground, as the same member's fingers.
    void rebind(Driver& driver)
    {
        _driver = &driver;
        _inBackground = false;
        _pressedBack = false;
        _choosing = false;
    }

    /// The accounts that it signs in with when it finds the sign-in form, each of them as often; without any it types
    /// at random there too. The first is the one signed in at the start.
    void accounts(std::vector<std::pair<std::string, std::string>> accounts);
    /// The account whose sign-in it sent last.
    const std::string& user() const { return _user; }
    /// What it types carries this mark of the member signed in, so that a text can be told for the member's own.
    static std::string markOf(const std::string& user) { return "~" + user + "~"; }

    /// Signs in with one of its accounts, when the sign-in form is on screen.
    bool signIn();
    /// Taps a row of the list or grid of that name, when one is on screen.
    bool tapRowIn(std::string_view holder);
    /// Taps the object of that name, when it is on screen.
    bool tapNamed(std::string_view name);
    /// The back key; on the sign-in page mostly a sign-in instead, since the back key leaves the app there.
    void back();

    /// One gesture, and a few frames or none after it.
    void act();
    /// One gesture that goes on with what is under way: a row, or a word that takes it a step further.
    void carryOn();

    /// A number from 0 up to, but not including, the limit.
    int below(int limit) { return static_cast<int>(_random() % static_cast<unsigned>(limit)); }

    /// Hears each point where a finger goes down to come up again without travelling, before it goes down.
    void watchTaps(std::function<void(Point)> watcher) { _tapWatcher = std::move(watcher); }

    /// Tells how many of the transfers in flight the service holds back on purpose, which a member does not wait for.
    void heldBy(std::function<int()> held) { _held = std::move(held); }

    bool inBackground() const { return _inBackground; }
    /// What the last gesture was, in a few words.
    const std::string& did() const { return _did; }

    /// The last gesture was the back key.
    bool pressedBack() const { return _pressedBack; }

private:
    Point anywhere();

    /// Mostly on a text, since that is where things happen.
    Point target();

    /// A press held as a finger holds it, so that lists see it before the release.
    void press(Point point, int frameCount);
    void tapping(Point point);

    void touch();
    void useKeys();
    void disturb();

    void tapTab();
    void tapTab(std::string_view label);
    /// Goes where a change is made and starts one: a tab, a row and its button, and a choice of what it opens.
    void errand();
    /// Types a bid into the confirmation page's bid field, when one is on show.
    bool typeBid();
    void tapRow();
    void tapButton();
    /// Presses "ok" on the message in front, or else a tab.
    void answerMessage();
    /// Taps one of the words that carry a flow a step further: a pop-up's or a menu's choice, Apply, Next, Post.
    void advance();
    bool signInShown() const;

    /// The fields on show and on screen inside objects of these names.
    std::vector<Ref<TextField>> fieldsInside(std::initializer_list<std::string_view> names) const;

    Driver* _driver;
    std::mt19937 _random;
    bool _inBackground = false;
    bool _pressedBack = false;
    std::vector<std::pair<std::string, std::string>> _accounts;
    std::string _user;
    std::function<void(Point)> _tapWatcher;
    std::function<int()> _held = [] { return 0; };
    std::string _did;
    int _acts = 0;
    /// An errand opened a choice of what to do, which the next step makes.
    bool _choosing = false;
};

}  // namespace drive

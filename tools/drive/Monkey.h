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
    Monkey(Driver& driver, unsigned seed) : _driver(driver), _random(seed) {}

    /// Signs in with these when it finds the sign-in form; without them it types at random there too.
    void credentials(std::string user, std::string password);

    /// One gesture, and a few frames or none after it.
    void act();

    /// A number from 0 up to, but not including, the limit.
    int below(int limit) { return static_cast<int>(_random() % static_cast<unsigned>(limit)); }

    /// Hears each point where a finger goes down to come up again without travelling, before it goes down.
    void watchTaps(std::function<void(Point)> watcher) { _tapWatcher = std::move(watcher); }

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
    void tapRow();
    void tapButton();
    /// Presses "ok" on the message in front, or else a tab.
    void answerMessage();
    bool signIn();
    void back();

    /// The fields on show and on screen inside objects of these names.
    std::vector<Ref<TextField>> fieldsInside(std::initializer_list<std::string_view> names) const;

    Driver& _driver;
    std::mt19937 _random;
    bool _inBackground = false;
    bool _pressedBack = false;
    std::string _user;
    std::string _password;
    std::function<void(Point)> _tapWatcher;
    std::string _did;
    int _acts = 0;
    int _signedInAt = -1000;
};

}  // namespace drive

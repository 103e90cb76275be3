#pragma once

#include "drive/Driver.h"

#include <random>

namespace drive {

/// A user without a plan: taps, drags, types, turns the phone and leaves the app at random. The same seed always does
/// the same to the same program.
class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : _driver(driver), _random(seed) {}

    /// One gesture, and a few frames or none after it.
    void act();

    /// A number from 0 up to, but not including, the limit.
    int below(int limit) { return static_cast<int>(_random() % static_cast<unsigned>(limit)); }

private:
    Point anywhere();

    /// Mostly on a text, since that is where things happen.
    Point target();

    void touch();
    void useKeys();
    void disturb();

    Driver& _driver;
    std::mt19937 _random;
    bool _inBackground = false;
};

}  // namespace drive

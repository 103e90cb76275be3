#pragma once

#include "base/Ref.h"

#include <functional>
#include <memory>
#include <utility>

namespace base {

/// Class-wide state lives as long as the program and is never reset by it. A test program runs all its tests in one
/// process, and calls `resetClassWide` before each, so that no test sees the tables, screens and settings that an
/// earlier one left: it puts what the two functions below hold back to how the program began, the latest made first.
void resetClassWide();

namespace detail {

void addReset(std::function<void()> reset);

}  // namespace detail

/// `classWide`, which `resetClassWide` drops, to be made afresh on its next use as on its first. Whatever the old
/// state's destruction reaches of it finds a fresh one.
template <class State>
State& resettable()
{
    static std::unique_ptr<State>& held = []() -> std::unique_ptr<State>& {
        auto& made = *std::make_unique<std::unique_ptr<State>>().release();
        detail::addReset([&made] { [[maybe_unused]] const auto old = std::move(made); });
        return made;
    }();
    if (!held)
        held = std::make_unique<State>();
    return *held;
}

/// Puts the variable back to the value it holds now at each `resetClassWide`: for a setting that a class keeps in a
/// static member and that its users may change. Called from the source file that defines the setting,
/// `[[maybe_unused]] const bool kept = keptForReset(UIPages::STEPS);`, after the setting has its first value.
template <class T>
bool keptForReset(T& setting)
{
    detail::addReset([&setting, first = setting] { setting = first; });
    return true;
}

}  // namespace base

#pragma once

#include "base/EventDispatcher.h"
#include "platform/Namespace.h"

#include <string>
#include <string_view>

namespace platform {

/// Tells the `Application`'s listeners what a listener, a timer or a reply adapter threw.
class UncaughtErrorEvent : public Event {
public:
    static constexpr std::string_view TYPE = "uncaughtError";

    explicit UncaughtErrorEvent(std::string report) : Event(TYPE), _report(std::move(report)) {}

    /// The message and the function that it came from.
    const std::string& report() const { return _report; }

private:
    std::string _report;
};

/// The running program as the system sees it. Besides its own events it hears every `KeyEvent` first, and
/// `UncaughtErrorEvent`.
class Application : public EventDispatcher {
public:
    /// The program has come back, or has gone to the background.
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";

    static Ref<Application> instance();
    static Ref<Stage> stage();

    static void exit();

    /// Opens an http or https address in the system's browser; any other is ignored.
    static void openUrl(std::string_view url);

    void construct();
};

}  // namespace platform

#include "platform/hosts/private/EventLoop.h"

#include <QApplication>
#include <QTimer>

#include <array>

/// The font library keeps its configuration behind offsets, in which the leak checker sees no pointers; the message
/// bus library keeps a connection's buffers for the life of the process, and the window's input methods open one.
extern "C" const char* __lsan_default_suppressions()  // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

namespace platform {

namespace {

/// The application object keeps referring to its arguments.
struct State {
    std::array<std::string, 3> texts{"korbalt", "-platform", "offscreen"};
    std::array<char*, 4> arguments{texts[0].data(), texts[1].data(), texts[2].data(), nullptr};
    int count = 0;
    std::unique_ptr<QApplication> application;
};

}  // namespace

void startEventLoop(Display display)
{
    if (QCoreApplication::instance())
        return;

    State& state = classWide<State>();
    state.count = display == Display::NONE ? 3 : 1;
    state.application = std::make_unique<QApplication>(state.count, state.arguments.data());
    QApplication::setApplicationDisplayName("Korbalt");
}

bool runEventsUntil(const std::function<bool()>& condition, int milliseconds)
{
    bool expired = false;
    QTimer limit;
    limit.callOnTimeout([&] { expired = true; });
    if (milliseconds >= 0)
        limit.start(milliseconds);

    while (!condition()) {
        if (expired)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

}  // namespace platform

/*
 * Runs the stage in a Qt window on a real clock. Construction checks for a display and starts Qt,
 * then builds the base host and the parts that work on its stage; run shows the window and stays
 * in Qt's loop. Clock's timers share a single wake-up, which is set anew whenever the schedule
 * changes. Wake-ups and repaints are started only while the running flag is set, from run until
 * destruction begins.
 */
#include "platform/hosts/WindowHost.h"

#include "base/Error.h"
#include "base/Number.h"
#include "platform/display/Stage.h"
#include "platform/hosts/private/EventLoop.h"
#include "platform/hosts/private/HtmlPane.h"
#include "platform/hosts/private/SoundPlayer.h"
#include "platform/hosts/private/StageWindow.h"
#include "platform/system/private/KeyRing.h"
#include "platform/system/private/SystemStores.h"
#include "platform/time/Clock.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr QSize DESKTOP_SIZE(400, 720);

/// The share of the screen's height that the window takes at most when it opens.
constexpr double TALLEST = 0.9;
constexpr double LONGEST_SLEEP = 3'600'000;

bool hasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

Qt::CursorShape cursorOf(Host::PointerShape shape)
{
    switch (shape) {
    case Host::PointerShape::HAND:
        return Qt::PointingHandCursor;
    case Host::PointerShape::TEXT:
        return Qt::IBeamCursor;
    case Host::PointerShape::HIDDEN:
        return Qt::BlankCursor;
    case Host::PointerShape::ARROW:
        break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

struct WindowHost::Parts {
    Parts(Stage& stage, InputRouter& input, Surface& surface) : window(stage, input, surface) {}

    StageWindow window;
    // Declared after the window, so destroyed before it. As a child widget it would otherwise be
    // deleted by the window first and then again here.
    std::unique_ptr<HtmlPane> webView;
    SoundPlayer sounds;
    QElapsedTimer clock;
    QTimer wakeUp;
    bool running = false;
};

WindowHost::Screen WindowHost::openScreen(const std::optional<Device>& simulated)
{
    // Checked before Qt starts, because QApplication ends the process when it cannot reach a
    // display.
    if (!hasDisplay())
        throw Error("there is no display to open a window on");
    startEventLoop(Display::REAL);
    if (simulated)
        return {*simulated};

    const QScreen& screen = *QGuiApplication::primaryScreen();
    // With 700 units of available height at a ratio of 2, the limit of 630 gives a window of 400
    // by 630 and a stage of 800 by 1260 pixels.
    const QSize size = DESKTOP_SIZE.boundedTo(screen.availableSize() * TALLEST) * screen.devicePixelRatio();
    return {{size.width(), size.height(), Device::REFERENCE_DPI * screen.devicePixelRatio(), true}};
}

// The screen is opened while the argument is worked out, so Qt's application object exists before
// the widget in Parts is built.
WindowHost::WindowHost(const std::optional<Device>& simulated) : WindowHost(openScreen(simulated)) {}

WindowHost::WindowHost(const Screen& screen)
    : Host(screen.device, screen.device.screenWidth, screen.device.screenHeight)
    , _parts(std::make_unique<Parts>(*stage(), input(), surface()))
{
    _parts->clock.start();
    _parts->wakeUp.setSingleShot(true);
    _parts->wakeUp.setTimerType(Qt::PreciseTimer);
    _parts->wakeUp.callOnTimeout(&Clock::fireDueTimers);
    if (_device.isDesktop)
        storeKeeper(make<SystemStores>());
}

WindowHost::~WindowHost()
{
    _parts->running = false;
    _parts->wakeUp.stop();
    KeyRing::finishWrites();
}

void WindowHost::run()
{
    _parts->running = true;
    scheduleChanged();
    _parts->window.show();
    QApplication::exec();
}

double WindowHost::now() const
{
    return static_cast<double>(_parts->clock.nsecsElapsed()) / 1e6;
}

void WindowHost::scheduleChanged()
{
    // Rounding up keeps the timer from waking too early: 1.7 ms left becomes 2. An overdue time
    // gives 0, and the cap of one hour keeps a distant one within an int.
    if (const auto due = Clock::nextDue(); due && _parts->running)
        _parts->wakeUp.start(toInt32(std::clamp(std::ceil(*due - now()), 0.0, LONGEST_SLEEP)));
    else
        _parts->wakeUp.stop();
}

void WindowHost::repaintNeeded()
{
    if (_parts->running)
        _parts->window.repaintSoon();
}

void WindowHost::editingChanged()
{
    _parts->window.editingChanged();
}

void WindowHost::pointerShape(PointerShape shape)
{
    _parts->window.setCursor(cursorOf(shape));
}

std::string WindowHost::clipboard() const
{
    return QGuiApplication::clipboard()->text().toStdString();
}

void WindowHost::clipboard(std::string_view text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(std::string(text)));
}

void WindowHost::exit()
{
    // The window closes from the event loop, so the code that asked to exit returns first.
    QTimer::singleShot(0, &_parts->window, &QWidget::close);
}

void WindowHost::openUrl(const std::string& url)
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void WindowHost::loadSound(const std::string& url)
{
    _parts->sounds.load(url);
}

void WindowHost::playSound(const std::string& url)
{
    _parts->sounds.play(url);
}

void WindowHost::showWebView(const Rect& viewPort, const std::string& html)
{
    if (!_parts->webView)
        _parts->webView = std::make_unique<HtmlPane>(_parts->window);
    // Qt already scales the window by its ratio, so that is divided out: twice the reference
    // density gives 1 on a screen of ratio 2, and 2 on a screen of ratio 1.
    const double magnification = _device.dpi / Device::REFERENCE_DPI / _parts->window.devicePixelRatio();
    _parts->webView->present(_parts->window.toWindow(viewPort), html, magnification);
}

void WindowHost::closeWebView()
{
    if (_parts->webView)
        _parts->webView->dismiss();
}

}  // namespace platform

/*
 * Runs the program without a window: time moves only through `advance`, while `runUntil` and
 * `waitForInput` run the real event loop with that clock standing still. What is drawn stays
 * pending in the surface until `paint` updates it, and the readers of pixels call `paint`
 * themselves, so they show the stage as it is at the call. Uncaught errors are gathered as reports
 * for the caller to look at.
 */
#include "platform/hosts/HeadlessHost.h"

#include "platform/display/Stage.h"
#include "platform/display/private/Surface.h"
#include "platform/hosts/private/EventLoop.h"
#include "platform/net/private/HttpClient.h"
#include "platform/system/Application.h"
#include "platform/time/Clock.h"

#include <QElapsedTimer>

#include <algorithm>

namespace platform {

namespace {

/// How often a condition that another thread makes true is looked at, in milliseconds.
constexpr int POLL_INTERVAL = 2;

std::vector<std::uint32_t> pixelsOf(const QImage& picture)
{
    // Four bytes a pixel leave no padding between rows, so the size in bytes over four is width
    // times height: 3 by 2 pixels give 24 bytes and 6 values.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const auto* first = reinterpret_cast<const std::uint32_t*>(image.constBits());
    return {first, first + image.sizeInBytes() / sizeof *first};
}

}  // namespace

HeadlessHost::HeadlessHost(const Device& device) : Host(device, device.screenWidth, device.screenHeight)
{
    startEventLoop(Display::NONE);
    Application::instance()->addEventListener(UncaughtErrorEvent::TYPE, _listener.get(), [this](const Event& event) {
        _outside.uncaught.push_back(event.as<UncaughtErrorEvent>().report());
    });
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::advance(double milliseconds)
{
    const double end = _now + milliseconds;
    // The next due time is asked for anew after each firing, as a timer may set another: from 0,
    // `advance(100)` with one due at 30 that sets one for 60 stops at 30 and 60 and ends at 100.
    for (auto due = Clock::nextDue(); due && *due <= end + Clock::TOLERANCE; due = Clock::nextDue()) {
        // An overdue timer fires at the present time, never turning the clock back.
        _now = std::max(_now, *due);
        Clock::fireDueTimers();
    }
    _now = std::max(_now, end);
}

bool HeadlessHost::runUntil(const std::function<bool()>& condition, int quietMilliseconds)
{
    QTimer poll;
    poll.start(POLL_INTERVAL);

    const auto progress = [] { return HttpClient::started() ? HttpClient::started()->progress() : 0; };
    long long seen = progress();
    QElapsedTimer quiet;
    quiet.start();
    bool stuck = false;
    runEventsUntil(
        [&] {
            // Looked at before the patience, so a condition that holds just as time runs out still
            // counts as met.
            if (condition())
                return true;
            if (const long long now = progress(); now != seen) {
                seen = now;
                quiet.restart();
            }
            stuck = quiet.hasExpired(quietMilliseconds);
            return stuck;
        },
        -1);
    return !stuck;
}

void HeadlessHost::waitForInput(int fileDescriptor)
{
    bool readable = false;
    const QSocketNotifier input(fileDescriptor, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] { readable = true; });

    // Nothing of the program runs meanwhile, so no transfer can start, and a client that none has started has nothing
    // to hold back.
    HttpClient* client = HttpClient::started();
    if (client)
        client->holdReports(true);
    runEventsUntil([&] { return readable; }, -1);
    if (client)
        client->holdReports(false);
}

void HeadlessHost::resize(int width, int height)
{
    // Nothing is repainted here; the surface takes on the new size at the next `paint`.
    _device.screenWidth = width;
    _device.screenHeight = height;
    stage()->resize(width, height);
}

long long HeadlessHost::paint()
{
    long long area = 0;
    // The rectangles of a region do not overlap, so no pixel is counted twice.
    for (const QRect& rect : surface().update())
        area += static_cast<long long>(rect.width()) * rect.height();
    return area;
}

void HeadlessHost::invalidateAll()
{
    surface().invalidateAll();
}

Rgb HeadlessHost::pixel(int x, int y)
{
    paint();
    return surface().pixel(x, y) & Colour::WHITE;
}

std::vector<std::uint32_t> HeadlessHost::pixels()
{
    paint();
    return pixelsOf(surface().picture());
}

std::vector<std::uint32_t> HeadlessHost::pixelsAfresh()
{
    paint();
    return pixelsOf(surface().paintedAfresh());
}

bool HeadlessHost::savePng(const std::string& path)
{
    paint();
    return surface().picture().convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(path), "PNG");
}

}  // namespace platform

/*
 * Counts seconds with a repeating timer and calls `pollDue` when they are up. A group holds its
 * active poller weakly, and starting another one stops the first. Every poller hears the errors of
 * its queue, so each marks when a send of its own is under way and counts only those failures.
 */
#include "model/transport/Poller.h"

#include "model/transport/ServerRequestQueue.h"
#include "platform/system/Application.h"

#include <algorithm>
#include <limits>

namespace model {

namespace {

constexpr double TICK = 1000;
constexpr int FIRST_COUNT = 180;

/// A poller learns of its failure before anyone tells the member of it.
constexpr int BEFORE_OTHER_LISTENERS = std::numeric_limits<int>::max();

}  // namespace

void PollingGroup::construct()
{
    Application::instance()->addEventListener(Application::ACTIVATE, this, &PollingGroup::activated);
    Application::instance()->addEventListener(Application::DEACTIVATE, this, &PollingGroup::deactivated);
}

void PollingGroup::start(Poller* poller, int seconds)
{
    // `stop` also clears `_enablePolling`, so the flag is set after it; otherwise `countAgain`
    // would do nothing from then on.
    stop();
    _active = poller;
    _enablePolling = true;

    const auto timer = poller->pollTimer();
    timer->reset();
    timer->repeatCount(std::max(seconds, 0));
    // In the background the poller becomes active without counting. Coming back does not start the
    // timer either, but sends `APP_ACTIVATED`.
    if (_appActive && seconds > 0)
        timer->start();
}

void PollingGroup::stop()
{
    _enablePolling = false;
    if (const auto poller = std::exchange(_active, nullptr).lock())
        poller->pollTimer()->stop();
}

void PollingGroup::activated()
{
    _appActive = true;
    if (_active)
        _active->dispatchEvent(Poller::APP_ACTIVATED);
}

void PollingGroup::deactivated()
{
    _appActive = false;
    if (_active)
        _active->pollTimer()->stop();
}

void Poller::construct(ServerRequestQueue* serverRequestQueue, PollingGroup* group, int seconds,
                       std::string_view method, std::string_view parameters, std::string_view queryString)
{
    _group = Ref(group);
    _interval = seconds;
    _pollTimer = make<Timer>(TICK, FIRST_COUNT);
    _pollTimer->addEventListener(Timer::COMPLETE, this, &Poller::pollDue);
    JSONRequest::construct(serverRequestQueue, method, parameters, queryString);
    if (serverRequestQueue)
        serverRequestQueue->addEventListener(REQUEST_ERROR, this, &Poller::requestFailed, BEFORE_OTHER_LISTENERS);
}

void Poller::countAgain()
{
    if (_group->enabled())
        _group->start(this, _interval);
}

void Poller::updateData(std::string_view value)
{
    JSONRequest::updateData(value);
    if (valid())
        _failures = 0;
}

void Poller::onStart()
{
    JSONRequest::onStart();
    _underWay = true;
    ++_starts;
}

void Poller::onComplete(const HttpResponse& response)
{
    // If the count was 4 and a new start made it 5 meanwhile, the flag belongs to that new send
    // and must stay set.
    const int start = _starts;
    JSONRequest::onComplete(response);

    // Ending, the start may have let the queue start this poller again.
    if (_starts == start)
        _underWay = false;
}

void Poller::dataString(std::string_view value)
{
    _underWay = true;
    JSONRequest::dataString(value);
    _underWay = false;
}

void Poller::forgetReply()
{
    JSONRequest::forgetReply();
    // If the forgotten send fails later, it is neither counted nor followed by a new countdown.
    _underWay = false;
    _failures = 0;
}

void Poller::requestFailed()
{
    // Taking the flag down here keeps a later error of another request from being counted. Two
    // failures in a row bring `_failures` to 2, and `failedAgain` is then true.
    _failingNow = std::exchange(_underWay, false);
    if (!_failingNow)
        return;
    ++_failures;
    countAgain();
}

}  // namespace model

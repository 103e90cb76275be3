#include "model/transport/Poller.h"

#include "platform/system/Application.h"

#include <algorithm>

namespace model {

namespace {

constexpr double TICK = 1000;
constexpr int FIRST_COUNT = 180;

}  // namespace

void PollingGroup::construct()
{
    Application::instance()->addEventListener(Application::ACTIVATE, this, &PollingGroup::activated);
    Application::instance()->addEventListener(Application::DEACTIVATE, this, &PollingGroup::deactivated);
}

void PollingGroup::start(Poller* poller, int seconds)
{
    stop();
    _active = poller;
    _enablePolling = true;

    const auto timer = poller->pollTimer();
    timer->reset();
    timer->repeatCount(std::max(seconds, 0));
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
    _group = group;
    _interval = seconds;
    _pollTimer = make<Timer>(TICK, FIRST_COUNT);
    _pollTimer->addEventListener(Timer::COMPLETE, this, &Poller::pollDue);
    JSONRequest::construct(serverRequestQueue, method, parameters, queryString);
}

void Poller::countAgain()
{
    if (_group->enabled())
        _group->start(this, _interval);
}

}  // namespace model

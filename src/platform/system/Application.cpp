/*
 * Passes the program's requests on to the current host, and sends uncaught errors to the listeners
 * of the shared Application.
 */
#include "platform/system/Application.h"

#include "base/ClassWide.h"
#include "base/Guard.h"
#include "platform/display/Stage.h"
#include "platform/hosts/Host.h"
#include "platform/net/Url.h"

namespace platform {

namespace {

struct State {
    Ref<Application> instance = make<Application>();
};

}  // namespace

Ref<Application> Application::instance()
{
    return resettable<State>().instance;
}

Ref<Stage> Application::stage()
{
    return Host::current().stage();
}

void Application::exit()
{
    Host::current().exit();
}

void Application::openUrl(std::string_view url)
{
    if (isWebAddress(url))
        Host::current().openUrl(std::string(url));
}

void Application::construct()
{
    // The instance is looked up when an error comes, so the report goes to the Application that is
    // current then.
    onUncaughtError([](const std::string& report) { instance()->dispatchEvent(UncaughtErrorEvent(report)); });
}

}  // namespace platform

#include "views/entry/Admin.h"

#include "base/ClassWide.h"
#include "base/Markup.h"
#include "model/transport/ServerRequest.h"
#include "platform/net/Url.h"
#include "theme/Styles.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/controls/UIButton.h"
#include "zorcomponents/controls/UIInput.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/controls/UISwitch.h"

#include <fmt/format.h>

namespace views {

namespace {

struct State {
    Weak<Sprite> screen;
    Weak<UIInput> url;
    Weak<UISwitch> local;
    Weak<UIInput> username;
    Weak<UILabel> message;
};

State& state()
{
    return resettable<State>();
}

void offerDeveloperHost()
{
    if (state().local->state() && state().url->text().empty())
        state().url->text(ServerRequest::localDomain());
}

void report(std::string_view outcome)
{
    const std::string host = ServerRequest::local() ? ServerRequest::localDomain() : ServerRequest::serverDomain();
    state().message->xmlText(Markup().text(outcome).lineBreak().bold(host).str());
}

void changeHost()
{
    const bool local = state().local->state();
    const std::string host = state().url->text();
    if (!isHost(host)) {
        report("that is not a host name with an optional port; the domain stays:");
        return;
    }

    ServerRequest::local(local);
    if (local)
        ServerRequest::localDomain(host);
    else
        ServerRequest::serverDomain(host);
    report(local ? "local domain changed to:" : "domain changed to:");
    state().url->text("");
}

void done()
{
    Pages::pages()->goToPage(Pages::ADMIN, UIPages::SLIDE_DOWN);
    SlideOutNavigation::restoreTabBar();
}

/// The search keeps to this page, because the welcome page has a "message" too.
void bindControls()
{
    const auto page = Pages::page(Pages::ADMIN);
    state().url = page->findViewById<UIInput>("url");
    state().local = page->findViewById<UISwitch>("local");
    state().username = page->findViewById<UIInput>("anotheruser");
    state().message = page->findViewById<UILabel>("message");

    state().local->addEventListener(Event::CHANGE, offerDeveloperHost);
    page->findViewById("ok")->addEventListener(UIButton::CLICKED, changeHost);
    page->findViewById("adminDone")->addEventListener(UIButton::CLICKED, done);
    page->findViewById("adminlogin")->addEventListener(UIButton::CLICKED, [] {
        state().screen->dispatchEvent(Admin::ADMIN_LOGIN_AS_SOMEONE);
    });
}

}  // namespace

Xml Admin::ADMIN_SETTINGS()
{
    return Xml::literal(fmt::format(R"(
        <vertical background="#333333,#66666F" gapV="16" gapH="4">
            <group background="#000000" gapV="32">
                <columns widths="100%,50">
                    <input id="url" alignH="fill" prompt="url"/>
                    <button id="ok" alignH="fill" colour="#000000">ok</button>
                </columns>
                <horizontal>
                    <switch id="local"/>
                    <label>{}local</label>
                </horizontal>
            </group>
            <group background="#000000" gapV="32">
                <columns widths="100%,50">
                    <input id="anotheruser" alignH="fill" prompt="username"/>
                    <button id="adminlogin" alignH="centre" colour="#000000">login</button>
                </columns>
            </group>
            <label id="message" alignH="fill">{}</label>
            <button id="adminDone" colour="#FF6600" alignV="bottom" alignH="fill">Done</button>
            <image id="canvas"/>
        </vertical>)",
                                    Styles::WHITE14, Styles::SMALL_WHITE));
}

void Admin::construct(Sprite* screen)
{
    state().screen = screen;
    Pages::whenBuilt(Pages::ADMIN, bindControls);
}

void Admin::showInfo()
{
    if (const auto message = state().message.lock())
        message->xmlText(Markup().bold(ServerRequest::serverDomain()).str());
}

std::string Admin::username()
{
    return state().username ? state().username->text() : "";
}

}  // namespace views

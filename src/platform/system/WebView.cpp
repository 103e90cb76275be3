/*
 * Keeps which view is shown in state shared by the class: a view that another has replaced still
 * stores its rectangle and HTML, but no longer reaches the host.
 */
#include "platform/system/WebView.h"

#include "platform/hosts/Host.h"

namespace platform {

namespace {

struct State {
    const WebView* shown = nullptr;
};

}  // namespace

WebView::~WebView()
{
    dispose();
}

void WebView::construct(const Rect& viewPort)
{
    // Set first, because show() passes over a view that is not recorded here.
    classWide<State>().shown = this;
    this->viewPort(viewPort);
}

void WebView::viewPort(const Rect& value)
{
    _viewPort = value;
    show();
}

void WebView::loadString(std::string_view html)
{
    _html = html;
    show();
}

void WebView::dispose()
{
    if (classWide<State>().shown != this)
        return;
    classWide<State>().shown = nullptr;
    if (Host::exists())
        Host::current().closeWebView();
}

void WebView::show()
{
    if (classWide<State>().shown == this)
        Host::current().showWebView(_viewPort, _html);
}

}  // namespace platform

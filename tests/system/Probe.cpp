// The program that the scripts of this folder run: the platform on a real window and a real key ring.

#include "platform/display/Stage.h"
#include "platform/hosts/WindowHost.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "platform/system/LocalStore.h"
#include "platform/system/WebView.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"

#include <fmt/core.h>

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace platform;

namespace {

void say(const std::string& line)
{
    std::puts(line.c_str());
    std::fflush(stdout);
}

/// "loaded" while the key ring's library is loaded in this process, else "unloaded".
std::string keyRingLibrary()
{
    std::ifstream maps("/proc/self/maps");
    const bool loaded =
        std::string(std::istreambuf_iterator<char>(maps), {}).find("libqt6keychain") != std::string::npos;
    return loaded ? "loaded" : "unloaded";
}

void useStores(const std::string& action)
{
    const LocalStore plain("probe", LocalStore::Protection::PLAIN);
    const LocalStore secrets("probe", LocalStore::Protection::PROTECTED);
    if (action == "write") {
        plain.write("user", "ann");
        secrets.write("password", "s3cret-é");
    } else if (action == "remove") {
        secrets.remove("password");
    } else if (action == "client") {
        // What the client keeps of its member.
        const LocalStore client("login", LocalStore::Protection::PROTECTED);
        return say(client.read("password").value_or("-"));
    } else if (action == "loading") {
        // The start leaves the key ring's library out, and the first secret brings it in.
        const std::string atStart = keyRingLibrary();
        secrets.read("password");
        return say(atStart + " " + keyRingLibrary());
    }
    say(plain.read("user").value_or("-") + " " + secrets.read("password").value_or("-"));
}

/// A field at the top; Enter opens a web view beneath it, and the back key ends the program.
void useWindow(WindowHost& host)
{
    const auto stage = host.stage();
    const auto layer = stage->addNew<Sprite>();
    layer->scaleTo(host.device().dpi / Device::REFERENCE_DPI);

    const auto field = layer->addNew<TextField>();
    field->defaultTextFormat({.size = 20});
    field->moveTo(10, 10);
    field->width(300);
    field->height(30);
    field->border(true);
    field->editable(true);
    field->addEventListener(Event::CHANGE, [&] { say("text " + field->text()); });

    Ref<WebView> help;
    Application::instance()->addEventListener(KeyEvent::DOWN, stage.get(), [&](const Event& event) {
        const KeyEvent::Code code = event.as<KeyEvent>().keyCode();
        if (code == KeyEvent::BACK)
            Application::exit();
        if (code == KeyEvent::ENTER) {
            help = make<WebView>(Rect{0, 100 * layer->scaleY(), stage->stageWidth(), 200 * layer->scaleY()});
            help->loadString(
                R"(<h1><a href="https://help.example/a">A link to follow</a></h1><img src="/etc/passwd">)");
            say("web view");
        }
    });
    stage->addEventListener(Event::RESIZE,
                            [&] { say(fmt::format("size {} {}", stage->stageWidth(), stage->stageHeight())); });
    host.run();
}

/// A web view over the whole window, of tables each inside the last; the program ends once the page has been shown.
void showNestedTables(WindowHost& host, int levels)
{
    std::string html;
    for (int level = 0; level < levels; ++level)
        html += "<table border=\"1\"><tr><td>" + std::to_string(level);
    for (int level = 0; level < levels; ++level)
        html += "</td></tr></table>";

    const auto stage = host.stage();
    const auto page = make<WebView>(Rect{0, 0, stage->stageWidth(), stage->stageHeight()});
    page->loadString(html);
    const auto shown = make<Timer>(100, 1);
    shown->addEventListener(Timer::COMPLETE, stage.get(), [] {
        say("shown");
        Application::exit();
    });
    shown->start();
    host.run();
}

}  // namespace

int main(int argc, char** argv)
{
    WindowHost host;
    if (argc > 2 && std::string(argv[1]) == "nested")
        showNestedTables(host, std::stoi(argv[2]));
    else if (argc > 1)
        useStores(argv[1]);
    else
        useWindow(host);
}

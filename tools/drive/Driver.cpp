/*
 * Plays the user and the clock for a stage that lives in `_host`. Gestures and keys go to the
 * host's input, and time passes through `wait`, on which `frames` and the drags rest. Searches
 * work on a flat list of the display tree from `descendants`, whose order decides what counts as
 * first or frontmost. Events flow from the listeners set by `listen` into `_heard`, until `events`
 * takes them out.
 */
#include "drive/Driver.h"

#include "drive/FolderStores.h"

#include "base/Number.h"
#include "base/Text.h"
#include "platform/input/InputRouter.h"
#include "platform/net/HttpTransfer.h"
#include "platform/system/Application.h"
#include "platform/text/TextField.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <ranges>

namespace drive {

namespace {

/// How long, in real seconds, a wait lasts in which no transfer moves on and no reply reaches the program: what a
/// loaded machine never comes near while the program still works, and a wedge soon runs out of.
constexpr int QUIET_SECONDS = 60;
// `runUntil` takes milliseconds while the error messages name seconds; deriving one from the other
// keeps them in agreement.
constexpr int QUIET_MILLISECONDS = QUIET_SECONDS * 1000;

/// The addresses of the transfers in flight, for a wait that gave up.
std::string inFlightUrls()
{
    std::vector<std::string> urls;
    for (const HttpRequest& request : HttpTransfer::requestsInFlight())
        urls.push_back(request.url);
    return join(urls, ", ");
}

// The last part of the object's run-time class, so `platform::Sprite` becomes "Sprite".
// `__cxa_demangle` allocates its result with `malloc`, which is why `std::free` is the deleter.
std::string classOf(const DisplayObject& object)
{
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    return split(demangled.get(), "::").back();
}

// Describes an object and, by recursion, all below it, hidden ones included. "origin" is where the
// object's own (0, 0) lies on the stage, which need not be a corner of "box". Only a text field
// gets a "text" entry.
Value nodeOf(DisplayObject& object)
{
    const Point origin = object.localToGlobal({});
    const Rect box = object.getBounds(nullptr);
    Value node = Value::record({
        {"class", classOf(object)},
        {"name", object.name()},
        {"visible", object.visible()},
        {"origin", Value::list({origin.x, origin.y})},
        {"box", Value::list({box.x, box.y, box.width, box.height})},
        {"children", Value::list()},
    });
    if (const auto container = as<Sprite>(&object)) {
        for (const auto& child : container->children())
            node["children"].append(nodeOf(*child));
    }
    if (const auto field = as<TextField>(&object))
        node.set("text", field->shownText());
    return node;
}

// Puts an object before its children and siblings in their order in the container. `find` relies
// on this for the first match, and `findText` reads the list backwards for the frontmost, so a
// change of order changes both.
void collect(const Ref<DisplayObject>& object, std::vector<Ref<DisplayObject>>& objects)
{
    objects.push_back(object);
    if (const auto container = object.as<Sprite>()) {
        for (const auto& child : container->children())
            collect(child, objects);
    }
}

}  // namespace

Driver::Driver(const Device& device) : _host(device) {}

void Driver::keepStoresIn(const std::filesystem::path& folder)
{
    _host.storeKeeper(make<FolderStores>(folder));
}

// The list begins with the starting object itself, so `all` and `texts` can return that object
// too.
std::vector<Ref<DisplayObject>> Driver::descendants(DisplayObject* inside) const
{
    std::vector<Ref<DisplayObject>> objects;
    collect(Ref(inside ? inside : stage().get()), objects);
    return objects;
}

Ref<DisplayObject> Driver::first(const std::function<bool(DisplayObject&)>& matches) const
{
    for (const auto& object : descendants(nullptr)) {
        if (matches(*object))
            return object;
    }
    return nullptr;
}

std::vector<std::string> Driver::texts(DisplayObject* inside) const
{
    std::vector<std::string> shown;
    for (const auto& field : all<TextField>(inside)) {
        // Trimming only decides whether the text is blank; what is returned keeps its outer
        // blanks.
        if (std::string text = field->shownText(); field->isShown() && !trimmed(text).empty())
            shown.push_back(std::move(text));
    }
    return shown;
}

Ref<TextField> Driver::findText(std::string_view text) const
{
    const Rect screen{0, 0, stage()->stageWidth(), stage()->stageHeight()};
    const auto fields = all<TextField>();

    Ref<TextField> holder;
    // Backwards, since later objects are drawn over earlier ones. With "ok" and then "ok then" in
    // the list, a search for "ok" first keeps "ok then" as `holder`, goes on, and returns the
    // exact "ok".
    for (const auto& field : fields | std::views::reverse) {
        // A field that is only partly on the screen counts.
        if (!field->isShown() || !contains(field->shownText(), text) || !field->getBounds(nullptr).intersects(screen))
            continue;
        if (trimmed(field->shownText()) == text)
            return field;
        // Only the first one met is kept, which is the frontmost that merely contains the text.
        if (!holder)
            holder = field;
    }
    return holder;
}

void Driver::down(double x, double y)
{
    _host.input().press({x, y});
}

void Driver::move(double x, double y)
{
    _host.input().move({x, y});
}

void Driver::up(double x, double y)
{
    _host.input().release({x, y});
}

void Driver::wheel(double x, double y, int delta)
{
    _host.input().wheel({x, y}, delta);
}

void Driver::tap(double x, double y)
{
    down(x, y);
    up(x, y);
}

void Driver::tap(const DisplayObject* object)
{
    // Found before the press, so a null object throws with no finger left down.
    const Point centre = centreOf(object);
    tap(centre.x, centre.y);
}

void Driver::dragWithoutRelease(Point from, Point to, int frameCount)
{
    down(from.x, from.y);
    for (int frame = 1; frame <= frameCount; ++frame) {
        // The cast prevents a whole-number division, which would give 0 until the last frame. From
        // 0 to 100 in 10 frames the moves go to 10, 20 and so on, the last exactly to `to`. With a
        // count of 0 there is only the press.
        const Point point = from + (to - from) * (static_cast<double>(frame) / frameCount);
        move(point.x, point.y);
        // Lets a frame pass after each move, so that the program meets the positions one by one
        // and not all at once.
        frames(1);
    }
}

void Driver::drag(Point from, Point to, int frameCount)
{
    dragWithoutRelease(from, to, frameCount);
    up(to.x, to.y);
}

// Turns the empty result of a failed search into an error, so callers can pass on what `find` gave
// them.
Point Driver::centreOf(const DisplayObject* object)
{
    if (!object)
        throw Error("there is no such object");
    return object->getBounds(nullptr).centre();
}

void Driver::type(std::string_view text)
{
    if (!_host.input().type(text))
        throw Error("no field has the focus");
}

void Driver::key(KeyEvent::Code code)
{
    _host.input().keyDown(code);
    _host.input().keyUp(code);
}

void Driver::frames(int count)
{
    // `1000.0` keeps the sum in floating point: at a rate of 60, one frame would last 16.67
    // milliseconds, and whole numbers would lose the fraction.
    wait(count * 1000.0 / Stage::FRAME_RATE);
}

void Driver::wait(double milliseconds)
{
    _host.advance(milliseconds);
}

void Driver::settle()
{
    // The limit is on silence, not on the whole wait: a slow transfer that keeps moving may take
    // longer than `QUIET_SECONDS`.
    if (!_host.runUntil([] { return HttpTransfer::inFlight() == 0; }, QUIET_MILLISECONDS))
        throw Error(fmt::format("{} still in flight, and none has moved on for {} seconds: {}",
                                HttpTransfer::inFlight() == 1 ? "a transfer is" : "transfers are", QUIET_SECONDS,
                                inFlightUrls()));
}

void Driver::waitUntil(const std::function<bool()>& condition)
{
    // The colon and the addresses appear only when something is in flight; otherwise the message
    // ends in "(0 in flight)".
    if (!_host.runUntil(condition, QUIET_MILLISECONDS))
        throw Error(fmt::format("the condition does not hold, and no transfer has moved on for {} seconds ({} in "
                                "flight{}{})",
                                QUIET_SECONDS, HttpTransfer::inFlight(), HttpTransfer::inFlight() > 0 ? ": " : "",
                                inFlightUrls()));
}

void Driver::resize(int width, int height)
{
    _host.resize(width, height);
}

void Driver::keyboard(double height)
{
    _host.input().softKeyboard(height);
}

// Only sends the event and keeps no state, so calling it twice sends it twice.
void Driver::background()
{
    Application::instance()->dispatchEvent(Application::DEACTIVATE);
}

void Driver::foreground()
{
    Application::instance()->dispatchEvent(Application::ACTIVATE);
}

void Driver::listen(std::string_view name, std::string_view type)
{
    // The object is looked up once, now; one that gets the same name later is not listened to.
    const Ref<DisplayObject> object = find(name);
    if (!object)
        throw Error(fmt::format("no object is named \"{}\"", name));

    // One owner for each name and type, so that asking twice records once.
    const Heard heard{name, type};
    // Takes the place of any earlier owner under the same key, and the map keeps it for as long as
    // the driver lives.
    const Ref<Object> owner = _listeners[heard] = make<Object>();
    // The listener holds `this`, so the driver must stay where it is in memory. It has its own
    // copy of `heard`, since `name` and `type` are views that may not outlast the call.
    object->addEventListener(type, owner.get(), [this, heard] { _heard.push_back(heard); });
}

std::vector<Driver::Heard> Driver::events()
{
    // Hands over the record and leaves an empty one, so no event is given out twice.
    return std::exchange(_heard, {});
}

Value Driver::tree() const
{
    return nodeOf(*stage());
}

Rgb Driver::pixel(int x, int y)
{
    // The far edges are outside: a stage 360 wide has columns 0 to 359.
    if (x < 0 || y < 0 || x >= stage()->stageWidth() || y >= stage()->stageHeight())
        throw Error(fmt::format("({}, {}) lies outside the stage", x, y));
    return _host.pixel(x, y);
}

void Driver::png(const std::string& path)
{
    if (!_host.savePng(path))
        throw Error(fmt::format("\"{}\" cannot be written", path));
}

}  // namespace drive

#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "base/Value.h"
#include "platform/display/Stage.h"
#include "platform/hosts/HeadlessHost.h"
#include "platform/input/InputEvents.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drive {

using namespace platform;

/// Builds a layout on the stage with the extended engine and the client's own tags; an `Error` when it is not
/// well-formed.
void openLayout(Stage& stage, std::string_view layout);

/// Starts the whole client on the stage, with the settings of the environment.
void openClient(Stage& stage);

/// Runs a layout, or the whole client, on the real display list with no window and a clock that moves only when told.
/// Coordinates are stage pixels. What cannot be carried out throws an `Error`.
class Driver {
public:
    /// An object's name and the type of an event heard on it.
    using Heard = std::pair<std::string, std::string>;

    /// An empty stage.
    explicit Driver(const Device& device = {});
    explicit Driver(std::string_view layout, const Device& device = {}) : Driver(device)
    {
        openLayout(*stage(), layout);
    }

    Ref<Stage> stage() const { return _host.stage(); }
    HeadlessHost& host() { return _host; }

    /// From now on the stores are kept in that folder (`FolderStores`), to be found there by a later run.
    void keepStoresIn(const std::filesystem::path& folder);

    /// The first object of that name, depth first; empty when there is none or it is no `T`.
    template <class T = DisplayObject>
    Ref<T> find(std::string_view name) const
    {
        return first([name](DisplayObject& object) { return object.name() == name; }).template as<T>();
    }

    /// Every `T` inside an object (null: the stage), depth first.
    template <class T>
    std::vector<Ref<T>> all(DisplayObject* inside = nullptr) const
    {
        std::vector<Ref<T>> found;
        for (const auto& object : descendants(inside)) {
            if (auto match = object.template as<T>())
                found.push_back(match);
        }
        return found;
    }

    /// The texts of the fields inside an object (null: the stage) that are not hidden and not blank, depth first.
    std::vector<std::string> texts(DisplayObject* inside = nullptr) const;

    /// The frontmost field that is not hidden, lies on the screen and shows exactly that text, or else one that holds
    /// it.
    Ref<TextField> findText(std::string_view text) const;

    void down(double x, double y);
    void move(double x, double y);
    void up(double x, double y);
    void wheel(double x, double y, int delta);

    /// A press and a release, between which no time passes; on an object, at the centre of its bounds.
    void tap(double x, double y);
    void tap(const DisplayObject* object);

    /// A press, and a move in each of that many frames. The finger stays down.
    void dragWithoutRelease(Point from, Point to, int frameCount = 10);
    void drag(Point from, Point to, int frameCount = 10);

    static Point centreOf(const DisplayObject* object);

    void type(std::string_view text);
    void key(KeyEvent::Code code);

    void frames(int count);
    void wait(double milliseconds);

    /// Waits, the clock standing still, until no transfer is in flight.
    void settle();

    /// Lets transfers go on, the clock standing still, until the condition holds.
    void waitUntil(const std::function<bool()>& condition);

    void resize(int width, int height);
    void keyboard(double height);
    void background();
    void foreground();

    /// Records the events of that type that are heard on the first object of that name.
    void listen(std::string_view name, std::string_view type);

    /// The events recorded since the last call.
    std::vector<Heard> events();

    Value tree() const;
    Rgb pixel(int x, int y);
    void png(const std::string& path);

    const HeadlessHost::Outside& outside() const { return _host.outside(); }

private:
    std::vector<Ref<DisplayObject>> descendants(DisplayObject* inside) const;
    Ref<DisplayObject> first(const std::function<bool(DisplayObject&)>& matches) const;

    HeadlessHost _host;
    std::map<Heard, Ref<Object>> _listeners;
    std::vector<Heard> _heard;
};

}  // namespace drive

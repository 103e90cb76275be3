#pragma once

#include "base/Geometry.h"
#include "platform/Namespace.h"
#include "platform/system/Device.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class InputRouter;
class StoreKeeper;
class Surface;

/// What the platform asks of its surroundings: a window, or the headless host of the driver. One exists at a time, and
/// it owns the stage.
class Host {
public:
    enum class PointerShape { ARROW, HAND, TEXT, HIDDEN };

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// An `Error` while there is none.
    static Host& current();
    static bool exists();

    const Device& device() const { return _device; }
    Ref<Stage> stage() const { return _stage; }
    InputRouter& input() { return *_input; }

    virtual double now() const = 0;

    /// `Clock::nextDue` may have changed.
    virtual void scheduleChanged() {}

    /// Something on the stage has changed since it was last painted.
    virtual void repaintNeeded() {}

    /// The focus has moved, or the focused field's text or caret has.
    virtual void editingChanged() {}

    /// Whether a caret should blink. It stands still where pictures of the screen must be repeatable.
    virtual bool blinksCaret() const { return false; }
    virtual void pointerShape(PointerShape) {}

    virtual std::string clipboard() const = 0;
    virtual void clipboard(std::string_view text) = 0;

    /// What keeps the stores for the next run; without one they live in memory for this run alone.
    Ref<StoreKeeper> storeKeeper() const { return _storeKeeper; }
    void storeKeeper(Ref<StoreKeeper> keeper) { _storeKeeper = std::move(keeper); }

    virtual void exit() = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void loadSound(const std::string&) {}
    virtual void playSound(const std::string& url) = 0;
    virtual void showWebView(const Rect& viewPort, const std::string& html) = 0;
    virtual void closeWebView() = 0;

protected:
    Host(const Device& device, int stageWidth, int stageHeight);

    Surface& surface() { return *_surface; }

    Device _device;

private:
    Ref<Stage> _stage;
    std::unique_ptr<InputRouter> _input;
    std::unique_ptr<Surface> _surface;
    Ref<StoreKeeper> _storeKeeper;
};

}  // namespace platform

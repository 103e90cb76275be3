#pragma once

#include "platform/hosts/Host.h"

#include <memory>
#include <optional>

namespace platform {

/// A host with a resizable window, on the real clock. The stage has one pixel for each pixel of the screen.
class WindowHost : public Host {
public:
    /// With a device, the window stands in for that phone and its stores live in memory. Without one it is the desktop
    /// program: phone-sized at first, at the screen's own density. An `Error` when there is no display.
    explicit WindowHost(const std::optional<Device>& simulated = {});
    ~WindowHost() override;

    /// Shows the window and handles events until it is closed or the program exits.
    void run();

    double now() const override;
    void scheduleChanged() override;
    void repaintNeeded() override;
    void editingChanged() override;
    bool blinksCaret() const override { return true; }
    void pointerShape(PointerShape shape) override;
    std::string clipboard() const override;
    void clipboard(std::string_view text) override;
    void exit() override;
    void openUrl(const std::string& url) override;
    void loadSound(const std::string& url) override;
    void playSound(const std::string& url) override;
    void showWebView(const Rect& viewPort, const std::string& html) override;
    void closeWebView() override;

private:
    struct Parts;

    struct Screen {
        Device device;
    };

    explicit WindowHost(const Screen& screen);

    static Screen openScreen(const std::optional<Device>& simulated);

    std::unique_ptr<Parts> _parts;
};

}  // namespace platform

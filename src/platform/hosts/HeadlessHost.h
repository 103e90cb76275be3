#pragma once

#include "base/Colour.h"
#include "platform/hosts/Host.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A host without a window, whose clock moves only when told and whose stores live in memory unless it is given a
/// keeper for them.
class HeadlessHost : public Host {
public:
    /// What the program has asked of the system.
    struct Outside {
        bool exited = false;
        std::vector<std::string> urls;
        std::vector<std::string> sounds;
        std::optional<std::string> webView;
        std::vector<std::string> uncaught;
    };

    explicit HeadlessHost(const Device& device = {});
    ~HeadlessHost() override;

    const Outside& outside() const { return _outside; }

    /// Moves the clock, stopping at each timer that falls due on the way.
    void advance(double milliseconds);

    /// Lets transfers go on, the clock standing still, until the condition holds; false when that many real
    /// milliseconds pass first in which no transfer moves on and no report reaches the program. A busy machine slows
    /// the transfers down without stopping them, so only a stuck one runs out of that patience.
    bool runUntil(const std::function<bool()>& condition, int quietMilliseconds);

    /// Blocks until the file can be read. Transfers go on meanwhile, but the program hears of them only in `runUntil`.
    void waitForInput(int fileDescriptor);

    void resize(int width, int height);

    /// Brings the screen up to date, and returns how many pixels that painted or moved.
    long long paint();

    /// Makes the next `paint` paint everything.
    void invalidateAll();

    /// These bring the screen up to date first. The pixels are 0xFFRRGGBB, row by row.
    Rgb pixel(int x, int y);
    std::vector<std::uint32_t> pixels();

    /// The pixels as painting everything afresh gives them, leaving the screen as it is: what `pixels` must equal.
    std::vector<std::uint32_t> pixelsAfresh();
    bool savePng(const std::string& path);

    double now() const override { return _now; }
    std::string clipboard() const override { return _clipboard; }
    void clipboard(std::string_view text) override { _clipboard = text; }
    void exit() override { _outside.exited = true; }
    void openUrl(const std::string& url) override { _outside.urls.push_back(url); }
    void playSound(const std::string& url) override { _outside.sounds.push_back(url); }
    void showWebView(const Rect&, const std::string& html) override { _outside.webView = html; }
    void closeWebView() override { _outside.webView.reset(); }

private:
    double _now = 0;
    std::string _clipboard;
    Outside _outside;
    Ref<Object> _listener = make<Object>();
};

}  // namespace platform

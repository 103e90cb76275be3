#pragma once

#include "zorcomponents/controls/UIImage.h"

#include <optional>

namespace zorcomponents {

/// The tag `imageLoader`: an image fetched from an http or https address, optionally through a cache and a queue that
/// all loaders share. A picture that arrives for an address which the loader no longer has is cached but not shown.
class UIImageLoader : public UIImage {
public:
    /// Bubbles, so that forms and scrollers can lay out again.
    static constexpr std::string_view LOADED = "imageLoaded";
    static constexpr std::string_view ERROR = "error";

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    void text(const Value& source) override;

    /// The address, to which the `base` attribute is prefixed.
    void value(std::string_view url) override;
    void doLoad();

    /// Why the last load failed.
    const std::string& error() const { return _error; }

    /// Leaves the queue; a load that is under way goes on.
    void destructor() override;

    /// Drops one address, or by default all.
    static void clearCache(std::string_view url = "");
    static void addToQueue(UIImageLoader* loader);
    static void removeFromQueue(UIImageLoader* loader);
    static void loadNext();

protected:
    std::string _base;
    bool _cache = false;
    bool _queue = false;
    std::string _url;
    std::string _error;

private:
    class Load;

    void receive(const std::string& url, BitmapData* pixels);
    void show(BitmapData* pixels);
    void fail(std::string reason);
};

}  // namespace zorcomponents

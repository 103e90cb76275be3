/*
 * Fetches pictures over HTTP for image controls. A new address either starts a Load at once or
 * puts its loader in a queue; the Load decodes the reply, reports to its loader if that still
 * exists, and then lets the next waiting loader begin. The cache, the queue and the loads under
 * way are state common to all loaders, and a flag records whether the queue is already being
 * worked through.
 */
#include "zorcomponents/controls/UIImageLoader.h"

#include "base/ClassWide.h"
#include "base/Guard.h"
#include "platform/display/BitmapData.h"
#include "platform/net/HttpTransfer.h"

#include <deque>
#include <map>

namespace zorcomponents {

namespace {

constexpr std::size_t PICTURE_FILE_LIMIT = 8 << 20;

struct State {
    /// An empty entry marks an address whose queued load has begun.
    std::map<std::string, Ref<BitmapData>, std::less<>> imageCache;
    // Waiting does not keep a loader alive; loadNext skips those that are gone.
    std::deque<Weak<UIImageLoader>> loaderQueue;
    bool running = false;

    /// The loads under way, which outlive their loaders so that the queue goes on.
    std::vector<Ref<Object>> loads;
};

State& state()
{
    return resettable<State>();
}

// Null means either an unknown address or one without pixels yet, so value() also asks the cache
// whether the entry exists.
Ref<BitmapData> cachedPixels(std::string_view url)
{
    const auto entry = state().imageCache.find(url);
    return entry == state().imageCache.end() ? nullptr : entry->second;
}

}  // namespace

/// One fetch of one address.
class UIImageLoader::Load : public Object {
public:
    void construct(UIImageLoader* loader)
    {
        _loader = loader;
        // Copied, because the loader may have another address, or be gone, when the reply comes.
        _url = loader->_url;
        _queued = loader->_queue;
        _transfer = make<HttpTransfer>(
            HttpRequest{.url = loader->_base + _url, .followRedirects = true, .replyLimit = PICTURE_FILE_LIMIT},
            HttpTransfer::Callbacks{
                .completed = [this](const HttpResponse& response) { arrived(response); },
                .failed = [this](const HttpFailure& failure) { finish(nullptr, failure.text); },
            });
    }

private:
    void arrived(const HttpResponse& response)
    {
        // The failure text passed with decoded pixels is used only when decoding gave null.
        if (response.succeeded())
            finish(BitmapData::decode(response.body), "The reply is no picture that can be shown.");
        else
            finish(nullptr, "The server answered with status " + std::to_string(response.status) + ".");
    }

    void finish(BitmapData* pixels, const std::string& failure)
    {
        // The list of loads may hold the last reference, so this one keeps the object alive after
        // the erase below.
        const Ref<Object> self(this);
        retainWhileGuarded(this);
        std::erase(state().loads, self);
        if (const auto loader = _loader.lock()) {
            if (pixels)
                loader->receive(_url, pixels);
            else
                loader->fail(failure);
        }
        if (_queued)
            loadNext();
    }

    Weak<UIImageLoader> _loader;
    std::string _url;
    bool _queued = false;
    Ref<HttpTransfer> _transfer;
};

void UIImageLoader::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _base = xml.attribute("base");
    _cache = xml.isTrue("cache");
    _queue = xml.isTrue("queue");
    UIImage::construct(screen, xml, attributes);
}

void UIImageLoader::text(const Value& source)
{
    // With the address cleared, a late reply for it no longer matches in receive(). Leaving the
    // queue prevents a fetch for content that has been replaced.
    _url.clear();
    removeFromQueue(this);
    UIImage::text(source);
}

void UIImageLoader::value(std::string_view url)
{
    _url = url;
    const bool underWay = state().imageCache.contains(_url) && !cachedPixels(_url);
    // Without the cache, each queued loader waits its turn. With it, a loader waits only if its
    // address is marked as begun; by its turn the pixels may be cached, and other addresses go
    // straight to doLoad.
    if (_queue && (!_cache || underWay))
        addToQueue(this);
    else
        doLoad();
}

void UIImageLoader::doLoad()
{
    if (const auto pixels = _cache ? cachedPixels(_url) : nullptr) {
        show(pixels);
        // No Load was made that could pass the turn on when it finishes, so it is passed on here.
        if (_queue)
            loadNext();
        return;
    }
    // Marks the address before the fetch, so that queued loaders asking for it meanwhile wait
    // instead of fetching it again.
    if (_queue && _cache)
        state().imageCache[_url] = nullptr;
    state().loads.push_back(make<Load>(this));
}

void UIImageLoader::receive(const std::string& url, BitmapData* pixels)
{
    if (!parent())
        return;
    if (_cache)
        state().imageCache[url] = Ref(pixels);
    if (url == _url)
        show(pixels);
}

void UIImageLoader::show(BitmapData* pixels)
{
    image(pixels);
    dispatchEvent(Event(LOADED, Event::BUBBLES));
}

void UIImageLoader::fail(std::string reason)
{
    _error = std::move(reason);
    dispatchEvent(ERROR);
}

void UIImageLoader::destructor()
{
    removeFromQueue(this);
}

void UIImageLoader::clearCache(std::string_view url)
{
    if (url.empty())
        state().imageCache.clear();
    else
        state().imageCache.erase(std::string(url));
}

// The exchange sets the flag and returns its old value, so only a loader that finds the queue idle
// starts it; later ones wait for a finished load to call loadNext.
void UIImageLoader::addToQueue(UIImageLoader* loader)
{
    state().loaderQueue.emplace_back(loader);
    if (!std::exchange(state().running, true))
        loadNext();
}

void UIImageLoader::removeFromQueue(UIImageLoader* loader)
{
    std::erase_if(state().loaderQueue, [loader](const auto& waiting) { return waiting.get() == loader; });
}

// Starts at most one live loader a call. The flag is cleared only once the queue has run empty, so
// the next addToQueue can start it again.
void UIImageLoader::loadNext()
{
    auto& queue = state().loaderQueue;
    while (!queue.empty()) {
        const auto next = queue.front().lock();
        queue.pop_front();
        if (next) {
            next->doLoad();
            return;
        }
    }
    state().running = false;
}

}  // namespace zorcomponents

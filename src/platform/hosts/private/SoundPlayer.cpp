/*
 * Fetches each sound once per URL and plays it through a separately loaded module. Loading makes a
 * clip and starts its transfer, whose completion turns the body into a sound handle; playing does
 * nothing until that handle exists. The clip gives the handle back to the module when it is
 * destroyed.
 */
#include "platform/hosts/private/SoundPlayer.h"

#include "platform/hosts/private/sound/SoundModule.h"
#include "platform/net/HttpTransfer.h"
#include "platform/system/private/Library.h"

namespace platform {

namespace {

/// The module beside the program, loaded on the first sound that arrives; with no module, every sound is silent.
struct Module {
    Module()
    {
        Library library("korbalt_sound");
        // One missing function clears open, and without open no handle is ever made that could
        // reach play or close.
        if (!library.resolve(open, SOUND_OPEN) || !library.resolve(play, SOUND_PLAY) ||
            !library.resolve(close, SOUND_CLOSE))
            open = nullptr;
    }

    SoundOpen open = nullptr;
    SoundPlay play = nullptr;
    SoundClose close = nullptr;
};

Module& module()
{
    static Module loaded;
    return loaded;
}

}  // namespace

struct SoundPlayer::Clip {
    Clip() = default;
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    ~Clip()
    {
        if (sound)
            module().close(sound);
    }

    void prepare(const HttpResponse& response)
    {
        if (response.succeeded() && module().open)
            sound = module().open(response.body.data(), response.body.size());
    }

    Ref<HttpTransfer> transfer;
    void* sound = nullptr;
};

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::load(const std::string& url)
{
    // A clip stays in the map after a failed download too, so the same URL is not fetched again.
    if (_clips.contains(url))
        return;
    Clip& clip = *(_clips[url] = std::make_unique<Clip>());
    // The callback may hold a reference because the clip lives on the heap and does not move as
    // the map grows.
    clip.transfer = make<HttpTransfer>(
        HttpRequest{.url = url, .followRedirects = true},
        HttpTransfer::Callbacks{.completed = [&clip](const HttpResponse& response) { clip.prepare(response); }});
}

void SoundPlayer::play(const std::string& url)
{
    const auto found = _clips.find(url);
    if (found != _clips.end() && found->second->sound)
        module().play(found->second->sound);
}

}  // namespace platform

#include "platform/hosts/private/SoundPlayer.h"

#include "platform/net/HttpTransfer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>

#include <optional>

namespace platform {

struct SoundPlayer::Clip {
    void prepare(const HttpResponse& response)
    {
        if (!response.succeeded() || QMediaDevices::defaultAudioOutput().isNull())
            return;
        bytes.setData(QByteArray::fromStdString(response.body));
        bytes.open(QIODevice::ReadOnly);
        player.emplace().setAudioOutput(&output.emplace());
        player->setSourceDevice(&bytes);
    }

    Ref<HttpTransfer> transfer;
    QBuffer bytes;
    std::optional<QAudioOutput> output;
    std::optional<QMediaPlayer> player;
};

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::load(const std::string& url)
{
    if (_clips.contains(url))
        return;
    Clip& clip = *(_clips[url] = std::make_unique<Clip>());
    clip.transfer = make<HttpTransfer>(
        HttpRequest{.url = url, .followRedirects = true},
        HttpTransfer::Callbacks{.completed = [&clip](const HttpResponse& response) { clip.prepare(response); }});
}

void SoundPlayer::play(const std::string& url)
{
    const auto found = _clips.find(url);
    if (found == _clips.end() || !found->second->player)
        return;
    found->second->player->stop();
    found->second->player->play();
}

}  // namespace platform

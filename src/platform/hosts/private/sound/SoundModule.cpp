/*
 * Plays sounds from memory through Qt Multimedia behind three C functions, with an opaque handle
 * that the caller opens, plays and finally closes.
 */
#include "platform/hosts/private/sound/SoundModule.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace {

struct Sound {
    explicit Sound(QByteArray data) : bytes(std::move(data))
    {
        buffer.setBuffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        player.setAudioOutput(&output);
        player.setSourceDevice(&buffer);
    }

    // Members are destroyed in reverse, so the player goes before the output, buffer and bytes it
    // uses.
    QByteArray bytes;
    QBuffer buffer;
    QAudioOutput output;
    QMediaPlayer player;
};

}  // namespace

extern "C" {

Q_DECL_EXPORT void* korbaltSoundOpen(const char* bytes, std::size_t size)
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return nullptr;
    // QByteArray copies the bytes, so the caller's may go once this returns.
    return new Sound(QByteArray(bytes, static_cast<qsizetype>(size)));  // NOLINT(cppcoreguidelines-owning-memory)
}

Q_DECL_EXPORT void korbaltSoundPlay(void* sound)
{
    auto& player = static_cast<Sound*>(sound)->player;
    // Stopping rewinds, so a sound that is still playing starts over.
    player.stop();
    player.play();
}

Q_DECL_EXPORT void korbaltSoundClose(void* sound)
{
    delete static_cast<Sound*>(sound);  // NOLINT(cppcoreguidelines-owning-memory)
}
}

#pragma once

#include <cstddef>

// The functions of the sound module, which the program loads on its first sound, so that the media libraries and the
// sound server's client are not loaded and bound at every start.

extern "C" {

/// The name of each function, as the module exports it.
inline constexpr const char* SOUND_OPEN = "korbaltSoundOpen";
inline constexpr const char* SOUND_PLAY = "korbaltSoundPlay";
inline constexpr const char* SOUND_CLOSE = "korbaltSoundClose";

/// A sound ready to play from a copy of the bytes, or null when there is no audio output.
using SoundOpen = void* (*)(const char* bytes, std::size_t size);
/// Plays it from its start, stopping it first if it is playing.
using SoundPlay = void (*)(void* sound);
using SoundClose = void (*)(void* sound);
}

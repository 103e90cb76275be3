#pragma once

#include <cstddef>

// The functions of the key-ring module, which the program loads on its first use of the key ring, so that the key
// ring's client is not loaded and bound at every start. Each job is for one entry of a service; it reports its end
// once, and stays until it is closed, which is never before its end.

extern "C" {

/// The name of each function, as the module exports it.
inline constexpr const char* KEY_RING_READ = "korbaltKeyRingRead";
inline constexpr const char* KEY_RING_WRITE = "korbaltKeyRingWrite";
inline constexpr const char* KEY_RING_REMOVE = "korbaltKeyRingRemove";
inline constexpr const char* KEY_RING_CLOSE = "korbaltKeyRingClose";

/// How a job ended. Everything but the first two, the key ring's refusal or absence among them, is a failure.
enum KeyRingOutcome { KEY_RING_DONE, KEY_RING_NO_ENTRY, KEY_RING_FAILED };

/// Called with the context that the job was started with, from the event loop or from within the start. A read that
/// is done gives its secret, which lasts for the call; every other end gives no text.
using KeyRingEnded = void (*)(void* context, KeyRingOutcome outcome, const char* text, std::size_t size);

/// Each starts a job and returns it. The key ring is never bypassed: without one, nothing is kept anywhere else.
using KeyRingRead = void* (*)(const char* service, const char* name, KeyRingEnded ended, void* context);
using KeyRingWrite = void* (*)(const char* service, const char* name, const char* secret, std::size_t size,
                               KeyRingEnded ended, void* context);
using KeyRingRemove = void* (*)(const char* service, const char* name, KeyRingEnded ended, void* context);
using KeyRingClose = void (*)(void* job);
}

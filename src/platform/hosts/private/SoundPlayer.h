#pragma once

#include "platform/Namespace.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

/// Fetches sounds through our own HTTP client and plays them from memory.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();

    void load(const std::string& url);

    /// Silent while the sound has not arrived.
    void play(const std::string& url);

private:
    struct Clip;

    std::map<std::string, std::unique_ptr<Clip>> _clips;
};

}  // namespace platform

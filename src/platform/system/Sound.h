#pragma once

#include "platform/Namespace.h"

#include <string>
#include <string_view>

namespace platform {

/// A sound at an address. One that cannot be loaded or played stays silent.
class Sound {
public:
    /// Starts loading it.
    explicit Sound(std::string_view url);

    void play() const;

private:
    std::string _url;
};

}  // namespace platform

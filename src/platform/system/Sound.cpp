/*
 * Leaves loading and playing to the current host, which gets the same address for both.
 */
#include "platform/system/Sound.h"

#include "platform/hosts/Host.h"

namespace platform {

Sound::Sound(std::string_view url) : _url(url)
{
    Host::current().loadSound(_url);
}

void Sound::play() const
{
    Host::current().playSound(_url);
}

}  // namespace platform

#pragma once

#include "platform/Namespace.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whether the text is a host name or an IP address with an optional port, and nothing else.
bool isHost(std::string_view text);

/// Whether a text that passes `isHost` names a port.
bool hasPort(std::string_view host);

/// The host of an absolute http or https address, with its port when it names one.
std::optional<std::string> hostOf(std::string_view url);

/// Whether the text is an absolute http or https address.
bool isWebAddress(std::string_view url);

}  // namespace platform

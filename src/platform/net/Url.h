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

/// Whether two hosts that pass `isHost` belong to one registrable domain, ports aside, as the public-suffix list of
/// the system decides. `localhost`, an IP address and a name that is itself a public suffix each are a domain of their
/// own, which only the same name shares.
bool sameRegistrableDomain(std::string_view host, std::string_view other);

}  // namespace platform

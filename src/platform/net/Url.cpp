/*
 * Checks hosts by their spelling alone and compares them by registrable domain. hostOf cuts the
 * part between scheme and path out of an address and passes it to isHost, which splits off a port
 * and checks name and port apart. sameRegistrableDomain expects hosts that have passed that check:
 * it drops port and case, then asks the public-suffix library. Where the library or its list is
 * missing, the names must match whole.
 */
#include "platform/net/Url.h"

#include "base/Number.h"
#include "base/Ref.h"
#include "base/Text.h"

#include "platform/net/private/Libraries.h"

#include <algorithm>
#include <memory>

namespace platform {

namespace {

constexpr std::size_t LONGEST_NAME = 253;
constexpr double HIGHEST_PORT = 65535;

bool consistsOf(std::string_view text, std::string_view allowed)
{
    return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

bool isLabel(const std::string& label)
{
    return consistsOf(toLower(label), "abcdefghijklmnopqrstuvwxyz0123456789-_") && !label.starts_with('-') &&
           !label.ends_with('-') && lengthOf(label) == countOf(label);
}

bool isName(std::string_view name)
{
    if (name.starts_with('[') && name.ends_with(']'))
        return contains(name, ":") && consistsOf(name.substr(1, name.size() - 2), "0123456789abcdefABCDEF:.");
    return name.size() <= LONGEST_NAME && std::ranges::all_of(split(name, "."), isLabel);
}

bool isPort(std::string_view port)
{
    return consistsOf(port, "0123456789") && toNumber(port) >= 1 && toNumber(port) <= HIGHEST_PORT;
}

/// The system's public-suffix list, read once; none when it cannot be read.
struct SuffixList {
    struct Free {
        // Runs only for a non-null context, which exists only if the library was loaded, so
        // library() is not null here.
        void operator()(psl_ctx_t* context) const { SuffixLibrary::library()->free(context); }
    };

    std::unique_ptr<psl_ctx_t, Free> context{SuffixLibrary::library() ? SuffixLibrary::library()->latest(nullptr)
                                                                      : nullptr};
};

std::string nameOf(std::string_view host)
{
    return toLower(hasPort(host) ? host.substr(0, host.rfind(':')) : host);
}

bool isIpAddress(std::string_view name)
{
    return name.starts_with('[') || consistsOf(name, "0123456789.");
}

std::string registrableDomainOf(const std::string& name)
{
    // A suffix lookup would cut an IP address at its dots like a name, and different addresses
    // could then share an ending.
    if (name == "localhost" || isIpAddress(name))
        return name;
    const psl_ctx_t* list = classWide<SuffixList>().context.get();
    const char* domain = list ? SuffixLibrary::library()->registrableDomain(list, name.c_str()) : nullptr;
    return domain ? domain : name;
}

}  // namespace

bool isHost(std::string_view text)
{
    if (!hasPort(text))
        return isName(text);
    const std::size_t colon = text.rfind(':');
    return isName(text.substr(0, colon)) && isPort(text.substr(colon + 1));
}

bool hasPort(std::string_view host)
{
    // Colons inside brackets do not start a port: "[::1]" has none, "[::1]:80" has one.
    return contains(host, ":") && !host.ends_with(']');
}

std::optional<std::string> hostOf(std::string_view url)
{
    constexpr std::string_view AFTER_SCHEME = "://";

    const std::size_t schemeEnd = url.find(AFTER_SCHEME);
    const std::string scheme = toLower(url.substr(0, schemeEnd));
    // Without the first test a bare "http" would pass as a scheme, and schemeEnd + 3 would wrap
    // round to 2.
    if (schemeEnd == std::string_view::npos || (scheme != "http" && scheme != "https"))
        return {};

    const std::string_view rest = url.substr(schemeEnd + AFTER_SCHEME.size());
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // A user name before the host fails here, as "@" is allowed in neither name nor port.
    if (!isHost(host))
        return {};
    return std::string(host);
}

bool isWebAddress(std::string_view url)
{
    // Read as unsigned, the bytes of UTF-8 letters lie above the blank; as negative chars they
    // would count as control characters.
    return hostOf(url) && std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

bool sameRegistrableDomain(std::string_view host, std::string_view other)
{
    return registrableDomainOf(nameOf(host)) == registrableDomainOf(nameOf(other));
}

}  // namespace platform

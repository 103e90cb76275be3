/*
 * One class-wide slot holds the current session, and `end` puts a new object there, so whoever
 * still holds the old one keeps its token and finds it `ended`. Tokens from replies pass through
 * `tokenOf` and `fitsHeader` to `presetToken`, which ties them to a host, and `cookieHeader` gives
 * them out for that host alone.
 */
#include "model/transport/Session.h"

#include "base/ClassWide.h"
#include "base/Json.h"
#include "base/Text.h"

#include <algorithm>
#include <optional>

namespace model {

namespace {

constexpr std::string_view BLANKED = "***";

struct State {
    Ref<Session> current = make<Session>();
};

// Refuses control characters and the semicolon, which would end the cookie's value. As signed
// chars, bytes above 0x7F would count as less than a space.
bool fitsHeader(std::string_view token)
{
    return std::ranges::none_of(token, [](unsigned char byte) { return byte < ' ' || byte == 0x7F || byte == ';'; });
}

/// Nothing when the Set-Cookie value is about another cookie.
std::optional<std::string_view> tokenOf(std::string_view setCookie)
{
    const std::size_t equals = setCookie.find('=');
    if (equals == std::string_view::npos || trimmed(setCookie.substr(0, equals)) != Session::AUTHORISATION_TOKEN_KEY)
        return {};

    // A quoted value runs to the next quote, a plain one to the first semicolon, and one without
    // an end mark to the end of the text: `abc; Path=/` gives `abc`.
    std::string_view value = setCookie.substr(equals + 1);
    const bool quoted = value.starts_with('"');
    value.remove_prefix(quoted ? 1 : 0);
    return value.substr(0, value.find(quoted ? '"' : ';'));
}

}  // namespace

Ref<Session> Session::current()
{
    return resettable<State>().current;
}

void Session::end()
{
    resettable<State>().current = make<Session>();
}

bool Session::ended() const
{
    return current().get() != this;
}

std::string Session::cookieHeader(std::string_view host) const
{
    if (_tokenInForce.empty() || host.empty() || host != _tokenHost)
        return "";
    return std::string(AUTHORISATION_TOKEN_KEY) + "=" + _tokenInForce;
}

void Session::presetToken(std::string_view token, std::string_view host)
{
    if (token.empty() || !fitsHeader(token))
        return;
    _tokenInForce = _authorisationToken = token;
    _tokenHost = host;
}

void Session::readCookies(const std::vector<std::string>& values, std::string_view host)
{
    // When several cookies carry a usable token, the last one wins.
    std::string_view last;
    for (const std::string& value : values) {
        if (const auto token = tokenOf(value); token && fitsHeader(*token))
            last = *token;
    }
    // Only the latest reply's token is cleared. Without a new one, `presetToken` returns early and
    // the token in force stays.
    _authorisationToken.clear();
    presetToken(last, host);
}

void Session::tokenMoved(std::string_view from, std::string_view to)
{
    if (!_tokenInForce.empty() && from == _tokenHost)
        _tokenHost = to;
}

std::string Session::withoutSecrets(std::string_view text) const
{
    std::string clean(text);
    // The JSON form is replaced first, since a plain secret ending in a backslash would match
    // inside it and leave half of the escape behind.
    for (const std::string& secret : {_tokenInForce, _password}) {
        if (!secret.empty())
            clean = replaceAll(replaceAll(clean, escapeJson(secret), BLANKED), secret, BLANKED);
    }
    return clean;
}

}  // namespace model

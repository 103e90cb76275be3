#pragma once

#include "model/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

namespace model {

/// What all requests share from one signing-out to the next. A transfer belongs to the session in which it was asked
/// for, and cannot touch a later one.
///
/// The token goes only to the host whose reply gave it, and on to a host of the same site that that host redirects to:
/// a host chosen on the administrator's page, or another one of the settings after a restart, never hears it.
class Session : public Object {
public:
    static constexpr std::string_view AUTHORISATION_TOKEN_KEY = "KORBALT_REMEMBERS";

    static Ref<Session> current();

    /// Replaces the current session with an empty one.
    static void end();
    bool ended() const;

    /// The token of the latest reply, "" when it carried none.
    const std::string& authorisationToken() const { return _authorisationToken; }

    /// The host that gave the token in force, "" while none is.
    const std::string& tokenHost() const { return _tokenHost; }

    /// The value of the Cookie header of a request to that host; "" until a token is known, and for any other host.
    std::string cookieHeader(std::string_view host) const;

    /// Puts a token that the host gave in force. One that is empty, or that a header cannot carry, changes nothing.
    void presetToken(std::string_view token, std::string_view host);

    /// Takes the token from the Set-Cookie values of a reply of that host.
    void readCookies(const std::vector<std::string>& values, std::string_view host);

    /// The token's host has redirected the session to another host of its site, which the token follows.
    void tokenMoved(std::string_view from, std::string_view to);

    /// Names the password that `withoutSecrets` has to remove.
    void password(std::string_view value) { _password = value; }

    /// The text with the password and the token, plain or as JSON writes them, blanked out.
    std::string withoutSecrets(std::string_view text) const;

    const std::string& lastRequest() const { return _lastRequest; }
    void lastRequest(std::string_view body) { _lastRequest = withoutSecrets(body); }

    const std::string& lastResponse() const { return _lastResponse; }
    void lastResponse(std::string_view text) { _lastResponse = text; }

private:
    std::string _authorisationToken;
    std::string _tokenInForce;
    std::string _tokenHost;
    std::string _password;
    std::string _lastRequest;
    std::string _lastResponse;
};

}  // namespace model

#pragma once

#include "model/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

namespace model {

/// What all requests share from one signing-out to the next. A transfer belongs to the session in which it was asked
/// for, and cannot touch a later one.
class Session : public Object {
public:
    static constexpr std::string_view AUTHORISATION_TOKEN_KEY = "KORBALT_REMEMBERS";

    static Ref<Session> current();

    /// Replaces the current session with an empty one.
    static void end();
    bool ended() const;

    /// The token of the latest reply, "" when it carried none.
    const std::string& authorisationToken() const { return _authorisationToken; }

    /// The value of the Cookie header; "" until a token is known.
    std::string cookieHeader() const;

    /// Puts a token in force. One that is empty, or that a header cannot carry, changes nothing.
    void presetToken(std::string_view token);

    /// Takes the token from a reply's Set-Cookie values.
    void readCookies(const std::vector<std::string>& values);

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
    std::string _password;
    std::string _lastRequest;
    std::string _lastResponse;
};

}  // namespace model

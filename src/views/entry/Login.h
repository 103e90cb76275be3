#pragma once

#include "base/Xml.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

#include <optional>
#include <string>
#include <string_view>

namespace views {

/// The sign-in page, and the stored credentials that fill it at the next start.
class Login {
public:
    Login() = delete;

    // Sent on the screen.
    static constexpr std::string_view LOGIN_ATTEMPT = "loginAttempt";
    static constexpr std::string_view ADMIN = "admin";

    /// The session has ended, and whatever was held for the member is to be forgotten.
    static constexpr std::string_view LOGGED_OUT = "loggedOut";

    static Xml LOGIN();
    static void construct(Sprite* screen);

    /// What the fields hold, without any white space.
    static std::string username();
    static std::string password();

    /// Whether these are the administrator's pair of the settings. While either setting is unset, none is.
    static bool isAdministrator(std::string_view username, std::string_view password);

    /// Empties the password field.
    static void clearFields();

    /// The stored session token and the host that gave it; none once the member has signed out.
    static std::optional<std::string> cookie();
    static std::optional<std::string> cookieHost();

    /// Stores the token and its host together with what the fields hold, and that the member stays signed in.
    static void saveCookie(std::string_view token, std::string_view host);

    /// Forgets all that was kept for the member signed in last, as a sign-out does, but leaves the fields as typed: the
    /// stored password and token, the session in the transport and in the shell, and through `LOGGED_OUT` the rest.
    /// The user name stays for the next start.
    static void forgetMember();

    /// Empties both fields, forgets the member and returns to this page.
    static void logout();
};

}  // namespace views

#pragma once

#include "base/Xml.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

#include <string>
#include <string_view>

namespace views {

/// The administrator's page, which changes the host for the rest of the run and signs in as another member.
class Admin {
public:
    Admin() = delete;

    /// Sent on the screen.
    static constexpr std::string_view ADMIN_LOGIN_AS_SOMEONE = "adminLoginAsSomeone";

    static Xml ADMIN_SETTINGS();
    static void construct(Sprite* screen);

    /// Shows the service's host.
    static void showInfo();

    /// The member to sign in as, as typed.
    static std::string username();
};

}  // namespace views

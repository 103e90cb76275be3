#pragma once

#include "controller/shared/Flow.h"

#include <optional>
#include <string>

namespace model {
class LoginRequest;
}

namespace controller {

class LeaguesFlow;

/// Signing in and out, and the reference maps that follow a sign-in.
class SessionFlow : public Flow {
public:
    void construct(Context* context, LeaguesFlow* leagues);

    /// Signs in at once when the stored credentials have filled the page.
    void resume();

    void loginAttempt();

    /// Signs in with the administrator's test account.
    void admin();
    void adminLogInAsSomeone();
    void loggedOut();

private:
    void showLoggingIn() const;
    void doLogin(std::string_view username, std::string_view password, bool administrator);
    bool refused(const JSONRequest& request) const;
    bool checkVersion(const JSONRequest& request) const;
    void loginRequestUpdate();
    void startSession();
    void requestEverything();
    void scoringCategoryRequestUpdate();
    void multipleRequestsComplete();
    void adminLoginUpdate(const Event& event);
    bool singleLeagueOnly() const;

    /// Whose sign-in was sent last, until the sign-out. The phone may be handed on by the back key instead.
    std::optional<std::string> _member;

    Weak<LeaguesFlow> _leagues;
    Ref<LoginRequest> _loginRequest;
    Ref<Requests> _multipleRequests;
    bool _asAdministrator = false;
};

}  // namespace controller

/*
 * Reuses the login request without credentials: the token is handed to the session before the base
 * is constructed, and `credentails` gives an empty text.
 */
#include "model/league/CookieRequest.h"

#include "model/transport/Session.h"

namespace model {

void CookieRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view token, std::string_view host)
{
    Session::current()->presetToken(token, host);
    LoginRequest::construct(serverRequestQueue, "", "");
}

std::string CookieRequest::method() const
{
    return "getLeagues";
}

std::string CookieRequest::credentails(std::string_view, std::string_view) const
{
    return "";
}

}  // namespace model

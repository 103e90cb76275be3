#pragma once

#include "model/league/LoginRequest.h"

namespace model {

/// Asks for the league list with a stored token in place of credentials.
class CookieRequest : public LoginRequest {
public:
    /// The token, which goes only to the host that gave it, serves every later request too. An empty one leaves the
    /// token in force.
    void construct(ServerRequestQueue* serverRequestQueue, std::string_view token, std::string_view host);

    std::string method() const override;

protected:
    std::string credentails(std::string_view username, std::string_view password) const override;
};

}  // namespace model

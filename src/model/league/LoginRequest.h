#pragma once

#include "model/league/StandingsRequest.h"

namespace model {

/// Signs in, and reads the member's leagues from the reply.
class LoginRequest : public StandingsRequest {
public:
    void construct(ServerRequestQueue* serverRequestQueue, std::string_view username, std::string_view password);

    std::string method() const override;

    /// Grouped list data: the leagues by sport and game type, then the link rows. A league row's `label` and `subtitle`
    /// are `literalLabel`s, to be joined to markup with `Markup::markupOrText`.
    Value leagues() const;

    Value leagueToSportIdMap() const;
    std::string firstLeagueId() const;
    std::string noLeaguesMessage() const;

    /// A rich text, or "".
    std::string welcomeMessage() const;

protected:
    virtual std::string credentails(std::string_view username, std::string_view password) const;
    std::string theParameters() const override;
    void onStart() override;

    void links(const Value& listData) const;

private:
    void guardPassword() const;

    std::string _username;
    std::string _password;
};

}  // namespace model

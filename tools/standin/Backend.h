#pragma once

#include "standin/Json.h"
#include "standin/league/League.h"

#include <list>

namespace standin {

/// Who is sending, and to which league. Signing in changes the user.
struct Session {
    std::string user;
    std::string leagueId;
    bool signedIn = false;  ///< A message of this request signed in, so a new token is due.
};

/// The service behind the wire: the accounts, the leagues and the table of methods.
class Backend {
public:
    Backend();

    /// Carries out a message and gives the data of its response, or throws a Refusal.
    Json carryOut(Session& session, const std::string& method, const Json& data, const std::string& origin);
    /// The members of the reply that stand before its responses.
    Json envelope(const Session& session);

private:
    Json leagueList(const std::string& user) const;
    Json leagueHistory(const std::string& user) const;
    League* leagueOf(const Session& session);

    std::list<League> _leagues;
};

}  // namespace standin

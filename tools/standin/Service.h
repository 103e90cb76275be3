#pragma once

#include "standin/Http.h"
#include "standin/Json.h"

#include <array>
#include <functional>
#include <memory>
#include <string_view>

namespace standin {

/// The accounts of fixtures/accounts.json, one for each way that signing in can go.
namespace account {
constexpr auto DEMO = "demo";          ///< Two leagues.
constexpr auto RIVAL = "rival";        ///< Another team in the same two leagues.
constexpr auto STAFF = "staff";        ///< As DEMO, with a staff role.
constexpr auto WELCOME = "welcome";    ///< As DEMO, with a welcome message.
constexpr auto SINGLE = "single";      ///< The baseball league only.
constexpr auto NEWCOMER = "newcomer";  ///< No league.
constexpr auto LOCKED = "locked";      ///< Refused, even with the right password.

std::string passwordOf(const std::string& user);
}  // namespace account

/// Divisions, matchups, claims that take effect at once, draft picks by year.
constexpr auto BASEBALL_LEAGUE = "harbour";
/// One table, no matchups, bidding, salaries, a flat table of draft picks, a roster error.
constexpr auto FOOTBALL_LEAGUE = "ironwood";

/// The methods that the service names as the actions on a pending trade: accepting, rejecting, withdrawing.
constexpr std::array<std::string_view, 3> TRADE_ACTIONS{"acceptTrade", "rejectTrade", "cancelTrade"};

/// One message of a request; a batch has several.
struct Message {
    std::string method;
    std::string msgId;
    Json data;
    std::string query;  ///< Without the "?".
    Headers headers;
};

/// A request's messages and what the service sent back, in the order the requests arrived.
struct Exchange {
    std::vector<Message> messages;
    HttpResponse response;
    bool carriedOut = true;  ///< False when `replace` sent another reply in place of carrying the messages out.
};

enum class Times { Once, Always };

/// Names of loopback under which the service answers too, each in its certificate: a site, a subdomain of it, and
/// another site.
namespace loopback {
constexpr auto SITE = "korbalt.localhost";
constexpr auto SUBDOMAIN = "api.korbalt.localhost";
constexpr auto OTHER_SITE = "elsewhere.localhost";
}  // namespace loopback

/// A stand-in for the Korbalt service on a loopback port. All operations may be called from any thread.
///
/// The overrides wait for a message of their method, or of any when the method is empty. Those of one kind take
/// turns in the order given. The functions handed in run on a server thread and must not call the service.
class Service {
public:
    using Edit = std::function<void(Json&)>;
    using Rewrite = std::function<void(std::string&)>;

    /// On a free port, or on the one given (`TlsServer`).
    explicit Service(int port = 0);
    ~Service();

    /// "localhost:PORT", or another name of `loopback` with the port.
    std::string host() const;
    std::string host(const std::string& name) const;
    std::string caFile() const;

    /// The messages received so far, all or those of one method.
    std::vector<Message> messages(const std::string& method = "") const;
    /// The requests that held messages, each with the reply it was given (as it was meant, also when its delivery cuts
    /// or holds it), oldest first.
    std::vector<Exchange> exchanges() const;
    /// Those from the one at that index on.
    std::vector<Exchange> exchanges(size_t from) const;
    /// The HTTP requests received so far, those for pictures too.
    std::vector<HttpRequest> requests() const;
    /// Forgets the messages and requests received so far, for a test that measures its own memory.
    void forgetTraffic();

    /// Acts as a member, past the wire, the record and the overrides. Gives the response's data; a refusal is thrown
    /// as a std::runtime_error.
    Json call(const std::string& user, const std::string& leagueId, const std::string& method,
              const Json& data = Json::object());
    /// What the server does with a request.
    HttpResponse answer(const HttpRequest& request);

    /// Changes the data of the method's response; also the way to a reply that does not echo what the member chose.
    void edit(const std::string& method, Edit change, Times times = Times::Once);
    /// Answers the message with an error text, and does not carry it out.
    void refuse(const std::string& method, const std::string& text, Times times = Times::Once);
    /// Carries the message out and leaves its part out of the reply, while the other members of its batch get theirs.
    void leaveOut(const std::string& method, Times times = Times::Once);

    // These act on the whole reply to a request that holds the method.

    void editEnvelope(const std::string& method, Edit change, Times times = Times::Once);
    void reportOldVersion(const std::string& method, const std::string& text, bool disabled, Times times = Times::Once);
    /// Sends this instead (an error page, a redirect, an empty body), and carries nothing out.
    void replace(const std::string& method, HttpResponse response, Times times = Times::Once);
    /// Carries the request out, then closes the connection without a reply.
    void cut(const std::string& method, Times times = Times::Once);
    /// Carries the request out, then answers with status 200 and an empty body, as a gateway may.
    void answerEmpty(const std::string& method, Times times = Times::Once);
    /// Carries the request out, then sends this in place of the reply: a body that is no reply, a page of a gateway,
    /// or one that a delivery cuts half way.
    void answerInstead(const std::string& method, HttpResponse response, Times times = Times::Once);
    /// Carries the request out, and keeps the reply until `release`.
    void hold(const std::string& method, Times times = Times::Once);
    /// Carries the request out, keeps the reply until `release`, then closes the connection without it: a reply too
    /// slow for the gateway in between.
    void holdThenCut(const std::string& method, Times times = Times::Once);
    /// Carries the request out, then answers with status 200 and a body that is not JSON (a proxy's page).
    void answerNotJson(const std::string& method, Times times = Times::Once);
    /// Changes the text of the reply as it goes on the wire, for what no JSON value can hold: half a character, say.
    void rewrite(const std::string& method, Rewrite change, Times times = Times::Once);
    /// Carries the request out, then sends the reply with a pause before each byte of its body, as a line that
    /// trickles.
    void trickle(const std::string& method, std::chrono::milliseconds pace, Times times = Times::Once);
    /// Lets the held replies go, and returns once they are on their way.
    void release();
    /// How many replies `hold` and `holdThenCut` keep now.
    int holding() const;
    void clearOverrides();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace standin

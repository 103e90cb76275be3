#pragma once

#include "base/Value.h"
#include "model/transport/ServerRequest.h"

#include <string>
#include <string_view>

namespace model {

/// One message to the service in its JSON envelope, and the checked reply. A request is reusable: aim it anew and queue
/// it again.
///
/// Parameter text is the members of the message's `data` object without the braces, as `JsonMembers` writes them.
class JSONRequest : public ServerRequest {
public:
    static inline std::string_view VERSION = "1.4.52";

    /// The error text of a reply that cannot be read and gives no reason.
    static constexpr std::string_view PARSE_ERROR = "parse error";

    static constexpr std::string_view DEFAULT_ID = "ID";

    /// The fixed stamp that maps and rosters are asked for with.
    static constexpr std::string_view LAST_MODIFIED = "2012-10-29 01:42:51";

    void construct(ServerRequestQueue* serverRequestQueue, std::string_view method = "",
                   std::string_view parameters = "", std::string_view queryString = "");

    /// Aims the request anew. It does not queue it.
    void newRequest(std::string_view method, std::string_view parameters, std::string_view leagueId,
                    std::string_view id = DEFAULT_ID);

    using ServerRequest::dataString;
    void dataString(std::string_view value) override;

    /// Drops the reply and all that was gathered from replies, as when the member leaves a league. A reply that is
    /// still on its way is ignored.
    virtual void forgetReply();

    virtual std::string method() const { return _method; }
    const std::string& parameters() const { return _parameters; }

    /// The latest reply passed the checks.
    bool isOk() const { return _ok; }

    /// The latest reply has a first response, and that has no `errors`.
    bool valid() const;

    /// The reply's own error text, or else that of its first response; "" when there is none.
    std::string errorMessage() const;

    /// The whole reply; none before one has arrived.
    Value jsonData() const { return _jsonResponse; }

    /// The first response's payload; an empty record when there is none.
    Value response0Data() const;
    std::string msgId() const;

    /// The service refuses this version of the client.
    bool disabled() const;
    std::string oldVersionMsg() const;

    virtual bool isAdmin() const;

protected:
    /// The envelope round finished message objects, and one such object.
    static std::string envelope(std::string_view messages);
    static std::string messageObject(std::string_view method, std::string_view id, std::string_view parameters);

    static bool hasStaffRole(const Value& roles);
    static std::string errorTextOf(const Value& reply);

    /// Whether a parameter text has a member of that name.
    static bool extractParameter(std::string_view parameters, std::string_view key);

    virtual std::string requestString(std::string_view id) const;

    /// Replaces the parameter text and composes the body again; the second form also names the league.
    void aim(std::string_view parameters);
    void aim(std::string_view parameters, std::string_view leagueId);

    /// Replies to all that was sent so far will be neither stored nor announced.
    void disownEarlierSends() { ++_generation; }

    /// The reply check. A reply that fails it leaves the reason in `_error`.
    bool jsonOk(const Value& result, bool statusOk = true);

    /// A member of `response0Data`.
    Value data(std::string_view member) const;

    void updateData(std::string_view value) override;
    void onStart() override;
    void onComplete(const HttpResponse& response) override;
    bool quotable() const override;

    /// Tells the listeners of a reply that passed the checks.
    virtual void announce();

    std::string _method;
    std::string _parameters;
    Value _jsonResponse;
    bool _ok = false;

private:
    friend class Requests;

    bool take(std::string_view reply, bool statusOk);

    bool _statusOk = true;
    int _generation = 0;
    int _sentGeneration = 0;
};

}  // namespace model

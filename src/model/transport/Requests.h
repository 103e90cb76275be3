#pragma once

#include "model/transport/JSONRequest.h"

#include <string>
#include <string_view>
#include <vector>

namespace model {

/// A batch: the messages of its members, as they stand when it is composed, in one transfer. Each member gets its part
/// of the reply as if it had been sent alone, and one whose part is missing fails; then the batch itself sends
/// `DATA_UPDATED`.
class Requests : public JSONRequest {
public:
    using Members = std::vector<Ref<JSONRequest>>;

    /// The queue is that of the first member. A batch without members has none until `newRequests`.
    void construct(const Members& requests = {}, std::string_view leagueId = "");

    /// Composes the batch anew. It does not queue it.
    void newRequests(ServerRequestQueue* serverRequestQueue, const Members& requests, std::string_view leagueId = "");

    bool changesService() const override { return _changesService; }

    /// Judged by the first list of roles anywhere in the reply.
    bool isAdmin() const override;

protected:
    std::string requestString(std::string_view id) const override;
    void onStart() override;
    void onComplete(const HttpResponse& response) override;

private:
    struct Member {
        Ref<JSONRequest> request;
        int generation = 0;
    };

    bool requestsJsonOk(const Value& reply, bool statusOk);
    Value extractRoles() const;
    void handOut(const Value& response);
    void failMembersWithoutPart();

    std::vector<Member> _requests;
    std::vector<Member> _awaitingParts;
    bool _changesService = false;
};

}  // namespace model

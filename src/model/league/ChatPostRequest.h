#pragma once

#include "model/transport/JSONRequest.h"

namespace model {

/// Posts a line to the league's chat.
class ChatPostRequest : public JSONRequest {
public:
    void construct(ServerRequestQueue* serverRequestQueue);

    bool changesService() const override { return true; }

    /// The message is the body of a JSON string, escaped already; the recipients are a JSON list of user ids, or "" for
    /// everyone.
    void sendMessage(std::string_view message, std::string_view recipients, std::string_view leagueId);
};

}  // namespace model

/*
 * Builds the JSON body of a chat line from pieces that are JSON already: the escaped message only
 * gains its quotes, and the recipients are left out when there are none.
 */
#include "model/league/ChatPostRequest.h"

#include "base/Json.h"
#include "model/transport/Changes.h"

namespace model {

void ChatPostRequest::construct(ServerRequestQueue* serverRequestQueue)
{
    JSONRequest::construct(serverRequestQueue, changes::CHAT_POST);
}

void ChatPostRequest::sendMessage(std::string_view message, std::string_view recipients, std::string_view leagueId)
{
    JsonMembers members;
    members.addJson("text", '"' + std::string(message) + '"');
    if (!recipients.empty())
        members.addJson("privateMsgUserIds", recipients);
    aim(members.str(), leagueId);
}

}  // namespace model

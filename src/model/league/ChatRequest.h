#pragma once

#include "model/transport/PollingRequest.h"

#include <string>
#include <vector>

namespace model {

/// The league's chat: a log that grows with every reply, and the members who can be written to.
class ChatRequest : public PollingRequest {
public:
    void construct(ServerRequestQueue* serverRequestQueue, std::string_view leagueId = "");

    /// Aims at the whole chat and starts the polling. Replies to earlier sends are ignored, and the log that was
    /// shown stays until the whole chat has arrived in its place.
    void newChat(std::string_view leagueId);

    /// Aims at what follows the last message received, or at the whole chat again while that has not yet arrived.
    void nextChat();

    void forgetReply() override;

    bool hasNewMessages() const;

    /// The stamp of the last message received; none before one has been.
    const Value& lastTimestamp() const { return _room.lastTimestamp; }

    /// The texts of the member's own messages in the latest reply that are younger than the stamp.
    std::vector<std::string> ownMessagesSince(const Value& timestamp) const;

    /// The log as a rich text.
    std::string messageText() const;

    /// Two groups: the row "ALL", then a row {`label`, `id`, `$colour`} for each other member.
    Value chatToData() const;

protected:
    static constexpr int INTERVAL = 3;

    void updateData(std::string_view value) override;

private:
    /// What the replies have told so far.
    struct Room {
        std::string messages;
        Value lastTimestamp;
        Value userOnlineStatusMap;
        Value typeColorMap;
        Value userIdTeamNameMap;
        Value chatFromName;
        Value administratorText = "Korbalt Administrator";
    };

    void readRoom();
    std::string paragraph(const Value& message) const;
    std::string userName(std::string_view userId) const;

    Room _room;

    /// Asked for since `newChat`; the first sound reply replaces the log.
    bool _wholeChatWanted = false;
};

}  // namespace model

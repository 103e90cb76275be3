/*
 * Polls the league's chat and gathers what the replies tell in `_room`, with the log as one string
 * of markup paragraphs. `newChat` asks for everything, and the first valid reply after it replaces
 * the log; later polls carry the last timestamp and add to it. `updateData` reads names and
 * colours before the messages, because `paragraph` looks them up, and then aims the next poll.
 */
#include "model/league/ChatRequest.h"

#include "base/Json.h"
#include "base/Markup.h"
#include "base/Number.h"
#include "base/Text.h"
#include "model/Replies.h"
#include "model/RichText.h"

#include <array>
#include <utility>

namespace model {

namespace {

/// By online status, from 1.
constexpr std::array<Rgb, 4> USERID_COLOURS = {0xFFCCFF, 0xFFFFCC, 0xBBBBBB, 0xCCFFFF};

}  // namespace

void ChatRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view leagueId)
{
    PollingRequest::construct(serverRequestQueue, INTERVAL, "getLeagueChatMsgs", "", leagueQuery(leagueId));
}

void ChatRequest::newChat(std::string_view leagueId)
{
    // A late reply to an older poll would otherwise pass for the whole chat and replace the log
    // with its few messages.
    disownEarlierSends();
    startAfresh();
    _wholeChatWanted = true;
    aim("", leagueId);
    startPolling(this, pollTimer()->repeatCount());
}

void ChatRequest::nextChat()
{
    // An empty query asks for everything. With a timestamp, the reply would hold only the newest
    // messages, and these would then replace the whole log.
    if (_wholeChatWanted)
        return aim("");
    const Value& stamp = _room.lastTimestamp;
    // The stamp goes out as a number even if it came as a text. Before the first message it is
    // sent as none, not as 0.
    aim(JsonMembers().add("lastTimestamp", stamp.text().empty() ? Value() : Value(stamp.number())).str());
}

void ChatRequest::forgetReply()
{
    PollingRequest::forgetReply();
    // A new `Room` also brings back the default administrator name.
    _room = {};
    _wholeChatWanted = false;
}

void ChatRequest::updateData(std::string_view value)
{
    PollingRequest::updateData(value);
    // A reply that is not valid adds nothing to the log, and `_wholeChatWanted` is not used up
    // here.
    if (!valid())
        return;

    if (!data("pi").isNone())
        _interval = wholeNumber(data("pi"));
    readRoom();

    // Every reply since `newChat` answers the whole chat: the earlier ones are disowned.
    if (std::exchange(_wholeChatWanted, false))
        _room.messages.clear();
    for (const Value& message : data("chatMessages")) {
        _room.messages += paragraph(message);
        // Relies on the messages coming oldest first: the last stamp in the list is kept, not the
        // highest. A message without a stamp leaves the one before it in force.
        refresh(_room.lastTimestamp, message["timestamp"]);
    }

    // A poll that is waiting already must not ask for these messages again.
    if (hasNewMessages())
        nextChat();
}

void ChatRequest::readRoom()
{
    // A reply may leave out any of these; what an earlier one told then stays in force for the new
    // messages.
    refresh(_room.userOnlineStatusMap, data("userOnlineStatusMap"));
    refresh(_room.typeColorMap, data("typeColorMap"));
    refresh(_room.userIdTeamNameMap, data("userIdTeamNameMap"));
    refresh(_room.chatFromName, data("chatFromName"));
    refresh(_room.administratorText, data("administratorText"));
}

std::string ChatRequest::paragraph(const Value& message) const
{
    const std::string type = message["type"].text();
    const std::string colour = _room.typeColorMap[type].text();

    Markup markup;
    markup.open("p").open("font", {{"color", colour.empty() ? Colour::text(Colour::BLACK) : colour}});
    markup.text(message["displayDate"].text() + " ");
    markup.bold(type == "admin" ? _room.administratorText.text() : userName(message["fromUserId"].text()));

    std::vector<std::string> recipients;
    for (const Value& userId : message["toUserIds"])
        recipients.push_back(userName(userId.text()));
    if (!recipients.empty())
        markup.text(" (To " + join(recipients, ", ") + ")");

    // Only the message goes in raw, as `messageMarkup` has escaped it already. Names and the date
    // go through `text` and `bold` as plain texts.
    return markup.text(": ").raw(messageMarkup(message["text"].text())).str();
}

std::string ChatRequest::userName(std::string_view userId) const
{
    const std::string name = _room.userIdTeamNameMap[userId].text();
    // An id that the map does not know still gets a visible name.
    return name.empty() ? "?" : name;
}

bool ChatRequest::hasNewMessages() const
{
    const Value messages = data("chatMessages");
    return messages.isList() && !messages.empty();
}

std::vector<std::string> ChatRequest::ownMessagesSince(const Value& timestamp) const
{
    std::vector<std::string> texts;
    for (const Value& message : data("chatMessages")) {
        // Ownership is judged by name, since `_room` holds the member's name and not an id.
        // Administrator messages are ruled out first, whatever user id they carry.
        const bool own =
            message["type"].text() != "admin" && userName(message["fromUserId"].text()) == _room.chatFromName.text();
        // The comparison is strict: for a stamp of 100, a message at 100 is left out and one at
        // 101 is taken.
        if (own && message["timestamp"].number() > timestamp.number())
            texts.push_back(message["text"].text());
    }
    return texts;
}

std::string ChatRequest::messageText() const
{
    return Markup().openFont({Colour::BLACK, 12}).raw(_room.messages).str();
}

Value ChatRequest::chatToData() const
{
    const Value members = Value::list();
    for (const auto& [userId, status] : _room.userOnlineStatusMap.members()) {
        const std::string name = userName(userId);
        if (name == _room.chatFromName.text())
            continue;
        // Status 2 has place 1 and so gets 0xFFFFCC. Status 0 has place -1 and status 5 has place
        // 4, both outside the four colours, so they get white.
        members.append(Value::record({
            {"label", literalLabel(name)},
            {"id", userId},
            {"$colour", elementOr(USERID_COLOURS, placeOf(status), Colour::WHITE)},
        }));
    }

    // This row has no `id`, which tells it from the rows of members.
    const Value everyone = Value::record({{"label", "ALL"}, {"$colour", Colour::WHITE}});
    return Value::list({Value::list().append(everyone), members});
}

}  // namespace model

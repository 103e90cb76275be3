/*
 * Serves the league's forum and chat, both reading them and adding to them. Posts and chat lines
 * live in the league, so what one call adds is seen by the next, and league.tick() supplies their
 * times. The forum is read in pages, while the chat is polled with the timestamp of the last line
 * received. Required texts are checked before anything is stored, so a refused message leaves
 * neither a post nor a line behind.
 */
#include "standin/Fixtures.h"
#include "standin/replies/Call.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int POSTS_PER_PAGE = 8;
constexpr size_t ONLINE_STATUSES = 4;

Json describe(const Post& post)
{
    return {{"id", post.id},
            {"author", post.author->name},
            {"date", formatted(post.made, DATE_AND_TIME)},
            {"content", post.content}};
}

Json describe(const ChatLine& line)
{
    // A line without an author counts as "admin" even if it has recipients, so the author is
    // tested first; this also guards the pointer used for the sender's id.
    Json message{{"type", !line.author              ? "admin"
                          : line.recipients.empty() ? "public"
                                                    : "private"},
                 {"fromUserId", line.author ? line.author->userId : ""},
                 {"displayDate", formatted(line.made, "%-I:%M %p")},
                 {"text", line.text},
                 {"timestamp", millisecondsOf(line.made)}};
    if (!line.recipients.empty())
        message["toUserIds"] = line.recipients;
    return message;
}

// A private line is visible to its author as well as to its recipients, as the author is not
// necessarily among them.
bool mayRead(const Team& reader, const ChatLine& line)
{
    return line.recipients.empty() || line.author == &reader || std::ranges::count(line.recipients, reader.userId) > 0;
}

std::string required(const Call& call, const std::string& key)
{
    if (call.text(key).empty())
        throw Refusal("The " + key + " is missing.");
    return call.text(key);
}

// Each newline or carriage return is replaced by a break tag, and all other characters pass
// through unchanged.
std::string withLineBreaks(const std::string& text)
{
    std::string result;
    for (const char letter : text)
        result += letter == '\n' || letter == '\r' ? "<br/>" : std::string(1, letter);
    return result;
}

}  // namespace

Json forumThread(const Call& call)
{
    const ForumThread& thread = withId(call.league.threads, call.text("threadId"), "thread");
    const Page page(thread.posts.size(), integerOf(call.data, "pageNumber", 1), POSTS_PER_PAGE);

    // The newest come first: after a reply the client shows the first page.
    Json messages = Json::array();
    // Age 0 is the last post stored. With 20 posts, ages 8 to 15 read the indices 11 down to 4.
    for (size_t age = page.begin; age < page.end; ++age) {
        const Post& post = thread.posts.at(thread.posts.size() - 1 - age);
        messages.push_back(describe(post));
        // The quoted post is looked up in the whole thread, because it may lie on another page.
        // Only its own text is included, not a quote within it.
        if (!post.quotedId.empty())
            messages.back()["quoteMsg"] = describe(withId(thread.posts, post.quotedId, "post"));
    }
    return {{"topic", thread.topic}, {"messages", messages}, {"paginatedResultSet", page.resultSet()}};
}

Json postToForum(const Call& call)
{
    League& league = call.league;
    Post post{league.newId("post"), &call.team, withLineBreaks(required(call, "content")), "", league.tick()};
    // Without a thread id the post opens a new thread, which needs a topic; a quote id is not
    // looked at in that case.
    if (call.text("threadId").empty()) {
        league.threads.push_back({league.newId("thread"), required(call, "topic"), {post}});
        return Json::object();
    }

    ForumThread& thread = withId(league.threads, call.text("threadId"), "thread");
    // The lookup confines quotes to posts of the same thread, the one place where forumThread
    // searches for them.
    if (!call.text("quoteMsgId").empty())
        post.quotedId = withId(thread.posts, call.text("quoteMsgId"), "post").id;
    thread.posts.push_back(post);
    return Json::object();
}

Json chatLines(const Call& call)
{
    // A missing or null timestamp becomes 0, which asks for the whole chat.
    const Json last = call.data.value("lastTimestamp", Json());
    const long long since = last.is_null() ? 0 : last.get<long long>();

    Json reply = fixture("replies").at("chat");
    reply["chatMessages"] = Json::array();
    for (const auto& line : call.league.chat) {
        // The comparison is strict, so the line the client already has is not sent again: after
        // 1000, a line at 1000 is skipped and one at 2000 is sent. Lines sharing one millisecond
        // could not be told apart here.
        if (millisecondsOf(line.made) > since && mayRead(call.team, line))
            reply["chatMessages"].push_back(describe(line));
    }
    for (const auto& team : call.league.teams) {
        reply["userIdTeamNameMap"][team.userId] = team.name;
        reply["userOnlineStatusMap"][team.userId] = 1 + choice(team.id + "online", ONLINE_STATUSES);
    }
    reply["chatFromName"] = call.team.name;
    return reply;
}

Json postToChat(const Call& call)
{
    // Without recipients the list is empty, which makes the line public.
    const auto recipients = call.data.value("privateMsgUserIds", std::vector<std::string>());
    call.league.chat.push_back({&call.team, recipients, required(call, "text"), call.league.tick()});
    return Json::object();
}

}  // namespace standin

#pragma once

#include "base/Xml.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

#include <string>
#include <string_view>

namespace views {

/// The page for all free text: a new thread, a reply, a trade's comment, a problem report and the chat.
class ForumInput {
public:
    ForumInput() = delete;

    // Sent on the screen. The texts are still in the page's fields then.
    static constexpr std::string_view NEW_THREAD = "newThread";
    static constexpr std::string_view REPLY_NO_QUOTE = "replyNoQuote";
    static constexpr std::string_view REPLY_WITH_QUOTE = "replyWithQuote";
    static constexpr std::string_view NO_TITLE_ERROR = "noTitleError";
    static constexpr std::string_view REPORT_BUG = "reportBug";
    static constexpr std::string_view CHAT_ENTER = "chatEnter";

    static Xml FORUM_INPUT();
    static void construct(Sprite* screen);

    // Each slides the page in, prepared for one use.
    static void startNewThread();
    static void replyNoQuote();
    static void replyWithQuote(std::string_view quoteId);
    static void addComment(std::string_view comment);
    static void reportBug();
    static void chat();

    /// Leaves the page for where its use came from.
    static void goBackUp();

    /// The thread that replies go to.
    static std::string threadId();
    static void threadId(std::string_view value);

    // Request parameter text: JSON members without braces.
    static std::string postTopicParameters();
    static std::string replyParameters();

    /// The message, escaped as the body of a JSON string.
    static std::string content();

    /// The same without the line break that Enter added.
    static std::string contentLine();

    /// What the member typed for one use of the page, and for a reply the thread.
    struct Draft {
        std::string action;
        std::string threadId;
        std::string topic;
        std::string text;

        bool operator==(const Draft&) const = default;
    };

    /// The texts on the page now; in the chat without the line break that Enter added.
    static Draft draft();

    /// Puts back a draft whose post the service did not confirm: into the chat at once while it is open, else when the
    /// page next opens for the same use and thread. It goes before what has been typed since. Drafts of other uses and
    /// threads wait meanwhile, each for its own.
    static void restore(Draft draft);
    /// Takes back a draft put back that still waits for its page, whose post has shown up after all.
    static void withdraw(const Draft& draft);
    /// Forgets the drafts that wait for the league's forum and chat, as when the league is left. A problem report is
    /// the member's own, whichever league it was typed in, and waits on.
    static void forgetLeagueDrafts();
    /// Forgets every draft that waits, as when the member signs out.
    static void forgetDrafts();

    // These two are ignored outside the chat, whose replies may come after it was left.

    /// Shows the chat's log, scrolled to its last line.
    static void chatHTML(std::string_view html);

    /// 0 for no limit.
    static void maxChars(int value);

    // The look of the message field.

    /// Tints the message field.
    static void privateMessage(bool value);

    /// The plain text that the message field shows while it is empty.
    static void prompt(std::string_view value);
};

}  // namespace views

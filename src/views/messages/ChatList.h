#pragma once

#include "base/Value.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

#include <string>

namespace views {

/// The choice of who gets the chat's messages, made on the message page. An empty choice means the whole league.
class ChatList {
public:
    ChatList() = delete;

    static void construct(Sprite* screen);
    static void showChatToList();

    /// The group with the row "ALL" and the group of members. Ignored from a change of the choice until `parameters`
    /// is read for the next message.
    static void saveChatToListData(const Value& data);

    /// The chosen ids as a JSON array, or "" for everybody.
    static std::string parameters();

    static std::string toChatPrompt();
    static bool isPrivateMessage();
    static bool isChatList();

    // These close the page, and do nothing while it is closed.

    /// Returns to the choice from before the page opened.
    static void abort();
    static void apply();
    static void goBack();

    /// Ticks the rows as the choice says.
    static void restoreRows();

    /// Empties the choice and takes the members' ticks off.
    static void clearRows();

    /// Forgets the choice and the members when the league is left, so that none of them carries over into another
    /// league's chat. Leaving the chat itself keeps the members.
    static void forget();
};

}  // namespace views

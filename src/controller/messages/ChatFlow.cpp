/*
 * Drives one reusable chat request through its events: opening the chat or activating the app
 * starts a new chat, a poll event asks for what comes next, and a reply with new messages updates
 * the input page and the list. Sending a line puts a separate post in a batch with a fresh chat
 * read, and the watcher uses that read to judge whether the typed text must go back.
 */
#include "controller/messages/ChatFlow.h"

#include "controller/messages/UnconfirmedPosts.h"
#include "model/league/ChatPostRequest.h"
#include "model/league/ChatRequest.h"
#include "views/messages/ChatList.h"
#include "views/messages/ForumInput.h"

#include <algorithm>

namespace controller {

void ChatFlow::construct(Context* context)
{
    Flow::construct(context);
    // A line of unknown fate goes back only after a chat reply has failed to show it; any other
    // failure puts it back at once.
    _unconfirmed = make<UnconfirmedPosts>(context->queue, UnconfirmedPosts::Return::AFTER_A_RELOAD);
    _chatRequest = make<ChatRequest>(context->queue);
    _chatRequest->addEventListener(ServerRequest::DATA_UPDATED, this, &ChatFlow::chatReceived);
    _chatRequest->addEventListener(ChatRequest::POLL, this, &ChatFlow::chatPoll);
    _chatRequest->addEventListener(ChatRequest::APP_ACTIVATED, this, &ChatFlow::chatMode);
}

void ChatFlow::forgetLeague()
{
    _chatRequest->forgetReply();
    _unconfirmed->forget();
    ForumInput::forgetLeagueDrafts();
    ChatList::forget();
}

// Unlike forgetLeague, this leaves the reply held by the chat request alone.
void ChatFlow::forgetMember()
{
    _unconfirmed->forget();
    ForumInput::forgetLeagueDrafts();
    ChatList::forget();
}

void ChatFlow::chatMode()
{
    _chatRequest->newChat(_context->league.id);
    _context->append(_chatRequest);
}

void ChatFlow::chatPoll()
{
    _chatRequest->nextChat();
    _context->append(_chatRequest);
}

void ChatFlow::chatEnter()
{
    // Each line has a request of its own, which tells whether the service confirmed it.
    const auto post = make<ChatPostRequest>(_context->queue);
    post->sendMessage(ForumInput::contentLine(), ChatList::parameters(), _context->league.id);
    const ForumInput::Draft draft = ForumInput::draft();
    // The timestamp is copied here, before newChat restarts the request, so that a repeated "ok"
    // is looked for among the member's lines since then and not matched by an earlier "ok".
    const auto shown = [chat = Weak<ChatRequest>(_chatRequest), text = draft.text,
                        since = _chatRequest->lastTimestamp()] {
        const auto request = chat.lock();
        return request && std::ranges::any_of(request->ownMessagesSince(since), [&](const std::string& line) {
                   return UnconfirmedPosts::sameWords(line, text);
               });
    };
    _chatRequest->newChat(_context->league.id);
    const auto batch = _context->batch({post, _chatRequest});
    // Watching comes before sending, so the listeners are in place when the reply arrives.
    _unconfirmed->watch(batch, post, draft, _chatRequest, shown);
    _context->send(batch);
}

bool ChatFlow::pollFailedAgain() const
{
    return _chatRequest->failedAgain();
}

void ChatFlow::chatReceived()
{
    if (!_chatRequest->hasNewMessages())
        return;

    ForumInput::chatHTML(_chatRequest->messageText());
    // A reply that names no limit leaves the current one in force.
    if (const Value limit = _chatRequest->response0Data()["maxMessageLength"]; !limit.isNone())
        ForumInput::maxChars(limit.integer());
    ChatList::saveChatToListData(_chatRequest->chatToData());
}

}  // namespace controller

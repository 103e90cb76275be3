#include "controller/messages/ChatFlow.h"

#include "model/league/ChatPostRequest.h"
#include "model/league/ChatRequest.h"
#include "views/messages/ChatList.h"
#include "views/messages/ForumInput.h"

namespace controller {

void ChatFlow::construct(Context* context)
{
    Flow::construct(context);
    _chatPostRequest = make<ChatPostRequest>(context->queue);
    _chatRequest = make<ChatRequest>(context->queue);
    _chatRequest->addEventListener(ServerRequest::DATA_UPDATED, this, &ChatFlow::chatReceived);
    _chatRequest->addEventListener(ChatRequest::POLL, this, &ChatFlow::chatPoll);
    _chatRequest->addEventListener(ChatRequest::APP_ACTIVATED, this, &ChatFlow::chatMode);
}

void ChatFlow::forgetLeague()
{
    _chatRequest->forgetReply();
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
    _chatPostRequest->sendMessage(ForumInput::contentLine(), ChatList::parameters(), _context->league.id);
    _chatRequest->newChat(_context->league.id);
    _context->send(_context->batch({_chatPostRequest, _chatRequest}));
}

void ChatFlow::chatReceived()
{
    if (!_chatRequest->hasNewMessages())
        return;

    ForumInput::chatHTML(_chatRequest->messageText());
    if (const Value limit = _chatRequest->response0Data()["maxMessageLength"]; !limit.isNone())
        ForumInput::maxChars(limit.integer());
    ChatList::saveChatToListData(_chatRequest->chatToData());
}

}  // namespace controller

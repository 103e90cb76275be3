#pragma once

#include "controller/shared/Flow.h"

namespace model {
class ChatRequest;
}  // namespace model

namespace controller {

class UnconfirmedPosts;

/// The league's chat, which polls for as long as it is open.
class ChatFlow : public Flow {
public:
    void construct(Context* context);

    /// Starts the chat afresh.
    void chatMode();
    void chatEnter();

    /// The failure that the queue reports is one more of a run of failed polls, which the member has been told of.
    bool pollFailedAgain() const;

    void forgetMember() override;

protected:
    void forgetLeague() override;

private:
    void chatPoll();
    void chatReceived();

    Ref<ChatRequest> _chatRequest;
    Ref<UnconfirmedPosts> _unconfirmed;
};

}  // namespace controller

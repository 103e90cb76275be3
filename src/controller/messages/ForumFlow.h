#pragma once

#include "controller/shared/Flow.h"

namespace model {
class ForumRequest;
}

namespace controller {

class LeagueHomeFlow;
class UnconfirmedPosts;

/// The league's forum: reading a thread page by page, replying to it, and starting a new one.
class ForumFlow : public Flow {
public:
    void construct(Context* context, LeagueHomeFlow* home);

    void loadForum(std::string_view threadId);
    void threadPageUp() { turnPage(-1); }
    void threadPageDown() { turnPage(+1); }
    void replyToThread();
    void postNewThread();
    void noTitleError() { _context->messages->popUpMessage("Title or message missing"); }

protected:
    void forgetLeague() override;

private:
    void turnPage(int step);
    void post(std::string_view parameters, JSONRequest* reload);
    void forumLoaded();

    Weak<LeagueHomeFlow> _home;
    Ref<ForumRequest> _forumRequest;
    Ref<UnconfirmedPosts> _unconfirmed;
};

}  // namespace controller

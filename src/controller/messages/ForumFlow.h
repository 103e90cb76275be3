#pragma once

#include "controller/messages/UnconfirmedPosts.h"
#include "controller/shared/Flow.h"

namespace model {
class ForumRequest;
}

namespace controller {

class LeagueHomeFlow;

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

    void forgetMember() override;

protected:
    void forgetLeague() override;

private:
    /// Where a page of the thread was asked for: the league home opens a thread, the thread on show turns its pages and
    /// is read again after a reply.
    enum class Asker { LEAGUE_HOME, THREAD };

    void turnPage(int step);
    /// The post in one batch with the read that shows it, watched and ready to send.
    Ref<Requests> post(std::string_view parameters, JSONRequest* reload, const ForumInput::Draft& draft,
                       const UnconfirmedPosts::Shown& shown);
    void replyFailed();
    bool askerShowing() const;
    void forumLoaded();

    Weak<LeagueHomeFlow> _home;
    Ref<ForumRequest> _forumRequest;
    Ref<UnconfirmedPosts> _unconfirmed;
    /// The last reply to a thread, with the thread's read, while it may be on its way.
    Weak<JSONRequest> _replySent;
    Asker _asker = Asker::LEAGUE_HOME;
    /// The member's moves when it was asked for.
    int _askedAt = 0;
};

}  // namespace controller

#include "controller/messages/ForumFlow.h"

#include "controller/league/LeagueHomeFlow.h"
#include "controller/messages/UnconfirmedPosts.h"
#include "model/league/ForumRequest.h"
#include "views/messages/ForumInput.h"
#include "views/messages/Thread.h"
#include "zorcomponents/engine/UI.h"

namespace controller {

void ForumFlow::construct(Context* context, LeagueHomeFlow* home)
{
    Flow::construct(context);
    _home = home;
    _forumRequest = make<ForumRequest>(context->queue);
    _forumRequest->addEventListener(ServerRequest::DATA_UPDATED, this, &ForumFlow::forumLoaded);
    _unconfirmed = make<UnconfirmedPosts>(context->queue);
}

void ForumFlow::forgetLeague()
{
    _forumRequest->forgetReply();
    _unconfirmed->forget();
    ForumInput::forgetLeagueDrafts();
}

void ForumFlow::loadForum(std::string_view threadId)
{
    if (threadId.empty())
        return;

    _forumRequest->newThread(threadId, _context->league.id);
    ForumInput::threadId(threadId);
    _context->sendAndWait(_forumRequest);
}

void ForumFlow::turnPage(int step)
{
    _forumRequest->goToPage(Thread::pageNumber() + step);
    _context->sendAndWait(_forumRequest);
}

void ForumFlow::forumLoaded()
{
    UI::hideActivityIndicator();
    if (Grids::wanted() != Grids::Content::LEAGUE_HOME)
        return;

    const Value data = _forumRequest->response0Data();
    Thread::setThreadData(data["topic"].text(), _forumRequest->threadList(), data["paginatedResultSet"]);
}

void ForumFlow::replyToThread()
{
    _forumRequest->reloadThread();
    post(ForumInput::replyParameters(), _forumRequest);
}

void ForumFlow::postNewThread()
{
    post(ForumInput::postTopicParameters(), _home->readyRequest());
}

void ForumFlow::post(std::string_view parameters, JSONRequest* reload)
{
    const auto post = _context->change("postLeagueForumMsg", parameters);
    const auto batch = _context->batch({post, Ref(reload)});
    _unconfirmed->watch(batch, post, ForumInput::draft());
    _context->sendAndWait(batch);
}

}  // namespace controller

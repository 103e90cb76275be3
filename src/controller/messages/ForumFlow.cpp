#include "controller/messages/ForumFlow.h"

#include "controller/league/LeagueHomeFlow.h"
#include "controller/messages/UnconfirmedPosts.h"
#include "model/league/ForumRequest.h"
#include "model/transport/Changes.h"
#include "views/messages/ForumInput.h"
#include "views/messages/Thread.h"
#include "views/shell/Pages.h"

#include <algorithm>

namespace controller {

namespace {

constexpr std::string_view POSTED = "Your post is on the forum.";

std::vector<std::string> idsOf(const Value& items)
{
    std::vector<std::string> ids;
    for (const Value& item : items)
        ids.push_back(item["id"].text());
    return ids;
}

/// Whether one of the items is new and reads as the text.
bool listsNew(const Value& items, std::string_view member, const std::vector<std::string>& known, std::string_view text)
{
    return std::ranges::any_of(items, [&](const Value& item) {
        return std::ranges::count(known, item["id"].text()) == 0 &&
               UnconfirmedPosts::sameWords(item[member].text(), text);
    });
}

}  // namespace

void ForumFlow::construct(Context* context, LeagueHomeFlow* home)
{
    Flow::construct(context);
    _home = home;
    _forumRequest = make<ForumRequest>(context->queue);
    _forumRequest->addEventListener(ServerRequest::DATA_UPDATED, this, &ForumFlow::forumLoaded);
    _unconfirmed = make<UnconfirmedPosts>(context->queue, UnconfirmedPosts::Return::AT_ONCE);
    context->queue->addEventListener(ServerRequest::REQUEST_ERROR, this, &ForumFlow::replyFailed);
}

void ForumFlow::forgetLeague()
{
    _forumRequest->forgetReply();
    _unconfirmed->forget();
    ForumInput::forgetLeagueDrafts();
}

void ForumFlow::forgetMember()
{
    _unconfirmed->forget();
    ForumInput::forgetLeagueDrafts();
}

void ForumFlow::loadForum(std::string_view threadId)
{
    if (threadId.empty())
        return;

    _forumRequest->newThread(threadId, _context->league.id);
    ForumInput::threadId(threadId);
    _asker = Asker::LEAGUE_HOME;
    _context->sendAndWait(_forumRequest);
    _askedAt = Pages::moves();
}

void ForumFlow::turnPage(int step)
{
    _forumRequest->goToPage(Thread::pageNumber() + step);
    _asker = Asker::THREAD;
    _context->sendAndWait(_forumRequest);
    _askedAt = Pages::moves();
}

bool ForumFlow::askerShowing() const
{
    if (Grids::wanted() != Grids::Content::LEAGUE_HOME || Pages::moves() != _askedAt)
        return false;
    if (_asker == Asker::LEAGUE_HOME)
        return Pages::showing(Pages::TABS, Pages::DATA_SCREEN);
    return Thread::isThread() && Pages::showing(Pages::MESSAGES);
}

void ForumFlow::forumLoaded()
{
    // A page that the member has left does not come back with its reply.
    if (!askerShowing())
        return;

    const Value data = _forumRequest->response0Data();
    Thread::setThreadData(data["topic"].text(), _forumRequest->threadList(), data["paginatedResultSet"]);
}

void ForumFlow::replyToThread()
{
    const ForumInput::Draft draft = ForumInput::draft();
    const bool onThePage = _forumRequest->threadId() == draft.threadId;
    const auto known = onThePage ? idsOf(_forumRequest->posts()) : std::vector<std::string>();
    const auto shown = [forum = Weak<ForumRequest>(_forumRequest), draft, known] {
        const auto request = forum.lock();
        return request && request->threadId() == draft.threadId &&
               listsNew(request->posts(), "text", known, draft.text);
    };
    _forumRequest->reloadThread();
    _asker = Asker::THREAD;
    const auto batch = post(ForumInput::replyParameters(), _forumRequest, draft, shown);
    _replySent = batch;
    _context->sendAndWait(batch);
    _askedAt = Pages::moves();
}

/// A reply whose fate is unknown, with the thread read along with it: the thread that the member was sent back to no
/// longer tells whether the reply is there, so it is read again, before the same text can be posted twice.
void ForumFlow::replyFailed()
{
    const auto sent = _replySent.lock();
    if (!sent || _context->queue->holds(sent.get()))
        return;

    _replySent = nullptr;
    if (sent->error() != ServerRequest::NOT_CONFIRMED || !askerShowing())
        return;
    _context->sendAndWait(_forumRequest);
    _askedAt = Pages::moves();
}

void ForumFlow::postNewThread()
{
    const ForumInput::Draft draft = ForumInput::draft();
    const auto shown = [home = Weak<LeagueHomeFlow>(_home), topic = draft.topic,
                        known = idsOf(_home->reply().forumThreads())] {
        const auto flow = home.lock();
        return flow && listsNew(flow->reply().forumThreads(), "topic", known, topic);
    };
    const auto batch = post(ForumInput::postTopicParameters(), _home->readyRequest(), draft, shown);
    // The league home lists the new thread; should the reply be lost, the home is read again.
    _context->showsOutcomeInRows(batch);
    _context->sendAndWait(batch);
}

Ref<Requests> ForumFlow::post(std::string_view parameters, JSONRequest* reload, const ForumInput::Draft& draft,
                              const UnconfirmedPosts::Shown& shown)
{
    const auto post = _context->change(changes::FORUM_POST, parameters);
    const auto batch = _context->batch({post, Ref(reload)});
    _unconfirmed->watch(batch, post, draft, reload, shown);
    // The reloaded thread or list shows the post; should it fail, the member is told that the post was made.
    post->addEventListener(ServerRequest::DATA_UPDATED, Handler(this, [this, batch = Weak<JSONRequest>(batch)] {
                               _context->messages->tellOutcome(POSTED, MessageWindow::Telling::BESIDE_A_FAILURE,
                                                               batch.lock().get());
                           }));
    return batch;
}

}  // namespace controller

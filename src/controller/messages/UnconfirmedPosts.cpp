#include "controller/messages/UnconfirmedPosts.h"

#include <sstream>

namespace controller {

namespace {

std::vector<std::string> wordsOf(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

}  // namespace

void UnconfirmedPosts::construct(ServerRequestQueue* queue, Return when)
{
    _queue = queue;
    _when = when;
    queue->addEventListener(ServerRequest::REQUEST_ERROR, this, &UnconfirmedPosts::check);
}

void UnconfirmedPosts::watch(JSONRequest* sent, JSONRequest* post, ForumInput::Draft draft, JSONRequest* reload,
                             Shown shown)
{
    sent->addEventListener(ServerRequest::DATA_UPDATED, this, &UnconfirmedPosts::check);
    if (reload)
        reload->addEventListener(ServerRequest::DATA_UPDATED, this, &UnconfirmedPosts::reloaded);
    _posts.push_back(
        {Ref(sent), Ref(post), std::move(draft), Ref(reload), std::move(shown), false, std::nullopt, false});
}

void UnconfirmedPosts::forget()
{
    _posts.clear();
}

bool UnconfirmedPosts::sameWords(std::string_view first, std::string_view second)
{
    return wordsOf(first) == wordsOf(second);
}

/// A post has ended once its queue no longer holds what carried it; it was confirmed when its own reply passed.
void UnconfirmedPosts::check()
{
    const auto queue = _queue.lock();
    if (!queue)
        return;

    std::vector<ForumInput::Draft> putBack;
    std::erase_if(_posts, [&](Post& post) {
        if (post.unconfirmed || queue->holds(post.sent))
            return false;
        if (post.post->isOk() || post.seen == true)
            return true;
        post.unconfirmed = true;
        // Any other failure says that the post was not made, and no reload is needed to tell.
        const std::string& error = post.sent->error();
        const bool notMade = !error.empty() && error != ServerRequest::NOT_CONFIRMED;
        if (post.seen == false || notMade || _when == Return::AT_ONCE) {
            putBack.push_back(post.draft);
            post.putBack = true;
        }
        // Once put back, a text is withdrawn only while it waits for its page.
        return post.seen.has_value() || notMade;
    });
    for (ForumInput::Draft& draft : putBack)
        ForumInput::restore(std::move(draft));
}

/// A reply read after the post tells whether it was made. One that comes with the post, in its batch, is remembered
/// until the post's own part has been told.
void UnconfirmedPosts::reloaded(const Event& event)
{
    const auto queue = _queue.lock();
    std::vector<ForumInput::Draft> putBack;
    std::erase_if(_posts, [&](Post& post) {
        if (post.reload.get() != event.target<JSONRequest>().get())
            return false;
        const bool shown = post.shown();
        if (!post.unconfirmed) {
            // Replies to what was sent before the post tell nothing of it.
            if (queue && queue->runs(post.sent))
                post.seen = shown;
            return false;
        }
        if (shown && post.putBack)
            ForumInput::withdraw(post.draft);
        else if (!shown && !post.putBack)
            putBack.push_back(post.draft);
        return true;
    });
    for (ForumInput::Draft& draft : putBack)
        ForumInput::restore(std::move(draft));
}

}  // namespace controller

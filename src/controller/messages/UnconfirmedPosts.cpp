#include "controller/messages/UnconfirmedPosts.h"

namespace controller {

void UnconfirmedPosts::construct(ServerRequestQueue* queue)
{
    _queue = queue;
    queue->addEventListener(ServerRequest::REQUEST_ERROR, this, &UnconfirmedPosts::check);
}

void UnconfirmedPosts::watch(JSONRequest* sent, JSONRequest* post, ForumInput::Draft draft)
{
    sent->addEventListener(ServerRequest::DATA_UPDATED, this, &UnconfirmedPosts::check);
    _posts.push_back({Ref(sent), Ref(post), std::move(draft)});
}

void UnconfirmedPosts::forget()
{
    _posts.clear();
}

/// A post has ended once its queue no longer holds what carried it; it was confirmed when its own reply passed.
void UnconfirmedPosts::check()
{
    const auto queue = _queue.lock();
    if (!queue)
        return;

    std::vector<ForumInput::Draft> unconfirmed;
    std::erase_if(_posts, [&](const Post& post) {
        if (queue->holds(post.sent))
            return false;
        if (!post.post->isOk())
            unconfirmed.push_back(post.draft);
        return true;
    });
    for (ForumInput::Draft& draft : unconfirmed)
        ForumInput::restore(std::move(draft));
}

}  // namespace controller

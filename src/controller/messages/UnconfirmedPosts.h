#pragma once

#include "controller/Namespace.h"
#include "model/transport/ServerRequestQueue.h"
#include "views/messages/ForumInput.h"

#include <vector>

namespace controller {

/// The posts on their way, each with what the member typed for it. The text of one that the service did not confirm
/// goes back to where it was typed, so that nothing typed is lost.
class UnconfirmedPosts : public Object {
public:
    void construct(ServerRequestQueue* queue);

    /// Watches the post, which is sent alone or as a member of the batch `sent`.
    void watch(JSONRequest* sent, JSONRequest* post, ForumInput::Draft draft);

    /// Forgets the posts on their way, so that none of them is put back; what already waits is `ForumInput`'s to
    /// forget.
    void forget();

private:
    struct Post {
        Ref<JSONRequest> sent;
        Ref<JSONRequest> post;
        ForumInput::Draft draft;
    };

    void check();

    Weak<ServerRequestQueue> _queue;
    std::vector<Post> _posts;
};

}  // namespace controller

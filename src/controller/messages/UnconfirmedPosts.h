#pragma once

#include "controller/Namespace.h"
#include "model/transport/ServerRequestQueue.h"
#include "views/messages/ForumInput.h"

#include <functional>
#include <optional>
#include <vector>

namespace controller {

/// The posts on their way, each with what the member typed for it. The text of one that the service did not confirm
/// goes back to where it was typed, unless a reply read after the post shows that it was made: nothing typed is lost,
/// and nothing is posted twice for want of a reply.
class UnconfirmedPosts : public Object {
public:
    /// Whether the latest reply of the post's reload shows the post.
    using Shown = std::function<bool()>;

    /// When the text of an unconfirmed post goes back.
    enum class Return {
        /// At once, to wait for its page; a reload that shows the post withdraws it while it still waits.
        AT_ONCE,
        /// Once a reload has not shown the post.
        AFTER_A_RELOAD,
    };

    void construct(ServerRequestQueue* queue, Return when = Return::AT_ONCE);

    /// Watches the post, which is sent alone or as a member of the batch `sent`, as is its reload when it has one.
    void watch(JSONRequest* sent, JSONRequest* post, ForumInput::Draft draft, JSONRequest* reload = nullptr,
               Shown shown = {});

    /// Forgets the posts on their way, so that none of them is put back; what already waits is `ForumInput`'s to
    /// forget.
    void forget();

    /// Whether two texts read the same, whatever the blanks and line breaks between their words.
    static bool sameWords(std::string_view first, std::string_view second);

private:
    struct Post {
        Ref<JSONRequest> sent;
        Ref<JSONRequest> post;
        ForumInput::Draft draft;
        Ref<JSONRequest> reload;
        Shown shown;
        /// Its request has ended, and the post was not confirmed.
        bool unconfirmed = false;
        /// A reply of the reload has come since the post was sent, and whether that showed it.
        std::optional<bool> seen;
        bool putBack = false;
    };

    void check();
    void reloaded(const Event& event);

    Weak<ServerRequestQueue> _queue;
    Return _when = Return::AT_ONCE;
    std::vector<Post> _posts;
};

}  // namespace controller

#pragma once

#include "controller/shared/Context.h"

namespace controller {

/// The base of the flows. Each turns some of the screens' events into requests, which it owns, and their replies into
/// calls on the screens.
class Flow : public Object {
public:
    void construct(Context* context)
    {
        _context = Ref(context);
        context->addEventListener(Context::LEAGUE_LEFT, this, &Flow::forgetLeague);
        context->addEventListener(Context::MEMBER_CHANGED, this, &Flow::forgetMember);
    }

    /// Drops what the member who has gone left waiting: texts to put back, posts on their way, choices.
    virtual void forgetMember() {}

protected:
    /// Drops what the flow holds of the league that has been left, replies still on their way included.
    virtual void forgetLeague() {}

    Ref<Context> _context;
};

}  // namespace controller

#include "base/Handler.h"

#include "base/Guard.h"

namespace base {

Handler::Handler(Object* receiver, const Identity& identity, Call call)
    : _receiver(receiver)
    , _hasReceiver(receiver != nullptr)
    , _identity(identity)
    , _call(std::make_shared<const Call>(std::move(call)))
{
}

bool Handler::alive() const
{
    return _call && (!_hasReceiver || _receiver);
}

bool Handler::operator==(const Handler& other) const
{
    return _identity != CLOSURE && _identity == other._identity && _hasReceiver == other._hasReceiver &&
           _receiver.get() == other._receiver.get();
}

void Handler::call(const Event& event) const
{
    if (!alive())
        return;

    // The call may replace this very handler.
    const Ref<Object> receiver = _receiver.lock();
    const std::shared_ptr<const Call> call = _call;
    guarded([&] { (*call)(event); });
}

}  // namespace base

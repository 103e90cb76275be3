#pragma once

#include "base/Event.h"
#include "base/Value.h"
#include "widgets/Namespace.h"

namespace widgets {

/// An event that carries parameters. It does not bubble.
class MyEvent : public Event {
public:
    template <class... Parameters>
    explicit MyEvent(std::string_view type, const Parameters&... parameters)
        : Event(type)
        , _parameters(Value::listOf(std::vector<Value>{Value(parameters)...}))
    {
    }

    /// A list, in the order given.
    const Value& parameters() const { return _parameters; }

private:
    Value _parameters;
};

}  // namespace widgets

#pragma once

#include "base/Ref.h"
#include "widgets/Namespace.h"

#include <functional>
#include <utility>

namespace widgets {

/// What a target hands its scroll bar with "scrollbar.startdrag", to be called on every auto-scroll tick.
class ScrollBarRefresh : public Object {
public:
    void construct(std::function<void()> call) { _call = std::move(call); }
    void operator()() const
    {
        if (_call)
            _call();
    }

private:
    std::function<void()> _call;
};

}  // namespace widgets

#pragma once

#include "base/Handler.h"
#include "zorcomponents/Namespace.h"

namespace zorcomponents {

/// Follows one press of a control to its end, wherever on the stage that is. A control holds one as a field:
///
///     _press.arm({this, &Control::mouseUp}, {this, &Control::mouseMove});  // On the press.
///     _press.cancel();                                                     // In `touchCancel` and `destructor`.
class PressTracker {
public:
    PressTracker() = default;
    PressTracker(const PressTracker&) = delete;
    PressTracker& operator=(const PressTracker&) = delete;
    ~PressTracker() = default;

    /// Calls `moved` for each move, and `released` once, after disarming. Arming again replaces both.
    void arm(const Handler& released, const Handler& moved = {});

    /// Disarms; the release then goes unheard.
    void cancel();

    bool armed() const { return _listener != nullptr; }

private:
    Ref<Object> _listener;
};

/// Whether a release fell on that very object.
bool fellOn(const Event& release, const DisplayObject* object);

}  // namespace zorcomponents

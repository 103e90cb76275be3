#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/time/Timer.h"

namespace extendedZorness {

/// Hides the skin of a clicked list row for a moment, so that the row's highlight shows. One skin is hidden at a time.
class SkinBlink : public Object {
public:
    void construct();

    /// Does nothing unless the component is a list whose renderer has a `skin` child.
    void watch(DisplayObject* component);

private:
    void rowClicked(const Event& event);
    void restore();

    Weak<DisplayObject> _skin;
    Ref<Timer> _clickTimer;
};

}  // namespace extendedZorness

#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

class TextEditing;

/// A display object that can be the target of pointer and key events.
class InteractiveObject : public DisplayObject {
public:
    /// Own input. While it is off the object is never a target: an enabled sibling beneath it is, or else an ancestor.
    bool mouseEnabled() const { return _mouseEnabled; }
    void mouseEnabled(bool value) { _mouseEnabled = value; }

    /// Whether a second quick tap also sends `PointerEvent::DOUBLE_TAP`.
    bool doubleTapEnabled() const { return _doubleTapEnabled; }
    void doubleTapEnabled(bool value) { _doubleTapEnabled = value; }

    /// Whether a mouse shows a hand over the object and its children.
    bool handPointer() const { return _handPointer; }
    void handPointer(bool value) { _handPointer = value; }

    /// The object's editor when a press gives it the focus and it takes typed text; else null.
    virtual TextEditing* textEditing() { return nullptr; }

    /// The default action of a wheel event on this target.
    virtual void scrollByWheel(int) {}

private:
    bool _mouseEnabled = true;
    bool _doubleTapEnabled = false;
    bool _handPointer = false;
};

}  // namespace platform

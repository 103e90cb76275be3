#pragma once

#include "base/Geometry.h"
#include "platform/input/InputEvents.h"

#include <string_view>

namespace platform {

class TextEditing;

/// Turns what a host reports into events on the display list. Points are in stage pixels.
class InputRouter {
public:
    explicit InputRouter(Stage& stage);

    void press(Point point);
    void move(Point point);
    void release(Point point);
    void wheel(Point point, int delta);

    /// The mouse has left the window.
    void leave();

    /// False when a listener cancelled the key's default action.
    bool keyDown(KeyEvent::Code code, bool shift = false);
    void keyUp(KeyEvent::Code code, bool shift = false);

    /// Hands typed text to the focused field; false when there is none.
    bool type(std::string_view text);

    /// The soft keyboard is now that many pixels high; 0 when it has gone.
    void softKeyboard(double height);

    /// The object that a press at that point would have as its target.
    Ref<InteractiveObject> targetAt(Point point) const;

private:
    struct Tap {
        Weak<InteractiveObject> target;
        Point point;
        double time = 0;
    };

    Ref<InteractiveObject> pointAt(Point point);
    void hover(InteractiveObject* target);
    void showPointerShape();
    void tap(InteractiveObject& target, Point point);
    bool sendKey(const KeyEvent& key);
    TextEditing* editingOf(InteractiveObject* object) const;

    Stage& _stage;
    Weak<InteractiveObject> _hovered;
    Weak<InteractiveObject> _pressed;
    Weak<InteractiveObject> _keyboardOwner;
    Tap _lastTap;
};

}  // namespace platform

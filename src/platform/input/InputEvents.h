#pragma once

#include "base/Event.h"
#include "platform/Namespace.h"

namespace platform {

/// A finger or the mouse. Where it is, any display object tells by `mouseX` and `mouseY`. A synthetic event is simply
/// one of these, dispatched by the program.
class PointerEvent : public Event {
public:
    static constexpr std::string_view DOWN = "mouseDown";
    static constexpr std::string_view MOVE = "mouseMove";
    static constexpr std::string_view UP = "mouseUp";

    /// After `UP`, when the press had the same target.
    static constexpr std::string_view TAP = "click";
    static constexpr std::string_view DOUBLE_TAP = "doubleClick";

    /// The object became, or ceased to be, the pointer's target.
    static constexpr std::string_view ENTER = "mouseOver";
    static constexpr std::string_view LEAVE = "mouseOut";
    static constexpr std::string_view WHEEL = "mouseWheel";

    explicit PointerEvent(std::string_view type, bool bubbles = BUBBLES, int delta = 0)
        : Event(type, bubbles)
        , _delta(delta)
    {
    }

    /// Lines that the wheel turned; positive is away from the user.
    int delta() const { return _delta; }

private:
    int _delta;
};

/// Goes to the `Application` first and then, unless stopped there, to the focus (or the stage), from where it bubbles.
class KeyEvent : public Event {
public:
    static constexpr std::string_view DOWN = "keyDown";
    static constexpr std::string_view UP = "keyUp";

    enum Code : int {
        OTHER = 0,
        BACKSPACE = 8,
        TAB = 9,
        ENTER = 13,
        END = 35,
        HOME = 36,
        LEFT = 37,
        ARROW_UP = 38,
        RIGHT = 39,
        ARROW_DOWN = 40,
        DELETE = 46,
        SELECT_ALL = 0x100,
        COPY,
        CUT,
        PASTE,

        /// The hardware back key. Unless a listener cancels its default action, the program leaves the foreground.
        BACK = 0x1000,
    };

    KeyEvent(std::string_view type, Code keyCode, bool shift = false)
        : Event(type, BUBBLES)
        , _keyCode(keyCode)
        , _shift(shift)
    {
    }

    Code keyCode() const { return _keyCode; }
    bool shift() const { return _shift; }

private:
    Code _keyCode;
    bool _shift;
};

/// Types of the plain, bubbling events that an object gets when it gains and loses the focus.
struct FocusEvent {
    static constexpr std::string_view IN = "focusIn";
    static constexpr std::string_view OUT = "focusOut";
};

/// Types of the plain, bubbling events that the focused field gets when the soft keyboard comes and goes.
struct SoftKeyboardEvent {
    static constexpr std::string_view SHOWN = "softKeyboardActivate";
    static constexpr std::string_view HIDDEN = "softKeyboardDeactivate";
};

}  // namespace platform

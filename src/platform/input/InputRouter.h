#pragma once

#include "base/Geometry.h"
#include "platform/input/InputEvents.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    /// What a finger at a point meets: the target, and the texts in it that show there, from the front. A highlight or
    /// a pressed look is the control's answer to the finger, and no other control; a row drawn again alike is the same.
    struct Sight {
        Weak<InteractiveObject> target;
        std::vector<std::string> texts;

        bool operator==(const Sight& other) const;
    };

    /// A tap, as it was met when its press began.
    struct Seen {
        Point point;
        Sight sight;
        double released = 0;
    };

    Ref<InteractiveObject> pointAt(Point point);
    void hover(InteractiveObject* target);
    void showPointerShape();
    void tap(InteractiveObject& target, Point point);
    Sight sightAt(Point point) const;
    static Sight sightOf(InteractiveObject& target, Point point);
    bool uncoveredByLastTap(Point point) const;
    /// How far apart two taps may fall and still be one double tap, in stage pixels.
    static double nearbyDistance();
    bool sendKey(const KeyEvent& key);
    TextEditing* editingOf(InteractiveObject* object) const;

    Stage& _stage;
    Weak<InteractiveObject> _hovered;
    Weak<InteractiveObject> _pressed;
    Weak<InteractiveObject> _keyboardOwner;
    Tap _lastTap;

    /// The press under way, and the tap that ended last, while it may be the first of a double tap.
    std::optional<Seen> _pressSeen;
    std::optional<Seen> _tapSeen;
    /// A press that met what the tap before had uncovered went to nothing, and so does its release.
    bool _dropped = false;
};

}  // namespace platform

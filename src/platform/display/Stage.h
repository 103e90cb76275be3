#pragma once

#include "platform/display/Sprite.h"

namespace platform {

/// The root of the display list: white, unscaled and measured in device pixels. It sends `Event::RESIZE`, hears every
/// event that bubbles, and is the target of presses that hit nothing.
class Stage : public Sprite {
public:
    static constexpr double FRAME_RATE = 60;

    void construct(int width, int height);

    double stageWidth() const { return _stageWidth; }
    double stageHeight() const { return _stageHeight; }

    /// For hosts: takes the new size and sends `Event::RESIZE`.
    void resize(int width, int height);

    /// The object that gets the keys, or none. An object that leaves the stage loses the focus.
    Ref<InteractiveObject> focus() const;
    void focus(InteractiveObject* value);

    /// Empty, at (0, 0), while no soft keyboard is shown.
    Rect softKeyboardRect() const;

    /// Shows or hides the system's mouse pointer.
    bool pointerVisible() const;
    void pointerVisible(bool value);

private:
    friend class DisplayObject;
    friend class InputRouter;
    friend class Sprite;

    /// The object whose origin follows the pointer.
    struct Follower {
        Weak<Sprite> object;
        std::optional<Rect> within;
    };

    /// Where the pointer is, or last was.
    static Point pointer();
    void pointerMoved(Point point);

    int _stageWidth = 0;
    int _stageHeight = 0;
    Weak<InteractiveObject> _focus;
    double _softKeyboardHeight = 0;
    Point _pointer;
    bool _pointerVisible = true;
    Follower _follower;
};

}  // namespace platform

#pragma once

#include "platform/display/Sprite.h"
#include "widgets/Namespace.h"
#include "zorcomponents/core/IComponentUI.h"

#include <optional>
#include <string_view>

namespace widgets {

class HintText;
class MyEvent;

/// The transparent layer above everything, which shows a custom pointer, a hint and one object in front. Components ask
/// for these through the class-wide operations, which send a `MyEvent` on the stage and do nothing without an overlay.
class Cursor : public Sprite, public virtual IDestructible {
public:
    static constexpr std::string_view CURSOR = "Cursor.cursor";
    static constexpr std::string_view HINT = "Cursor.hint";
    static constexpr std::string_view DELAYHINT = "Cursor.delayhint";
    static constexpr std::string_view INFRONT = "Cursor.infront";

    /// How far above the pointer a following hint is centred; at 0 the hint ends at the pointer.
    static inline double HINT_Y = 0;

    /// Without a pointer it falls back to the default one, and without that to the system's.
    static void changecursor(Stage* stage, Sprite* pointer = nullptr, bool setToDefault = false,
                             std::optional<Rect> rect = {});

    /// A hint that follows the pointer, and one that appears at it after a delay. An empty text hides it.
    static void cursorhint(Stage* stage, std::string_view text = "");
    static void delayhint(Stage* stage, std::string_view text = "");

    /// Shows an object at a point of the stage, kept on the screen unless `dontmove`. Null hides it.
    static void infront(Stage* stage, DisplayObject* object = nullptr, std::optional<Point> point = {},
                        bool dontmove = false);

    void construct(Sprite* screen);
    void destructor() override;

protected:
    Ref<Sprite> _defaultCursor;

private:
    void changePointer(const MyEvent& request);
    void followWithHint(const MyEvent& request);
    void delayHint(const MyEvent& request);
    void bringInFront(const MyEvent& request);
    void moveHint();
    void showDelayedHint();
    void keepHintOnScreen();

    Ref<HintText> _hint;
    Ref<DisplayObject> _front;
    Ref<Sprite> _pointer;
    Ref<Timer> _delay;
};

}  // namespace widgets

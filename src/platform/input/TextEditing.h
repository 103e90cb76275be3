#pragma once

#include "base/Geometry.h"
#include "platform/input/InputEvents.h"

#include <string>

namespace platform {

/// What the input router and a host's input method ask of an editable object. Points are in that object's own frame.
class TextEditing {
public:
    struct State {
        Rect caret;
        std::string text;
        int caretIndex = 0;
        int anchorIndex = 0;
        bool multiline = false;
        bool secret = false;
    };

    virtual ~TextEditing() = default;

    /// Called before the focus event is dispatched.
    virtual void focusChanged(bool focused) = 0;

    // The default actions: each is called after its event, unless a listener cancelled that.
    virtual void pressAt(Point point) = 0;
    virtual void dragTo(Point point) = 0;
    virtual void keyDown(const KeyEvent& key) = 0;

    /// Puts typed text in place of the selection, ending any composition.
    virtual void insert(std::string_view text) = 0;

    /// Shows an input method's unfinished text at the caret; "" ends it.
    virtual void compose(std::string_view text) = 0;

    /// Selects what an input method is about to replace.
    virtual void select(int begin, int end) = 0;

    virtual State state() const = 0;
};

}  // namespace platform

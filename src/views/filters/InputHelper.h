#pragma once

#include "views/Namespace.h"
#include "zorcomponents/controls/UIInput.h"

namespace views {

/// Moves the whole interface up while the soft keyboard would cover an input.
class InputHelper {
public:
    InputHelper() = delete;

    static void setSoftKeyboardListeners(UIInput* input);
};

}  // namespace views

#pragma once

#include "base/Xml.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

#include <string_view>

namespace views {

/// The page with the service's welcome message, whose one button leads on to the league picker.
class Welcome {
public:
    Welcome() = delete;

    static Xml layout();
    static void construct(Sprite* screen);

    /// A plain or rich text. The page must have been shown.
    static void message(std::string_view value);
};

}  // namespace views

#pragma once

#include "platform/display/Sprite.h"
#include "zorcomponents/Namespace.h"

#include <string_view>

namespace zorcomponents {

class UIActivity;
class UILabel;

/// What a list shows above its rows while it is pulled down: a small spinner and a line of text.
class UIRefresh : public Sprite {
public:
    void construct(Sprite* screen, double xx, double yy, Rgb colour, std::string_view label);

    /// The spinner stays in view whether it turns or not.
    void changeState(std::string_view label, bool rotate);

protected:
    Ref<UIActivity> _refresh;
    Ref<UILabel> _label;
};

}  // namespace zorcomponents

#pragma once

#include "korbalt/Namespace.h"
#include "zorcomponents/controls/UISearch.h"

namespace korbalt {

/// The client's search field: flat, and higher than the toolkit's.
class UIKorbaltSearch : public UISearch {
public:
    double theHeight() const override;

protected:
    /// The height of the frame and of the field inside it, and the frame's y.
    static constexpr double HEIGHT = 48;
    static constexpr double WINDOW_HEIGHT = 46;
    static constexpr double TOP = 7;

    void drawOutline(bool pressed = false) override;
    void makeClearButton() override;
};

}  // namespace korbalt

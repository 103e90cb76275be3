#pragma once

#include "korbalt/FilterButton.h"

namespace korbalt {

/// The tag `goBack`: a button with an arrow that turns upward, for going one level back.
class GoBack : public FilterButton {
protected:
    /// How much longer than `RADIUS` the tail is, and the bevel at its corner.
    static constexpr double EXTRA = 3;
    static constexpr double CURVE = 2;

    void drawButton(Rgb colour) override;
};

}  // namespace korbalt

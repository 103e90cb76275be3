#pragma once

#include "platform/display/Sprite.h"
#include "widgets/Namespace.h"
#include "zorcomponents/core/IComponentUI.h"

#include <array>

namespace widgets {

/// The skin of the desktop-style scroll bar: its constants, and the drawing that its parts share. Everything is drawn
/// as for a vertical bar, along the bar downwards and across it from 0 to `wdth`; a horizontal bar is turned.
class ScrollBarStyle : public Sprite, public virtual IDestructible {
public:
    /// Two colours, the first at the top or at the left.
    using Pair = std::array<Rgb, 2>;

    static constexpr double wdth = 15;
    static constexpr double hght = 256;
    static constexpr double crnr = 3;
    static constexpr double arsz = 2.5;

    static constexpr Rgb offcolour = 0x222222;
    static constexpr Rgb oncolour = 0xFF9966;
    static constexpr Rgb midcolour = 0x919191;
    static constexpr Pair normal{0xFEFEFF, 0xEBEBF0};
    static constexpr Pair rollov{0xFEFEFE, 0xF4F4F4};
    static constexpr Pair active{0xD7EFFF, 0x99D7FF};
    static constexpr Pair trough{0x9499A0, 0xF5F5FF};
    static constexpr Pair linegr{0x4B4E4F, 0x97989D};
    static constexpr Pair linacr{0x66CCFF, 0x99D7FF};
    static constexpr Pair lindgr{0x585A5B, 0x898B8D};
    static constexpr std::array<Rgb, 3> inacti{0xDDDDDD, 0xF9F9FC, 0xFFFFFF};

    /// Whether the pointer is held down now, wherever it was pressed.
    static bool pointerHeld();

    void destructor() override {}

protected:
    /// Gradients over a box of that size: from the top down, or from the left across.
    static Gradient along(const Pair& colours, double width, double length);
    static Gradient across(const Pair& colours, double width, double length);

    /// The outline of a part: one pixel wide, a radial gradient of the two colours over the part's box.
    static void outline(Graphics& graphics, const Pair& colours, double width, double length);
};

}  // namespace widgets

#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/core/ZorSprite.h"

namespace extendedZorness {

/// The tag `line`: a divider of one thin line over another.
class UILine : public ZorSprite {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Draws the lines again across the new cell, so that they follow a resized window.
    void layout(const Attributes& attributes) override;
    void drawComponent();

protected:
    static constexpr Rgb DARK = 0x333333;
    static constexpr Rgb LIGHT = 0xFFFFFF;

    /// Without a border the lines reach into the padding on both sides.
    bool _border = true;
};

}  // namespace extendedZorness

/*
 * Adds to the slider construction from a tag and a width that can follow its cell.
 */
#pragma once

#include "zorcomponents/controls/UISlider.h"

namespace zorcomponents {

/// The tag `slider`.
class UISliderX : public UISlider {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    void layout(const Attributes& attributes) override;
};

}  // namespace zorcomponents

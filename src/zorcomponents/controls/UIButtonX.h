/*
 * Declares a button that is made from an XML element and resized by its cell.
 */
#pragma once

#include "zorcomponents/controls/UIButton.h"

namespace zorcomponents {

/// The tag `button`.
class UIButtonX : public UIButton {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    void layout(const Attributes& attributes) override;
};

}  // namespace zorcomponents

/*
 * Declares an input that is made from an XML element and can follow its cell's width.
 */
#pragma once

#include "zorcomponents/controls/UIInput.h"

namespace zorcomponents {

/// The tag `input`.
class UIInputX : public UIInput {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    void layout(const Attributes& attributes) override;
};

}  // namespace zorcomponents

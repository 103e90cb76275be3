#pragma once

#include "extendedZorness/pictures/UIImage9.h"

namespace extendedZorness {

/// The tag `skin`: a background for the children that follow it in its form. It reaches past its cell by its gaps,
/// takes neither room nor presses, and shows a new skin or colour from the next layout on.
class UISkin : public UIImage9 {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    void layout(const Attributes& attributes) override;
    void drawComponent() override {}

protected:
    void drawSkin();
};

}  // namespace extendedZorness

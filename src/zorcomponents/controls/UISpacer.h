#pragma once

#include "zorcomponents/core/ZorSprite.h"

namespace zorcomponents {

/// The tag `gap`: puts exactly its width or height between its neighbours in a form.
class UISpacer : public ZorSprite {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Less the two gaps that the form adds, so they may be negative.
    double theWidth() const override;
    double theHeight() const override;

protected:
    double _width = 0;
    double _height = 0;
};

}  // namespace zorcomponents

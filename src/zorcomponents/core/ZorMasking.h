#pragma once

#include "zorcomponents/core/ZorSprite.h"

namespace zorcomponents {

/// A component that keeps its layout element and can clip itself to its cell.
class ZorMasking : public ZorSprite {
public:
    /// Keeps `attributes.copy()`.
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// True draws the clip rectangle; false empties the mask when there is one.
    virtual void masking(bool value);

    /// Clips when the element's `mask` attribute asks for it.
    void startMasking();

    /// Fits the clip to the given attributes, or to the component's own.
    void refreshMasking(const Attributes& attributes);
    void refreshMasking() { refreshMasking(_attributes); }

    void setMaskSize(const Attributes& attributes);

protected:
    virtual void doMasking();

    bool _masking = false;
    Ref<Shape> _mask;
    Xml _xml;
    Point _maskSize;
};

}  // namespace zorcomponents

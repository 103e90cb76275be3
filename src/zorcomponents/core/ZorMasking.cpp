/*
 * Clips a component with a mask shape that is made on first use and then redrawn. `_masking` holds
 * the choice and `_maskSize` the extent, which must be set before the shape is drawn.
 */
#include "zorcomponents/core/ZorMasking.h"

#include "platform/display/Shape.h"

namespace zorcomponents {

void ZorMasking::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _xml = xml;
    setMaskSize(attributes);
    ZorSprite::construct(screen, attributes.copy());
}

// Leaves `_masking` alone, so the next `refreshMasking` applies the stored choice again.
void ZorMasking::masking(bool value)
{
    if (value)
        doMasking();
    else if (_mask)
        _mask->graphics().clear();
}

void ZorMasking::startMasking()
{
    // A choice already made stays on, even without the attribute.
    _masking = _masking || isSwitchedOn(_xml, "mask");
    masking(_masking);
}

void ZorMasking::refreshMasking(const Attributes& attributes)
{
    setMaskSize(attributes);
    masking(_masking);
}

void ZorMasking::setMaskSize(const Attributes& attributes)
{
    _maskSize = {attributes.widthH(), attributes.heightV()};
}

void ZorMasking::doMasking()
{
    if (!_mask) {
        _mask = addNew<Shape>();
        mask(_mask);
    }
    _mask->graphics().clear();
    _mask->graphics().fillRect(Colour::BLACK, {0, 0, _maskSize.x, _maskSize.y});
}

}  // namespace zorcomponents

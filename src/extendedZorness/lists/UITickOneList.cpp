#include "extendedZorness/lists/UITickOneList.h"

namespace extendedZorness {

void UITickOneList::mouseDown(const Event& event)
{
    _rememberedRow = _pressedCell;
    UITickList::mouseDown(event);
}

void UITickOneList::doClick()
{
    if (_pressedCell != _rememberedRow)
        untick(_rememberedRow);
    UITickList::doClick();

    // A release that the list counts as a cancel puts `index` back to the row from before the press, though the tick
    // has moved; the tapped row is then the one to come back to.
    _press.savedIndex = _pressedCell;
}

}  // namespace extendedZorness

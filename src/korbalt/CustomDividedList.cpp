/*
 * Highlights the pressed row through the base class or, in group mode, a full-width band from the
 * top to the bottom of the current group.
 */
#include "korbalt/CustomDividedList.h"

namespace korbalt {

void CustomDividedList::drawHighlight()
{
    if (!_highlightGroup) {
        UIDividedList::drawHighlight();
        return;
    }
    const GroupPosition* group = currentGroup();
    if (!_highlightPressed || !group)
        return;
    _highlightIsOn = true;
    _highlight->graphics().clear();
    _highlight->graphics().fillRect(_highlightColour,
                                    {0, group->top, _attributes.widthH(), group->bottom - group->top});
}

}  // namespace korbalt

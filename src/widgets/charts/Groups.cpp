/*
 * Numbers the slots that grouped chart data takes up.
 */
#include "widgets/charts/Groups.h"

namespace widgets {

Groups::Groups(int rows, int columns, bool swap, Stacking stacking)
    : groups(swap ? columns : rows)
    , members(swap ? rows : columns)
    , swap(swap)
    , stacked(stacking == Stacking::STACKED)
{
}

int Groups::slots() const
{
    // Three groups of two take 3 * 3 - 1 = 8 slots, since no gap follows the last group. Group 1
    // then starts at slot 3.
    return gapped() ? groups * (members + 1) - 1 : groups;
}

int Groups::slotOf(int g, int m) const
{
    if (stacked)
        return g;
    return gapped() ? g * (members + 1) + m : g;
}

}  // namespace widgets

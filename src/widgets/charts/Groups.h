#pragma once

#include "widgets/Namespace.h"

namespace widgets {

/// The categories of bar and scatter charts. Each row is a group of its columns, or with `swap` each column a group
/// of its rows. Side by side, neighbouring groups of several members are parted by an empty slot; stacked, a group
/// takes one slot.
struct Groups {
    enum class Stacking { SIDE_BY_SIDE, STACKED };

    Groups(int rows, int columns, bool swap, Stacking stacking);

    int slots() const;

    /// The slot of member m of group g.
    int slotOf(int g, int m) const;

    /// The row and column of member m of group g.
    int rowOf(int g, int m) const { return swap ? m : g; }
    int columnOf(int g, int m) const { return swap ? g : m; }
    int groupOf(int row, int column) const { return swap ? column : row; }
    int memberOf(int row, int column) const { return swap ? row : column; }

    /// Whether an empty slot follows the group's last member.
    bool gapped() const { return !stacked && members > 1; }

    int groups = 0;
    int members = 0;
    bool swap = false;
    bool stacked = false;
};

}  // namespace widgets

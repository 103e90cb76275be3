#pragma once

#include "base/Value.h"
#include "widgets/charts/Cell.h"

namespace widgets {

/// A rectangle of chart data. Its rows are the caller's own lists: reading an entry turns a text or a number into a
/// `Cell` in place, so the caller's rows hold cells after a chart has scanned them.
class Packet : public Object {
public:
    /// The cell at row i, position j, or null for a missing entry or row.
    Ref<Cell> readlocal(int i, int j);

    int ifrom = 0;
    int jfrom = 0;
    int ito = 0;
    int jto = 0;

    /// A list of rows, each a list of entries.
    Value localdata;
};

}  // namespace widgets

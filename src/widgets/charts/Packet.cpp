/*
 * Reads one entry of the data, wrapping plain text or a number in a cell on its first read.
 */
#include "widgets/charts/Packet.h"

namespace widgets {

Ref<Cell> Packet::readlocal(int i, int j)
{
    const Value row = localdata[i];
    if (!row.isList())
        return nullptr;
    const Value entry = row[j];
    if (!entry.isText() && !entry.isNumber())
        return entry.object<Cell>();

    auto cell = make<Cell>();
    cell->setcell(entry.isText() ? entry.text() : numberText(entry.number()));
    // Stored back so that the next read finds this same cell.
    row.set(j, Value(cell));
    return cell;
}

}  // namespace widgets

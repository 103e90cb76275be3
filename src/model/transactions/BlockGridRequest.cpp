/*
 * Builds a grid together with a list of row colours; startGrid comes first, as it empties the
 * list, and the header row gets no colour, so grid row 1 has colour 0.
 */
#include "model/transactions/BlockGridRequest.h"

#include "base/Markup.h"
#include "model/Replies.h"

namespace model {

Value BlockGridRequest::startGrid(const Value& header)
{
    _rowColours.clear();
    return Value::list().append(textRow(header));
}

void BlockGridRequest::addTitle(const Value& grid, std::string_view title)
{
    addRow(grid, Value::list().append(Markup().openFont({Colour::WHITE}).raw(title).str()), TITLE_COLOUR);
}

void BlockGridRequest::addRow(const Value& grid, const Value& row, Rgb colour)
{
    grid.append(row);
    _rowColours.push_back(colour);
}

}  // namespace model

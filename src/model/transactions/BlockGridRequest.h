#pragma once

#include "base/Colour.h"
#include "model/transport/JSONRequest.h"

#include <vector>

namespace model {

/// A request whose reply is shown as one grid of blocks, each under a title row.
class BlockGridRequest : public JSONRequest {
public:
    bool changesService() const override { return false; }

    /// Only title rows have this colour: the data screen counts them to find the block of a row.
    static constexpr Rgb TITLE_COLOUR = 0x033366;

    /// One for each data row of the grid built last.
    const std::vector<Rgb>& rowColours() const { return _rowColours; }

protected:
    Value startGrid(const Value& header);
    /// The title is markup; white on the title colour.
    void addTitle(const Value& grid, std::string_view title);
    void addRow(const Value& grid, const Value& row, Rgb colour = Colour::WHITE);

private:
    std::vector<Rgb> _rowColours;
};

}  // namespace model

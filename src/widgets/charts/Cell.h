#pragma once

#include "base/Number.h"
#include "base/Ref.h"
#include "widgets/Namespace.h"

#include <string>
#include <string_view>

namespace widgets {

/// One entry of a chart's data: the raw text, the number it stands for and the text that the chart shows for it.
/// A text that begins with "=" is a formula: it counts as a value but has no number, and is never evaluated.
class Cell : public Object {
public:
    void setcell(std::string_view text);

    /// Formula and numeric cells are values; plain-text and empty cells are not.
    bool isvalue() const;

    std::string string;
    double value = NOT_A_NUMBER;
    std::string display;
};

/// The number a chart draws for a cell: 0 for a missing cell, a cell that is no value and a formula.
double cellvalue(const Cell* cell);

/// A minus sign for a negative number, then the shortest decimal text of its magnitude.
std::string formatit(double value);

}  // namespace widgets

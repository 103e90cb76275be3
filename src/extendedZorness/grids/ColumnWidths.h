#pragma once

#include "extendedZorness/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

// The arithmetic of a grid's columns.

namespace extendedZorness {

using ColumnWidths = std::vector<double>;

double totalOf(const ColumnWidths& widths);

/// How wide a text of that size will be, judged by the kinds of its characters. Tags do not count.
double estimatedTextWidth(double size, std::string_view text);

/// Entries in pixels, and with "%" in percent of what those leave of the table. One that is no number gives 0.
ColumnWidths givenWidths(const std::vector<std::string>& entries, double tableWidth);

/// Shares spare width equally among the columns; false when there is none.
bool shareOut(ColumnWidths& widths, double tableWidth);

/// Takes the excess width equally from the widest columns, unless one of them would be left with `narrowest` or less.
void squeeze(ColumnWidths& widths, double tableWidth, double narrowest);

}  // namespace extendedZorness

/*
 * Places trailing pictures by measuring the last character of a cell's first line, ignoring the
 * room offered.
 */
#include "korbalt/UIKorbaltDataGrid.h"

#include "base/Text.h"

namespace korbalt {

namespace {

constexpr double GAP = 2;

}  // namespace

double UIKorbaltDataGrid::trailingPicturesX(const UICell& cell, double) const
{
    return imagePosition(cell);
}

double UIKorbaltDataGrid::imagePosition(const UICell& cell) const
{
    const int firstBreak = indexOf(cell.text(), "\r");
    // For "Al\rBo" this measures character 1; without a break it takes the text's last character.
    const auto box = cell.getCharBoundaries((firstBreak > 0 ? firstBreak : cell.length()) - 1);
    return (box ? box->right() + GAP : 0) + _imageMarginH;
}

}  // namespace korbalt

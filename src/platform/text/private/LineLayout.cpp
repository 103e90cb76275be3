/*
 * Answers which line, character or caret position belongs to an index or a point, reading finished
 * lines and places without changing them. Lines are found by binary search, and the line's left
 * edge is then added to places measured from it.
 */
#include "platform/text/private/LineLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

int LineLayout::lineOfIndex(int index) const
{
    const auto next = std::ranges::upper_bound(_lines.begin() + 1, _lines.end(), index, {}, &Line::begin);
    return static_cast<int>(next - _lines.begin()) - 1;
}

int LineLayout::lineAt(double y) const
{
    const auto next = std::ranges::upper_bound(_lines.begin() + 1, _lines.end(), y, {}, &Line::top);
    return static_cast<int>(next - _lines.begin()) - 1;
}

std::optional<Rect> LineLayout::characterBox(int index) const
{
    const Line& line = _lines[lineOfIndex(index)];
    if (index < line.begin || index >= line.end)
        return {};
    return Rect{line.left + _places[index].left, line.top, _places[index].width, line.height()};
}

int LineLayout::characterAt(Point point) const
{
    const Line& line = _lines[lineAt(point.y)];
    for (int index = line.begin; index < line.end; ++index) {
        if (characterBox(index)->contains(point))
            return index;
    }
    return -1;
}

double LineLayout::caretX(const Line& line, int index) const
{
    if (line.begin == line.end)
        return line.left;
    const bool after = index >= line.end;
    const Place& place = _places[after ? line.end - 1 : index];
    // The right edge serves a caret after a left-to-right character or before a right-to-left one.
    return line.left + place.left + (after != place.rightToLeft ? place.width : 0);
}

Rect LineLayout::caretBox(int index) const
{
    const Line& line = _lines[lineOfIndex(index)];
    return {caretX(line, index), line.top, 0, line.height()};
}

int LineLayout::caretIndexAt(int lineIndex, double x) const
{
    const Line& line = _lines[lineIndex];
    // The end of a wrapped line is where the next line begins, and its caret stands there.
    const int last = line.wrapped ? line.end - 1 : line.end;
    int nearest = line.begin;
    for (int index = line.begin + 1; index <= last; ++index) {
        // Ties go to the later index, past characters of no width.
        if (std::abs(caretX(line, index) - x) <= std::abs(caretX(line, nearest) - x))
            nearest = index;
    }
    return nearest;
}

}  // namespace platform

#pragma once

#include "zorcomponents/core/Attributes.h"

#include <string_view>
#include <vector>

namespace zorcomponents {

/// One pass over the children of a form: hands out each child's cell and keeps the running position.
class Arrangement {
public:
    static constexpr std::string_view VERTICAL = "vertical";
    static constexpr std::string_view HORIZONTAL = "horizontal";
    static constexpr std::string_view COLUMNS = "columns";
    static constexpr std::string_view ROWS = "rows";
    static constexpr std::string_view FRAME = "frame";

    /// The mode of a form of that name, which its `widths` or `heights` overrule. Any other mode arranges vertically.
    static std::string modeOf(const Xml& form, std::string_view name);

    /// Whether a child node gets a cell.
    static bool isLaidOut(const Xml& node);

    /// How many child nodes of the form get a cell.
    static int numberOfColumns(const Xml& form);

    Arrangement(const Xml& form, const Attributes& area, std::string_view mode);

    /// The cell of the current child.
    Attributes cell(const Xml& element) const;

    /// Gives the current child its room. In a frame, that moves it to its `x` and `y`.
    void advance(DisplayObject& child, const Xml& element);
    void next() { ++_index; }

    int index() const { return _index; }
    bool atLast() const { return _index == _count - 1; }
    double position() const { return _position; }

    /// The height of the current row of rows, and otherwise the child's own.
    double heightOf(const DisplayObject& child) const;

private:
    enum class Kind { VERTICAL, HORIZONTAL, COLUMNS, ROWS, FRAME };

    static Kind kindOf(std::string_view mode);

    /// The column widths of `widths`, or the row heights of `heights`, with equal shares for those not listed.
    void customWidths(const Xml& form);
    void customHeights(const Xml& form);
    void divide(const Xml& form, std::string_view attribute, double length, double gap);
    double share() const;
    void flow(bool fromEnd, double start, double size, double gap);

    Attributes _area;
    Kind _kind;
    int _count = 0;
    int _index = 0;
    double _position = 0;

    /// The room that children aligned to the right or the bottom have taken.
    double _reserve = 0;

    /// The listed sizes of columns or rows, and the size of those that are not listed.
    std::vector<double> _shares;
    double _equalShare = 0;
};

}  // namespace zorcomponents

#pragma once

#include "korbalt/Namespace.h"
#include "zorcomponents/lists/UIDividedList.h"

namespace korbalt {

/// The tag `columnDividedList`: a divided list whose rows can be coloured and highlighted in two halves.
///
/// In two-column mode the keys `$leftColour` and `$rightColour` colour a row's halves; outside it `$tick` marks a row.
class ColumnDividedList : public UIDividedList {
public:
    /// The width of the check mark, and the x of its corner.
    static constexpr double SIZE = 18;
    static constexpr double HEAD = 6;

    /// Two-column mode, for the rows that are drawn and the presses that are made from now on.
    void columnHighlights(bool value) { _columnHighlights = value; }

    /// Whether the last press began left of the middle.
    bool firstColumn() const { return _firstColumn; }

protected:
    /// The height by which the check mark is centred, and the thickness of its strokes.
    static constexpr double HEIGHT = 16;
    static constexpr double WIDTH = 4;

    void mouseDown(const Event& event) override;
    void drawHighlight() override;
    void drawCell(double position, int count, const Value& record) override;

    void drawTick(double x, double y, Rgb colour);
    void drawSimpleCellColumns(double position, Rgb leftColour, Rgb rightColour);

    bool _columnHighlights = false;
    bool _firstColumn = false;

private:
    void drawTickedCell(double position, int count, const Value& record);
    void drawColumnCell(double position, int count, const Value& record);
};

}  // namespace korbalt

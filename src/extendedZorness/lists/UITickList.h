#pragma once

#include "extendedZorness/controls/UITick.h"
#include "zorcomponents/lists/UIList.h"

namespace extendedZorness {

/// The tag `tickList`: a list whose rows carry a tick at their right end that a tap turns on and off. A record's
/// `$tick` shows its tick when the row is built and follows every tap; with `tickBackground`, ticked rows take that
/// colour as their `$colour`. After a tap has changed ticks it sends `Event::CHANGE`, which does not bubble, before the
/// list's own events; it never sends `CLICK_START`, and controls inside its rows never take presses.
///
/// A row given as plain text has no record to keep its tick in: a tap shows or hides its tick until the rows are built
/// again.
class UITickList : public UIList {
public:
    static constexpr Rgb TICK_COLOUR = 0x9999AA;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// The positions among the rows shown, a search filter applied, whose tick is shown, in ascending order.
    Value tickIndexes() const;

    /// The records of those rows, in the same order.
    Value tickData() const;

    /// The tick of the row at that position among the rows shown; empty when it has none.
    Ref<UITick> tick(int row) const;

protected:
    void drawCell(double position, int count, const Value& record) override;
    void mouseUp(const Event& event) override;
    Ref<DisplayObject> pressButton(bool show = true) override;

    /// The tap on the armed row: its tick flips.
    virtual void doClick();

    /// Hides a row's tick, and forgets it in the row's record.
    void untick(int row);

    /// Shows or hides a row's tick, and keeps that in the row's record.
    void showTick(int row, bool shown);

    Rgb _tickColour = TICK_COLOUR;
    std::optional<Rgb> _tickBackground;

private:
    double tickX() const;
    double tickY(int count, double position) const;
    void redrawRowColours();
};

}  // namespace extendedZorness

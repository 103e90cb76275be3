#pragma once

#include "base/Handler.h"
#include "platform/time/Timer.h"
#include "zorcomponents/Namespace.h"

namespace zorcomponents {

/// Where the touch of a list stands in its click sequence, and what a cancel of it puts back. The list moves it from
/// one phase to the next; each move is one operation here, so the sequence reads in one place:
///
///     Idle --a press activates a row--> Armed --release, scroll or cancel--> Idle
///                                       Armed --release too quick to highlight--> Flashing --flash is out--> Idle
///     Idle --a classic click--> Ending --the click timer fires--> Idle
///
/// A click that is still ending (flashing, or classic) ends before the next touch begins, so that its listeners read
/// the row that it clicked rather than the one the next touch takes.
class ListPress {
public:
    enum class Phase {
        Idle,      ///< Nothing is armed, and no click is still to end.
        Armed,     ///< This touch has activated a row that may still become a click.
        Flashing,  ///< A quick tap has clicked; its end comes when the flash of its row goes out.
        Ending,    ///< A classic click; its end comes when the click timer fires.
    };

    ListPress() = default;
    ListPress(const ListPress&) = delete;
    ListPress& operator=(const ListPress&) = delete;
    ~ListPress() = default;

    /// Makes the flash timer, whose end calls `flashOut`.
    void listen(double flashDuration, const Handler& flashOut);

    Phase phase() const { return _phase; }

    /// Whether this touch has activated a row: armed, or clicked in the classic model.
    bool activated() const { return _phase == Phase::Armed || _phase == Phase::Ending; }

    /// A touch comes down: a cancel will put back `index`.
    void begin(int index);

    /// A row is activated. A click that is still ending keeps its phase.
    void arm();

    /// The touch ends as a click or a cancel; a click that is still ending keeps its phase.
    void disarm();

    /// The click's end waits for the flash, or for the classic click timer.
    void flash();
    void endLater() { _phase = Phase::Ending; }

    /// A click that was ending has ended.
    void ended() { _phase = Phase::Idle; }

    /// Stops the flash; true when it was on, so that its click is still to end.
    bool stopFlash();

    /// Ends everything, as when the list is cleared away.
    void reset();

    /// The index that a cancel puts back, and the group of a grouped list; -1 once the rows are new.
    int savedIndex = -1;
    int savedGroup = -1;

    /// The press came down on a heading of a grouped list, which reports it when the finger lifts.
    bool onHeading = false;

    /// A selection by code is under way: rows are highlighted, but none is armed.
    bool selecting = false;

private:
    Phase _phase = Phase::Idle;
    Ref<Timer> _flash;
};

}  // namespace zorcomponents

#pragma once

#include "korbalt/Namespace.h"
#include "zorcomponents/lists/UIDividedList.h"

namespace korbalt {

/// The tag `korbaltList`: a divided list in which a press can highlight the whole group of its row.
class CustomDividedList : public UIDividedList {
public:
    /// A group is highlighted whatever its rows' `$highlight` says.
    void highlightGroup(bool value) { _highlightGroup = value; }

protected:
    void drawHighlight() override;

    bool _highlightGroup = false;
};

}  // namespace korbalt

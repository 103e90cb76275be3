#pragma once

#include "extendedZorness/lists/UITickList.h"

namespace extendedZorness {

/// The tag `tickOneList`: a tick list that keeps one choice. A tap on another row moves the tick there from the row
/// that was chosen when the press began, and a tap on the ticked row clears it.
class UITickOneList : public UITickList {
protected:
    void mouseDown(const Event& event) override;
    void doClick() override;

    /// The row chosen when the current press began, or -1.
    int _rememberedRow = -1;
};

}  // namespace extendedZorness

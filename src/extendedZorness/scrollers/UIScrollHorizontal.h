#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/scrolling/Sideways.h"

namespace extendedZorness {

/// The tag `scrollHorizontal`: a touch scroller whose content moves sideways only, with its bar along the bottom.
class UIScrollHorizontal : public Sideways<UIScrollVertical> {
protected:
    void adjustMaximumSlide() override;
    void drawScrollBar() override;

private:
    double contentWidth() const;
};

}  // namespace extendedZorness

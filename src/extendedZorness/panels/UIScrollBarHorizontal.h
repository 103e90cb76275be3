#pragma once

#include "extendedZorness/panels/UIScrollBarVertical.h"

namespace extendedZorness {

/// A row of components in a clipped view, scrolled by a horizontal bar at its bottom. The inner form is built from the
/// element's children alone, so it takes none of the element's attributes; it starts them below its own top margin.
class UIScrollBarHorizontal : public UIScrollBarVertical {
public:
    void layout(const Attributes& attributes) override;

protected:
    Xml sliderXml() const override;
    Attributes sliderAttributes(const Attributes& attributes) override;
    void supplyTopMargin();
};

}  // namespace extendedZorness

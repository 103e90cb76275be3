#pragma once

#include "widgets/Namespace.h"

namespace widgets {

/// The full size of a scroll bar's target, of which its view rectangle shows a part.
class ScrollExtent {
public:
    virtual ~ScrollExtent() = default;
    virtual double totalwidth() const = 0;
    virtual double totalheight() const = 0;
};

}  // namespace widgets

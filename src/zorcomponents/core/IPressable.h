#pragma once

#include "zorcomponents/Namespace.h"

namespace zorcomponents {

/// Marks a container that is itself a control: a scroller presses it instead of searching inside it.
class IPressable {
public:
    virtual ~IPressable() = default;
};

}  // namespace zorcomponents

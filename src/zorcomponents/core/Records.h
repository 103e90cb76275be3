#pragma once

#include "base/Value.h"
#include "zorcomponents/Namespace.h"

namespace zorcomponents {

/// An item of a `data` element as a record: its attributes, or its tag as the label when it has none.
Value recordOfElement(const Xml& element);

}  // namespace zorcomponents

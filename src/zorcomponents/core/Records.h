#pragma once

#include "base/Value.h"
#include "zorcomponents/Namespace.h"

namespace zorcomponents {

/// An item of a `data` element as a record: its attributes, or its tag as the label when it has none.
Value recordOfElement(const Xml& element);

/// For each item of a `data` element its `label`, or else its tag.
std::vector<std::string> labelsOf(const Xml& data);

}  // namespace zorcomponents

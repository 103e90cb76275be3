#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/engine/TagTable.h"

namespace extendedZorness {

/// The tags that the extended engine adds.
TagTable extendedTags();

}  // namespace extendedZorness

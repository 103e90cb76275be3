#pragma once

#include "base/Value.h"
#include "zorcomponents/Namespace.h"

#include <string>
#include <vector>

namespace zorcomponents {

/// Sorts a list of records in place, by the first key and then the next; equal records keep their order.
///
/// A key's mode may hold the words "descending", "numeric" and "caseInsensitive"; without them the order is ascending
/// by text. A single mode serves every key.
void sortRecords(const Value& records, const std::vector<std::string>& keys, const std::vector<std::string>& modes);

}  // namespace zorcomponents

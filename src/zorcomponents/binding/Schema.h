#pragma once

#include "base/Value.h"
#include "zorcomponents/Namespace.h"

#include <string_view>

namespace zorcomponents {

// How a model turns a reply into rows and form values. A schema mirrors the shape of the reply: the text of each of its
// leaves, or else the leaf's tag, is a key, and so is the value of each attribute, or else its name. Texts that land
// under one key are joined by a blank, and what the reply lacks reads as "".

/// Follows a dotted path. An empty step takes the last member.
Value followPath(const Value& value, std::string_view path);

/// Follows a dotted path whose first step names the root.
Xml followPath(const Xml& document, std::string_view path);

/// The values that the children of the schema take from a decoded record.
Value parseAMFlist(const Value& record, const Xml& schema);

/// The rows of an element, or none. Without a schema, a filter that is not empty names the tag of the rows.
Value listData(const Xml& element, const Xml& schema, std::string_view filter);

/// The values of a form.
Value listValues(const Xml& item, const Xml& schema);

}  // namespace zorcomponents

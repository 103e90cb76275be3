#pragma once

#include "base/Value.h"
#include "zorcomponents/Namespace.h"

#include <string>

namespace zorcomponents {

/// A component that a form's `data` fills by id, and whose text a model sends.
class IFieldUI {
public:
    virtual ~IFieldUI() = default;

    /// A component with `xmlText` gives that `value.text()`; any other gives `fieldText(value)` to its `text`.
    virtual void fill(const Value& value) = 0;

    /// What a list does to the views of a row: a value that is one element keeps its tags.
    virtual void fillAsIs(const Value& value) { fill(value); }

    virtual std::string sentText() const { return {}; }
};

/// The value as text. Where that is one XML element, it gives the element's text, or its markup when it holds elements.
std::string fieldText(const Value& value);

}  // namespace zorcomponents

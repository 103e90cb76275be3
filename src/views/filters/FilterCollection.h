#pragma once

#include "base/Value.h"
#include "views/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

namespace views {

/// What `FilterPages` keeps under a name.
struct FilterCollection {
    /// The records by group; one that is not grouped has a single group.
    Value groups() const;

    /// All records in order.
    std::vector<Value> records() const;

    /// Request parameter text with a member for each record that has a parameter and a key.
    std::string parameters() const;

    /// The same, with live scoring's view type made to fit the period or the date, and without the one that does not.
    std::string parametersAdjusted() const;

    std::string mode;
    Value filters;
    bool grouped = false;
    int header = 0;
    bool search = false;
    bool canBid = false;
    bool changed = false;
};

/// Reads and writes the choice of one of a collection's records.
class FilterRecord {
public:
    struct Place {
        int group = 0;
        int index = 0;
    };

    explicit FilterRecord(Value record) : _record(std::move(record)) {}

    /// Whether the record is only a row, with neither choices nor a value.
    bool isPlain() const;

    /// Whether its choices are an empty list, which leaves it off the page.
    bool isEmpty() const;

    /// The choices by group.
    Value choices() const;
    std::string labelField() const;

    /// The value, or else the choice at the index, or else "-".
    std::string valueText() const;

    /// Where the current choice stands; the index is -1 after an exclusion.
    Place currentChoice() const;

    void choose(const Value& choice, int index) const;

    /// The parameters of the records that lose their choice to one made here.
    std::vector<std::string> exclusions() const;

    /// Takes the key and the index away, and leaves the value.
    void exclude() const;

private:
    std::string field(std::string_view name, std::string_view fallback) const;
    std::string choiceText(const Value& choice) const;

    Value _record;
};

}  // namespace views

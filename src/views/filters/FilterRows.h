#pragma once

#include "base/Value.h"
#include "views/filters/FilterCollection.h"

#include <string_view>
#include <vector>

namespace views {

/// The rows that show a filter collection, each paired with its record. Not every record has a row.
class FilterRows {
public:
    FilterRows() = default;

    /// Writes each filter's `rowIndex`.
    explicit FilterRows(const FilterCollection& collection);

    /// The data of the filter list.
    const Value& groups() const { return _groups; }

    /// The record of a filter's row; none for a plain row.
    Value recordAt(int group, int index) const;

    /// The record that is shown for a parameter, or none.
    Value recordOf(std::string_view parameter) const;

    /// Writes another value into the row of a record.
    void showValue(std::string_view value, int group, int index) const;
    void showValue(std::string_view value, std::string_view parameter) const;

private:
    struct Pair {
        Value record;
        int group = -1;
        int index = -1;
    };

    Pair pairOf(std::string_view parameter) const;

    Value _groups = Value::list();
    std::vector<Pair> _pairs;
};

}  // namespace views

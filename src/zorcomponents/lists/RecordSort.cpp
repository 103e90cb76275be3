/*
 * Turns key names and mode words into sort keys, sorts a copy of the records by them, and writes
 * the result back into the same list, position by position.
 */
#include "zorcomponents/lists/RecordSort.h"

#include "base/Number.h"
#include "base/Text.h"

#include <algorithm>
#include <compare>

namespace zorcomponents {

namespace {

struct SortKey {
    std::string name;
    bool descending;
    bool numeric;
    bool ignoresCase;

    std::weak_ordering compare(const Value& one, const Value& other) const
    {
        // Swapping the operands turns the order round but leaves equal records equal, so the
        // stable sort keeps their order when descending too.
        return descending ? ascending(other[name], one[name]) : ascending(one[name], other[name]);
    }

    std::weak_ordering ascending(const Value& one, const Value& other) const
    {
        // This ordering gives NaN a fixed place, where a plain `<` would break the consistency
        // that the sort relies on.
        if (numeric)
            return std::weak_order(one.number(), other.number());
        return ignoresCase ? toLower(one.text()) <=> toLower(other.text()) : one.text() <=> other.text();
    }
};

}  // namespace

void sortRecords(const Value& records, const std::vector<std::string>& keys, const std::vector<std::string>& modes)
{
    std::vector<SortKey> order;
    for (int i = 0; i < countOf(keys); ++i) {
        // With two modes, key 1 reads mode 1; with one mode, both read mode 0.
        const std::string mode = elementOr(modes, modes.size() == 1 ? 0 : i);
        order.push_back({std::string(trimmed(keys[i])), contains(mode, "descending"), contains(mode, "numeric"),
                         contains(mode, "caseInsensitive")});
    }

    std::vector<Value> sorted = records.items();
    std::ranges::stable_sort(sorted, [&order](const Value& one, const Value& other) {
        for (const SortKey& key : order) {
            if (const auto result = key.compare(one, other); std::is_neq(result))
                return std::is_lt(result);
        }
        return false;
    });
    for (int i = 0; i < countOf(sorted); ++i)
        records.set(i, sorted[i]);
}

}  // namespace zorcomponents

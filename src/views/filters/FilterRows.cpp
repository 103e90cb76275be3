/*
 * Builds the list data for a filter collection, one list of rows per group, and remembers for each
 * filter row the record behind it and its position. Filter rows and their records are separate
 * values: a position leads back to the record, and a new value is shown by rewriting the row's
 * label alone. Plain records get a row but no pair, and empty filters get neither.
 */
#include "views/filters/FilterRows.h"

#include "base/Markup.h"
#include "theme/Styles.h"

#include <algorithm>

namespace views {

namespace {

std::string formatted(std::string_view label, std::string_view value)
{
    return Markup()
        .raw(Styles::LIGHT)
        .open("b")
        .markupOrText(label)
        .close()
        .text(":")
        .lineBreak()
        .markupOrText(value)
        .str();
}

/// A row that takes its colour and its highlight from the record.
Value rowOf(const Value& record, const Value& label)
{
    Value row = Value::record({{"label", label}});
    for (std::string_view key : {"$colour", "$highlight"}) {
        if (!record[key].isNone())
            row.set(key, record[key]);
    }
    return row;
}

}  // namespace

FilterRows::FilterRows(const FilterCollection& collection)
{
    for (const Value& records : collection.groups().items()) {
        const Value rows = Value::list();
        for (const Value& record : records) {
            const FilterRecord filter(record);
            if (filter.isPlain()) {
                rows.append(collection.grouped ? rowOf(record, record["label"]) : record);
            } else if (!filter.isEmpty()) {
                // Both sizes are read before the row and its group are appended, so they are the
                // positions these are about to take. After one plain row a filter gets index 1; a
                // skipped empty filter uses up no index.
                record.set("rowIndex", rows.size());
                _pairs.push_back({record, _groups.size(), rows.size()});
                const Value label = record["label"];
                // The bare label is kept as `key`, because `label` now holds label and value
                // together and showValue has to build it anew.
                rows.append(rowOf(record, formatted(label.text(), filter.valueText())).set("key", label));
            }
        }
        _groups.append(rows);
    }
}

Value FilterRows::recordAt(int group, int index) const
{
    const auto pair = std::ranges::find_if(_pairs, [&](const Pair& p) { return p.group == group && p.index == index; });
    return pair == _pairs.end() ? Value() : pair->record;
}

FilterRows::Pair FilterRows::pairOf(std::string_view parameter) const
{
    // When two rows have the same parameter, the first one is taken.
    const auto pair = std::ranges::find(_pairs, parameter, [](const Pair& p) { return p.record["parameter"].text(); });
    return pair == _pairs.end() ? Pair() : *pair;
}

Value FilterRows::recordOf(std::string_view parameter) const
{
    return pairOf(parameter).record;
}

void FilterRows::showValue(std::string_view value, int group, int index) const
{
    const Value row = _groups[group][index];
    row.set("label", formatted(row["key"].text(), value));
}

void FilterRows::showValue(std::string_view value, std::string_view parameter) const
{
    const Pair pair = pairOf(parameter);
    showValue(value, pair.group, pair.index);
}

}  // namespace views

/*
 * Turns reply values into texts, grids, copies and numbers. Comparisons and conversions go through
 * `text()`, so an id sent as 7 and one sent as "7" count as the same. The functions keep no state,
 * and only `refresh` writes to an argument.
 */
#include "model/Replies.h"

#include "base/Number.h"

#include <algorithm>

namespace model {

std::vector<std::string> textsOf(const Value& list)
{
    std::vector<std::string> texts;
    for (const Value& item : list)
        texts.push_back(item.text());
    return texts;
}

Value textRow(const Value& cells)
{
    return Value::listOf(textsOf(cells));
}

Value textGrid(const Value& header, const Value& rows)
{
    Value grid = Value::list().append(textRow(header));
    for (const Value& row : rows)
        grid.append(textRow(row));
    return grid;
}

Value listCopy(const Value& list)
{
    return list.isList() ? list.deepCopy() : Value::list();
}

bool listsId(const Value& list, std::string_view id)
{
    return !id.empty() && std::ranges::any_of(list, [id](const Value& item) { return item.text() == id; });
}

Value findBy(const Value& list, std::string_view member, std::string_view text)
{
    for (const Value& record : list) {
        // The `isNone` test keeps a record that lacks the member from matching a search for an
        // empty text.
        if (!record[member].isNone() && record[member].text() == text)
            return record;
    }
    return {};
}

int wholeNumber(const Value& value)
{
    return toInt32(leadingInteger(value.text(), 10));
}

int placeOf(const Value& number)
{
    // "12" gives 11. A negative number is lifted to 0 first, so that it gives -1 just as 0 and a
    // text without a number do.
    return std::max(wholeNumber(number), 0) - 1;
}

void refresh(Value& kept, const Value& sent)
{
    // An empty text or list that was sent still replaces the kept value.
    if (!sent.isNone())
        kept = sent;
}

Value option(std::string_view label, std::string_view key)
{
    return Value::record({{"label", label}, {"key", key}});
}

}  // namespace model

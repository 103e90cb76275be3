/*
 * Walks a reply side by side with its schema and gathers the values it finds into records.
 * `listData` makes rows, plainly from the tags when there is no schema, and otherwise through
 * `mappedRows`, once it has stepped through an element that merely wraps them; `listValues` makes
 * the single record of a form. The helpers that return nothing write into a record owned by their
 * caller, so fields from different depths end up side by side in one flat record. Nothing is kept
 * between calls.
 */
#include "zorcomponents/binding/Schema.h"

#include "base/Number.h"
#include "base/Text.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace zorcomponents {

namespace {

Value memberOf(const Value& value, const std::string& name)
{
    if (name.empty())
        return value.isRecord() && !value.empty() ? value.members().back().second : value[value.size() - 1];
    // Only a list takes a step that starts with a digit as an index; in a record "2" remains a
    // key.
    return value.isList() && isDigit(name[0]) ? value[toInt32(toNumber(name))] : value[name];
}

void addText(const Value& result, const Xml& leaf, const std::string& text)
{
    const std::string key = leaf.text().empty() ? leaf.name() : leaf.text();
    // With "Ann" already under the key, "Lee" makes it "Ann Lee"; the test for an empty text
    // avoids a leading blank.
    const std::string earlier = result[key].text();
    result.set(key, earlier.empty() ? text : earlier + " " + text);
}

// Descends in the record and the schema together but keeps the same `result`. The leaves `first`
// and `last` inside `who`, both with the text "name", turn {who: {first: "Ann", last: "Lee"}} into
// {name: "Ann Lee"}.
void mapRecord(const Value& record, const Xml& schema, const Value& result)
{
    for (const Xml& field : schema.elements()) {
        if (field.hasElements())
            mapRecord(record[field.name()], field, result);
        else
            addText(result, field, record[field.name()].text());
    }
}

// The pattern decides which attributes are read. For an item with id="7", the pattern id="key"
// stores "7" under "key", and id="" stores it under "id". Unlike `addText`, this replaces an
// earlier value.
void attributeValues(const Xml& item, const Xml& pattern, const Value& result)
{
    for (const auto& [name, key] : pattern.attributes())
        result.set(key.empty() ? name : key, item.attribute(name));
}

void mapFields(const Xml& item, const std::vector<Xml>& fields, const Value& result)
{
    for (const Xml& field : fields) {
        // The children of a schema element may include text nodes, which have no tag to look up.
        if (!field.isElement())
            continue;
        const Xml source = item.child(field.name());
        if (field.hasElements()) {
            for (const Xml& inner : field.elements())
                attributeValues(source, inner, result);
            mapFields(source, field.children(), result);
        } else {
            attributeValues(source, field, result);
            addText(result, field, source.content());
        }
    }
}

Value listObject(const Xml& item, const std::vector<Xml>& fields)
{
    // A schema row that holds only a text, such as "name", names the key for the row's own text.
    // `mapFields` skips text nodes and would leave such a row empty.
    if (!item.hasElements() && fields.size() == 1 && fields[0].isText())
        return Value::record({{fields[0].text(), item.text()}});
    Value row = Value::record();
    mapFields(item, fields, row);
    return row;
}

Value xmlToObject(const Xml& element)
{
    // A lone leaf needs its tag as the key, or its text would have none. Leaves further down are
    // stored by the loop below, where the last of several equal tags wins.
    if (!element.hasElements() && !element.text().empty())
        return Value::record({{element.name(), element.text()}});
    Value result = Value::record();
    for (const Xml& child : element.elements())
        result.set(child.name(), child.hasElements() ? xmlToObject(child) : Value(child.text()));
    return result;
}

Value plainRows(const Xml& element, std::string_view filter)
{
    Value rows = Value::list();
    for (const Xml& item : filter.empty() ? element.elements() : element.elements(filter))
        rows.append(xmlToObject(item));
    return rows;
}

Value mappedRows(const Xml& element, const Xml& schema)
{
    // The fields of all row patterns are pooled, so rows with different tags get the same keys.
    std::vector<Xml> fields;
    for (const Xml& pattern : schema.elements()) {
        const auto own = pattern.children();
        fields.insert(fields.end(), own.begin(), own.end());
    }
    Value rows = Value::list();
    for (const Xml& item : element.elements()) {
        if (!schema.child(item.name()))
            continue;
        const Value row = listObject(item, fields);
        // Set after the fields, so an attribute replaces a field's text under the same key.
        attributeValues(item, schema.firstElement(), row);
        rows.append(row);
    }
    return rows;
}

/// Tells the only row of a reply from an element that wraps the rows: a row holds each of its fields once, and some of
/// them are leaves.
bool looksLikeRow(const Xml& item, const Xml& pattern)
{
    std::set<std::string> tags;
    for (const Xml& field : item.elements()) {
        // A repeated tag, such as two `item` elements, marks a wrapper.
        if (!tags.insert(field.name()).second)
            return false;
    }
    return !tags.empty() && !std::ranges::all_of(pattern.elements(), &Xml::hasElements);
}

}  // namespace

Value followPath(const Value& value, std::string_view path)
{
    Value reached = value;
    // An empty path means the value itself, not an empty step, which `memberOf` takes as the last
    // member.
    if (path.empty())
        return reached;
    for (const auto& step : split(path, "."))
        reached = memberOf(reached, step);
    return reached;
}

Xml followPath(const Xml& document, std::string_view path)
{
    Xml reached = document;
    const auto steps = split(path, ".");
    // The first step stands for the document and is not compared with its tag: "reply.body.rows"
    // looks up `body`, then `rows`.
    for (const auto& step : steps | std::views::drop(1))
        reached = reached.child(step);
    return reached;
}

Value parseAMFlist(const Value& record, const Xml& schema)
{
    Value result = Value::record();
    mapRecord(record, schema, result);
    return result;
}

Value listData(const Xml& element, const Xml& schema, std::string_view filter)
{
    if (!schema)
        return plainRows(element, filter);
    const auto items = element.children();
    if (items.empty())
        return {};
    // Take a schema `data` > `list` > `item` > `name`. A reply with one `item` is entered at
    // `list`, since the pattern's only child has children itself, and stops there, since `name` is
    // a leaf and marks `item` as a row.
    const bool mayWrap = items.size() == 1 && schema.children().size() == 1 && schema.firstElement().hasElements();
    if (mayWrap && !looksLikeRow(items[0], schema.firstElement()))
        return listData(items[0], schema.firstElement(), filter);
    return mappedRows(element, schema);
}

Value listValues(const Xml& item, const Xml& schema)
{
    if (!schema)
        return xmlToObject(item);
    Value result = Value::record();
    attributeValues(item, schema, result);
    // An item without child elements gives its text under the schema's own tag.
    if (item.hasElements())
        mapFields(item, schema.children(), result);
    else
        result.set(schema.name(), item.text());
    return result;
}

}  // namespace zorcomponents

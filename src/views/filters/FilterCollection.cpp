#include "views/filters/FilterCollection.h"

#include "base/Json.h"
#include "base/Text.h"

#include <algorithm>

namespace views {

namespace {

constexpr std::string_view VIEW_TYPE = "viewType";
constexpr std::string_view PERIOD = "period";
constexpr std::string_view DATE = "date";
constexpr std::string_view BY_DATE = "1";
constexpr std::string_view BY_PERIOD = "2";

/// A request's members in order. A name may occur more than once, and then stands for the first of them.
class Members {
public:
    explicit Members(const std::vector<Value>& records)
    {
        for (const Value& record : records) {
            const std::string parameter = record["parameter"].text();
            const Value key = record["key"];
            const bool defaultOrder = parameter == "sort" && key.text() == "SCORE";
            if (!parameter.empty() && key.flag() && !defaultOrder)
                add(parameter, key.text());
        }
    }

    void add(std::string_view name, std::string_view value) { _members.emplace_back(name, value); }

    std::string value(std::string_view name) const
    {
        const auto member = find(name);
        return member == _members.end() ? "" : member->second;
    }

    void remove(std::string_view name)
    {
        if (const auto member = find(name); member != _members.end())
            _members.erase(member);
    }

    std::string text() const
    {
        JsonMembers json;
        for (const auto& [name, value] : _members)
            json.add(name, value);
        return json.str();
    }

private:
    using Member = std::pair<std::string, std::string>;

    std::vector<Member>::const_iterator find(std::string_view name) const
    {
        return std::ranges::find(_members, name, &Member::first);
    }

    std::vector<Member> _members;
};

/// Only dates hold a dash.
bool looksLikeDate(std::string_view value)
{
    return contains(value, "-");
}

Value asGroups(const Value& list, bool grouped)
{
    return grouped ? list : Value::list().append(list);
}

}  // namespace

Value FilterCollection::groups() const
{
    return asGroups(filters, grouped);
}

std::vector<Value> FilterCollection::records() const
{
    std::vector<Value> all;
    for (const Value& group : groups().items())
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

std::string FilterCollection::parameters() const
{
    return Members(records()).text();
}

std::string FilterCollection::parametersAdjusted() const
{
    Members members(records());
    const std::string viewType = members.value(VIEW_TYPE);
    const std::string period = members.value(PERIOD);
    const std::string date = members.value(DATE);

    if (viewType.empty() || looksLikeDate(viewType)) {
        members.remove(VIEW_TYPE);
        if (!date.empty() || !period.empty())
            members.add(VIEW_TYPE, date.empty() ? BY_PERIOD : BY_DATE);
    }
    if (viewType == BY_PERIOD || !looksLikeDate(date))
        members.remove(DATE);
    if (viewType == BY_DATE || looksLikeDate(period))
        members.remove(PERIOD);
    return members.text();
}

bool FilterRecord::isPlain() const
{
    return _record["data"].isNone() && _record["value"].isNone();
}

bool FilterRecord::isEmpty() const
{
    return _record["data"].isList() && _record["data"].empty();
}

Value FilterRecord::choices() const
{
    return _record["data"].isList() ? asGroups(_record["data"], _record["grouped"].flag()) : Value::list();
}

std::string FilterRecord::field(std::string_view name, std::string_view fallback) const
{
    return _record[name].flag() ? _record[name].text() : std::string(fallback);
}

std::string FilterRecord::labelField() const
{
    return field("labelField", "label");
}

std::string FilterRecord::choiceText(const Value& choice) const
{
    return (choice.isRecord() ? choice[labelField()] : choice).text();
}

std::string FilterRecord::valueText() const
{
    if (std::string value = _record["value"].text(); !value.empty())
        return value;
    const Value choice = choices()[0][_record["index"].integer()];
    return choice.isNone() ? "-" : choiceText(choice);
}

FilterRecord::Place FilterRecord::currentChoice() const
{
    // An index does not tell its group, so among several groups the value is asked first.
    const Value groups = choices();
    const int index = _record["index"].integer();
    if (index < 0 || (index > 0 && groups.size() == 1))
        return {0, index};

    for (int group = 0; group < groups.size(); ++group) {
        for (int i = 0; i < groups[group].size(); ++i) {
            if (choiceText(groups[group][i]) == _record["value"].text())
                return {group, i};
        }
    }
    return {0, index};
}

void FilterRecord::choose(const Value& choice, int index) const
{
    const std::string keyField = field("keyField", "key");
    _record.set("value", choiceText(choice)).set("index", index);
    _record.set("key", choice.has(keyField) ? choice[keyField] : Value(std::to_string(index + 1)));
}

std::vector<std::string> FilterRecord::exclusions() const
{
    return _record["exclude"].flag() ? split(_record["exclude"].text(), ",") : std::vector<std::string>();
}

void FilterRecord::exclude() const
{
    _record.set("index", -1).set("key", "");
}

}  // namespace views

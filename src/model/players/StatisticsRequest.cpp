/*
 * Turns the filter members of a held JSON reply into choice lists and into the label or place of
 * the choice shown. The filter values are read through `data` on each call, with nothing cached
 * here. The player helpers at the end combine a player's record with his status flag and with the
 * status map, which may be absent.
 */
#include "model/players/StatisticsRequest.h"

#include "base/Number.h"
#include "model/Replies.h"
#include "model/players/PlayersRequest.h"

namespace model {

namespace {

// The shown value is matched as text against `member`, which is the id for timeframes and the code
// for seasons.
std::string shortNameOf(const Value& choices, std::string_view member, const Value& shown)
{
    const Value choice = findBy(choices, member, shown.text());
    return choice.isNone() ? "-" : choice["shortName"].text();
}

}  // namespace

Value StatisticsRequest::statisticsTimeframeTypes() const
{
    Value choices = Value::list();
    for (const Value& type : data("statisticsTimeframeTypes")) {
        choices.append(Value::record({
            {"label", type["shortName"].text()},
            {"id", type["id"].text()},
            {"code", type["code"].text()},
        }));
    }
    return choices;
}

std::string StatisticsRequest::timeframeType() const
{
    return shortNameOf(data("statisticsTimeframeTypes"), "id", data("displayedTimeframeType"));
}

Value StatisticsRequest::seasonOrProjections() const
{
    Value choices = Value::list();
    for (const Value& season : data("seasonOrProjections"))
        choices.append(Value::record({{"label", season["shortName"].text()}, {"code", season["code"].text()}}));
    return choices;
}

std::string StatisticsRequest::seasonOrProjection() const
{
    return shortNameOf(data("seasonOrProjections"), "code", data("displayedSeasonOrProjection"));
}

std::vector<std::string> StatisticsRequest::periodList() const
{
    std::vector<std::string> names;
    for (const Value& period : data("periodList")) {
        // The number comes from the names kept so far, so an entry that is not text uses up no
        // number.
        if (period.isText())
            names.push_back(numberText(countOf(names) + 1) + " " + period.text());
    }
    return names;
}

int StatisticsRequest::periodIndex() const
{
    return placeOf(data("displayedPeriod"));
}

Value StatisticsRequest::goBackDayOptions() const
{
    const Value names = data("goBackDayNames");
    if (!names.isList())
        return {};

    Value choices = Value::list().append(option("no", ""));
    for (int index = 0; index < names.size(); ++index)
        choices.append(option(names[index].text(), data("goBackDays")[index].text()));
    return choices;
}

int StatisticsRequest::goBackDaysIndex() const
{
    const std::string shown = data("displayedGoBackDays").text();
    // `goBackDayOptions` puts "no" first, which moves the places by one: a value at place 2 of
    // `goBackDays` is choice 3. The text "null" selects choice 0, "no".
    return shown == "null" ? 0 : textRow(data("goBackDays")).indexOf(shown) + 1;
}

Value StatisticsRequest::scoringCategoryTypes() const
{
    return listCopy(data("scoringCategoryTypes"));
}

bool StatisticsRequest::claimsDropsAllowed() const
{
    return data("claimsDropsAllowed").flag();
}

Value StatisticsRequest::nameCell(const Value& player)
{
    // A name that is markup shows as markup, and any other exactly as it is, as every cell decides.
    const Value name = player["name"].text();
    // The flag may be null, and then the cell is the bare name instead of a list.
    const auto flag = PlayersRequest::flagClass(wholeNumber(player["status"]));
    return flag ? Value::list({name, flag}) : name;
}

std::string StatisticsRequest::statusText(const Value& player) const
{
    const Value status = player["status"];
    // The map pointer is tested first because it may not have been set. A status whose `flag()` is
    // false gives "" without a lookup.
    return _playerStatus && status.flag() ? _playerStatus->map()[status.text()]["name"].text() : "";
}

}  // namespace model

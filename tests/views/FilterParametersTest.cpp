/*
 * Checks how a FilterCollection turns its records into quoted "parameter":"key" pairs, parted by
 * commas and in the order of the records. One test covers which records are taken and how keys are
 * escaped. The other covers the adjusted form, which may drop pairs or add a view type at the end.
 */
#include "views/filters/FilterCollection.h"

#include <gmock/gmock.h>

namespace views {
namespace {

/// A collection of one record for each pair of parameter and key.
FilterCollection collectionOf(std::initializer_list<std::pair<const char*, Value>> keys)
{
    const Value records = Value::list();
    for (const auto& [parameter, key] : keys)
        records.append(Value::record({{"parameter", parameter}, {"key", key}}));
    return {.mode = "filterMode", .filters = records};
}

TEST(FilterParameters, TakeRecordsWithAParameterAndAKeyButNeverTheDefaultSort)
{
    const FilterCollection collection = collectionOf({
        {"viewType", "1"},
        {"sort", "SCORE"},
        {"teamId", ""},
        {"statsType", 0},
        {"numDays", "0"},
        {"", "7"},
        {"sort", "NAME"},
        {"search", R"(say "hi" \ 5)"},
    });
    // The collection is const, but its list is a shared handle, so the append still reaches it.
    // This record has neither parameter nor key and must add nothing.
    collection.filters.append(Value::record({{"label", "Reset All Filters"}}));

    // The text "0" is kept while the number 0 is dropped, as are the empty key, the empty
    // parameter and the sort by SCORE.
    EXPECT_EQ(collection.parameters(), R"("viewType":"1", "numDays":"0", "sort":"NAME", "search":"say \"hi\" \\ 5")");
}

// Live scoring's view type goes with the one of period and date that fits it: "1" a date, "2" a period.
TEST(FilterParameters, AdjustedForLiveScoringKeepTheViewTypeThatFitsAndDropWhatDoesNot)
{
    struct Case {
        FilterCollection collection;
        std::string expected;
    };
    // A view type of "1-2" counts as none: beside a date it gives way to "1", added at the end,
    // and alone it leaves nothing. A date without dashes or a range of periods is dropped, while
    // the view type stays.
    const Case cases[] = {
        {collectionOf({}), ""},
        {collectionOf({{"date", "2026-06-15"}}), R"("date":"2026-06-15", "viewType":"1")"},
        {collectionOf({{"period", "12"}}), R"("period":"12", "viewType":"2")"},
        {collectionOf({{"viewType", "1"}, {"period", "12"}, {"date", "2026-06-15"}}),
         R"("viewType":"1", "date":"2026-06-15")"},
        {collectionOf({{"viewType", "2"}, {"period", "12"}, {"date", "2026-06-15"}}),
         R"("viewType":"2", "period":"12")"},
        {collectionOf({{"viewType", "1"}, {"date", "20260615"}}), R"("viewType":"1")"},
        {collectionOf({{"viewType", "2"}, {"period", "11-12"}}), R"("viewType":"2")"},
        {collectionOf({{"viewType", "1-2"}, {"date", "2026-06-15"}}), R"("date":"2026-06-15", "viewType":"1")"},
        {collectionOf({{"viewType", "1-2"}}), ""},
        {collectionOf({{"period", "12"}, {"viewType", "3"}}), R"("period":"12", "viewType":"3")"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.collection.parametersAdjusted(), each.expected) << each.collection.parameters();
}

}  // namespace
}  // namespace views

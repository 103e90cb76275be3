#include "Journey.h"

#include "views/data/DataGrids.h"

namespace journeys {
namespace {

/// From the middle of the grids to a page button.
constexpr double PAGE_BUTTON_OFFSET = 40;

class RefusedReads : public LeagueJourney {
protected:
    /// Taps the button that asks for the next page, and gives the page number that went out with it.
    std::string pageDown(const std::string& method)
    {
        const auto grids = views::DataGrids::dataGrids();
        const auto& area = grids->attributes();
        tap(grids->localToGlobal({area.width / 2, area.height / 2 + PAGE_BUTTON_OFFSET}));
        const auto asked = received(method);
        if (asked.empty())
            return "";
        const standin::Json page = asked.back().data.value("pageNumber", standin::Json());
        return page.is_string() ? page.get<std::string>() : page.dump();
    }
};

struct PagedList {
    const char* name;
    const char* method;
    const char* tab;
    /// The item of the tab's menu, if it has one.
    const char* item;
    /// A text of the first page's rows.
    const char* row;
};

void PrintTo(const PagedList& list, std::ostream* out)
{
    *out << list.name;
}

class RefusedPage : public RefusedReads, public ::testing::WithParamInterface<PagedList> {};

TEST_P(RefusedPage, LeavesThePageShownWithItsNumberAndTheNextPageIsTheOneAfterIt)
{
    const PagedList& list = GetParam();
    // Every reply claims three pages, whatever the list holds.
    _service.edit(
        list.method, [](standin::Json& data) { data["paginatedResultSet"]["totalNumPages"] = 3; },
        standin::Times::Always);
    tapTab(list.tab);
    if (list.item)
        tapText(list.item);
    ASSERT_TRUE(shows("page 1/3")) << screen();
    ASSERT_TRUE(shows(list.row)) << screen();

    _service.refuse(list.method, "The list is being counted.");
    EXPECT_EQ(pageDown(list.method), "2");
    tapText("ok");
    EXPECT_TRUE(shows("page 1/3")) << screen();
    EXPECT_TRUE(shows(list.row)) << screen();

    EXPECT_EQ(pageDown(list.method), "2");
    EXPECT_TRUE(shows("page 2/3")) << screen();
}

INSTANTIATE_TEST_SUITE_P(Lists, RefusedPage,
                         ::testing::Values(PagedList{"PlayerPool", "getPlayerStats", "Players", nullptr,
                                                     "Silas Rookwell"},
                                           PagedList{"TransactionHistory", "getTransactionHistory", "Trans",
                                                     "Transaction History", "claimed"}),
                         [](const ::testing::TestParamInfo<PagedList>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace journeys

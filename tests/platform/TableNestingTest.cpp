#include "platform/system/TableNesting.h"

#include <gmock/gmock.h>

#include <regex>

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string nested(int levels, std::string_view opening = "<table><tr><td>")
{
    std::string html;
    for (int level = 0; level < levels; ++level)
        html += std::string(opening) + "L" + std::to_string(level) + " ";
    for (int level = 0; level < levels; ++level)
        html += "</td></tr></table>";
    return html;
}

int count(const std::string& text, const std::string& pattern)
{
    const std::regex expression(pattern, std::regex::icase);
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), expression), {}));
}

TEST(TableNesting, APageWithinTheBoundStaysAsItIs)
{
    const std::string pages[] = {
        nested(MOST_TABLE_LEVELS),
        R"(<p title="a > b">x < y</p><!-- <table><table><table><table><table> --><TABLE><TR><TD>1</TD></TR></TABLE>)",
        "<b>bold</b> &amp; <table",
    };
    for (const std::string& page : pages)
        EXPECT_EQ(withTablesNestedAtMost(page), page);
}

/// The deeper tables lose their tags but none of their text, and the levels above close as they opened.
TEST(TableNesting, DeeperTablesAreLaidOutFlat)
{
    for (const auto opening : {"<table><tr><td>", "<TABLE border='1'><TR><TH>", "< table><tbody><tr><td>"}) {
        const std::string flat = withTablesNestedAtMost(nested(3000, opening));
        EXPECT_EQ(count(flat, "<\\s*table"), MOST_TABLE_LEVELS) << opening;
        EXPECT_EQ(count(flat, "</table>"), MOST_TABLE_LEVELS) << opening;
        EXPECT_EQ(count(flat, "<t[dh]"), MOST_TABLE_LEVELS) << opening;
        EXPECT_THAT(flat, HasSubstr("<br/><br/> L2999 ")) << opening;
        EXPECT_EQ(count(flat, "L[0-9]+ "), 3000) << opening;
        EXPECT_LT(flat.size(), nested(3000, opening).size());
    }

    // A "<" that starts no tag is no cover for the table after it.
    EXPECT_EQ(count(withTablesNestedAtMost("a < b" + nested(3000)), "<\\s*table"), MOST_TABLE_LEVELS);

    // A table beside a deep one is at its own level again.
    const std::string beside = withTablesNestedAtMost(nested(MOST_TABLE_LEVELS + 2) + nested(2));
    EXPECT_THAT(beside, HasSubstr(nested(2)));
    EXPECT_THAT(withTablesNestedAtMost("<table><tr><td>" + nested(MOST_TABLE_LEVELS)),
                Not(HasSubstr("<td>L" + std::to_string(MOST_TABLE_LEVELS - 1))));
}

}  // namespace
}  // namespace platform

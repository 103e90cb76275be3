/*
 * Checks three list types on the stage: which band lights up under a held row, how row colours and
 * ticks are painted, and how a search field filters. The fixture's openTag builds the list and
 * fills it, after which presses at the centre of a found text pick the row. Bands are read while
 * the pointer is still down, and a pause after the release keeps one press apart from the next.
 * Modes are switched on the open list, so later checks in a test depend on the earlier switches.
 */
#include "korbalt/ColumnDividedList.h"
#include "korbalt/CustomDividedList.h"
#include "korbalt/UIKorbaltSearch.h"
#include "korbalt/UISearchGroupedList.h"
#include "support/ListFixture.h"
#include "support/Toolkit.h"

namespace korbalt {

namespace {

using GroupHighlight = support::ListFixture<CustomDividedList>;
using ColumnList = support::ListFixture<ColumnDividedList>;
using SearchList = support::ListFixture<UISearchGroupedList>;

constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;
constexpr Rgb BLUE = 0x0000FF;

Value row(const char* label, std::initializer_list<Value::Member> more = {})
{
    return Value::record(more).set("label", label);
}

TEST_F(GroupHighlight, CoversTheWholeGroupOfThePressedRow)
{
    openTag("korbaltList", "", ROW,
            Value::list({Value::list({row("a")}), Value::list({row("b"), row("c", {{"$highlight", false}})})}));
    const auto hold = [&](const char* label) {
        const Point at = drive::Driver::centreOf(driver.findText(label));
        // Dragging from a point to itself is a press that stays down, which is the state whose
        // highlight is wanted; the release must come after the band is read.
        driver.dragWithoutRelease(at, at);
        const Rect band = highlight();
        driver.up(at.x, at.y);
        driver.wait(500);
        return band;
    };

    const Rect single = hold("b");
    EXPECT_EQ(single.height, 39);

    list->highlightGroup(true);
    // Two rows of 39 with a line of 1 each make 80, starting 1 above the single band. Row c
    // switches its own highlight off, yet pressing it lights the group and still makes it the
    // current row.
    EXPECT_EQ(hold("c"), (Rect{0, single.y - 1, 360, 80}));
    EXPECT_EQ(list->row()["label"], "c");

    list->highlightPressed(false);
    EXPECT_TRUE(hold("b").empty());
}

TEST_F(ColumnList, HighlightsThePressedHalf)
{
    for (const bool ownHeights : {false, true}) {
        openTag("columnDividedList", ownHeights ? "autoLayout='true'" : "", ROW, Value::list({numbered(3)}));
        const double y = drive::Driver::centreOf(driver.findText("1")).y;
        const auto hold = [&](double x) {
            driver.dragWithoutRelease({x, y}, {x, y});
            const Rect band = highlight();
            driver.up(x, y);
            driver.wait(support::TAPS_APART_MILLISECONDS);
            return band;
        };

        const Rect whole = hold(179);
        EXPECT_EQ(whole.width, 360);
        // With rows of their own heights, a half's band starts 1 lower than the whole row's band.
        const double top = whole.y + (ownHeights ? 1 : 0);

        list->columnHighlights(true);
        // The press and the drawing split at different places: x = 179 counts as left and 180 as
        // right, but the bands meet at 178.
        EXPECT_EQ(hold(179), Rect::between({0, top}, {178, whole.bottom()}));
        EXPECT_TRUE(list->firstColumn());
        EXPECT_EQ(hold(180), Rect::between({178, top}, {360, whole.bottom()}));
        EXPECT_FALSE(list->firstColumn());
    }
}

TEST_F(ColumnList, ColoursHalvesInColumnModeAndDrawsTicksOutsideIt)
{
    openTag("columnDividedList", "background='#CCCCCC,#EEEEEE'", ROW, {});
    const Value rows = Value::list({Value::list({
        row("both", {{"$leftColour", RED}, {"$rightColour", GREEN}}),
        row("left", {{"$leftColour", RED}}),
        row("right", {{"$rightColour", GREEN}, {"$colour", BLUE}}),
        row("ticked", {{"$colour", BLUE}, {"$tick", true}}),
    })});
    const auto colourAt = [&](int x, const char* label, int below = 0) {
        return driver.pixel(x, static_cast<int>(drive::Driver::centreOf(driver.findText(label)).y) + below);
    };

    list->data(rows);
    EXPECT_EQ(colourAt(179, "both"), 0xEEEEEEU);
    EXPECT_EQ(colourAt(340, "ticked", 9), 0x333333U);

    // The same rows are given again after the mode is switched, so that they are built in column
    // mode.
    list->columnHighlights(true);
    list->data(rows);
    // A half takes its own colour first, then the row's $colour, then the list's background. Row
    // right has only a right colour, so its left half falls back to BLUE; row left has neither for
    // its right half and shows 0xEEEEEE.
    const std::tuple<const char*, Rgb, Rgb> halves[] = {
        {"both", RED, GREEN}, {"left", RED, 0xEEEEEE}, {"right", BLUE, GREEN}, {"ticked", BLUE, BLUE}};
    for (const auto& [label, left, right] : halves) {
        EXPECT_EQ(colourAt(179, label), left) << label;
        EXPECT_EQ(colourAt(180, label), right) << label;
    }
    // The pixel that showed the dark tick before now has the row's colour: column mode draws no
    // tick.
    EXPECT_EQ(colourAt(340, "ticked", 9), BLUE);
}

TEST_F(SearchList, FiltersAnywhereInAValueThroughTheClientsField)
{
    openTag("searchGroupedList", "",
            "<search id='search' field='label' begins='true' clearButton='true' background='#FF0000,#00FF00'/>",
            Value::list({Value::list({row("Centre"), row("Forward"), row("Guard")})}));
    const auto search = list->findViewById<UIKorbaltSearch>("search");
    ASSERT_TRUE(search);
    EXPECT_EQ(search->theHeight(), 49);
    // The first background colour fills the margin, 10 wide on the left, and the second the field
    // inside it.
    EXPECT_EQ(driver.pixel(9, 30), RED);
    EXPECT_EQ(driver.pixel(10, 30), GREEN);
    EXPECT_EQ(driver.pixel(351, 30), RED);

    driver.tap(search->inputField());
    driver.type("ARD");
    // ARD is found inside Forward and Guard in spite of its case and of begins='true'. The first
    // text is the field's own content.
    EXPECT_EQ(driver.texts(list), (Texts{"ARD", "Forward", "Guard"}));

    driver.tap(337, 46);
    EXPECT_EQ(search->text(), "");
}

}  // namespace

}  // namespace korbalt

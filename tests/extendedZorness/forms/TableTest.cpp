/*
 * Checks a table of cells in two ways: first the bare geometry of its fill and grid lines, which
 * tableGrid computes from a TableLayout without a stage, then a UITable that a Driver builds from
 * markup, judged by its pixels, texts and positions. Most of the stage tests share one markup
 * constant, into which tableLayout puts the attribute under test, so they look at the same six
 * cells. Because ids repeat from cell to cell, the later tests also pin down how a search or a
 * fill is narrowed to one of them.
 */
#include "drive/Driver.h"
#include "extendedZorness/forms/TableGrid.h"
#include "extendedZorness/forms/UITable.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

namespace extendedZorness {

namespace {

using drive::Driver;

TableLayout::Row rowAt(double y, double height, std::vector<double> cellXs)
{
    return {.y = y, .height = height, .gapH = 8, .cellXs = std::move(cellXs)};
}

TEST(TableLines, LinesRunThroughTheGapsAndFrameTheRightAndBottom)
{
    const TableLayout table{.border = 10,
                            .width = 300,
                            .height = 100,
                            .fixedWidth = 300,
                            .fixedHeight = 100,
                            .gapH = 8,
                            .gapV = 8,
                            .rows = {rowAt(14, 40, {0, 100, 200}), rowAt(62, 40, {0, 100, 200})}};
    const TableGrid grid = tableGrid(table);
    // The grid reaches half a gap beyond the cells: its left edge is 10 - 8 / 2 = 6, its top 14 -
    // 8 / 2 = 10 and its width 300 + 8 = 308.
    EXPECT_EQ(grid.fill, (Rect{6, 10, 308, 109}));
    // A horizontal line lies half a gap above its row, so the second is at 62 - 4 = 58. The
    // verticals start one pixel below it and are 40 + 8 - 1 = 47 high, so the two do not overlap.
    // The right frame line at 314 lies just past the fill, the bottom one at 118 on the fill's
    // last pixel row. The order of the list counts too.
    const std::vector<Rect> expected = {
        {6, 10, 308, 1}, {6, 11, 1, 47},   {106, 11, 1, 47}, {206, 11, 1, 47},  {6, 58, 308, 1},
        {6, 59, 1, 47},  {106, 59, 1, 47}, {206, 59, 1, 47}, {314, 10, 1, 109}, {6, 118, 308, 1},
    };
    EXPECT_EQ(grid.lines, expected);
}

TEST(TableLines, WithoutABorderTheLinesAreCutAtTheTopLeftAndTheEdgesStayInside)
{
    const TableLayout table{.border = 0,
                            .width = 200,
                            .height = 50,
                            .fixedWidth = 200,
                            .fixedHeight = 50,
                            .gapH = 8,
                            .gapV = 8,
                            .rows = {rowAt(0, 50, {0, 100})}};
    const TableGrid grid = tableGrid(table);
    EXPECT_EQ(grid.fill, (Rect{0, 0, 195, 49}));
    // Half a gap would put the corner at -4, so it is cut to 0: the top line keeps 204 of its 208
    // pixels and still ends at 204. The right and bottom edges move in to 199 and 49, the last
    // pixels of a table of 200 by 50.
    const std::vector<Rect> expected = {
        {0, 0, 204, 1}, {0, 1, 1, 53}, {96, 1, 1, 53}, {199, 0, 1, 49}, {0, 49, 195, 1},
    };
    EXPECT_EQ(grid.lines, expected);
}

TEST(TableLines, ATableWithoutRowsHasOnlyItsFill)
{
    const TableGrid grid = tableGrid({.border = 0,
                                      .width = 100,
                                      .height = 40,
                                      .fixedWidth = 100,
                                      .fixedHeight = 40,
                                      .gapH = 0,
                                      .gapV = 0,
                                      .rows = {}});
    // Even without gaps the fill is one pixel smaller each way than the table's 100 by 40.
    EXPECT_EQ(grid.fill, (Rect{0, 0, 99, 39}));
    EXPECT_TRUE(grid.lines.empty());
}

/// Two rows of three cells 100 wide, the second row 50 down; the table starts at x 100 of the stage.
constexpr std::string_view TABLE = R"(
    <columns widths="100,300" gapH="0" border="false">
        <vertical/>
        <table id="table" gapH="0" gapV="0" heights="50,50" height="100" lineColour="#FF0000" background="#FFFF00"
               LINES>
            <columns widths="100,100,100" gapH="0">
                <vertical><label id="name">A</label></vertical>
                <vertical><label id="name">B</label></vertical>
                <vertical><label id="name">C</label><label id="other">c</label></vertical>
            </columns>
            <columns widths="100,100,100" gapH="0">
                <vertical><label id="name">D</label></vertical>
                <vertical><label id="name">E</label></vertical>
                <vertical><label id="name">F</label></vertical>
            </columns>
        </table>
    </columns>)";

std::string tableLayout(std::string_view lines)
{
    std::string layout(TABLE);
    // The token must occur in the markup: a failed find gives npos, on which replace throws.
    layout.replace(layout.find("LINES"), 5, lines);
    return layout;
}

TEST(Table, TheGridIsDrawnAtTheTablesOwnPlace)
{
    Driver driver(tableLayout(""));
    const auto table = driver.find<UITable>("table");
    // The empty first column is 100 wide, so the table starts at 100 and its third cell at 100 + 2
    // * 100 = 300 on the stage.
    EXPECT_EQ(table->x(), 100);
    EXPECT_EQ(driver.findText("A")->getBounds(nullptr).x, 100);
    EXPECT_EQ(driver.findText("F")->getBounds(nullptr).x, 300);

    for (const Point line : {Point{100, 25}, Point{200, 25}, Point{300, 75}, Point{150, 50}, Point{150, 0}})
        EXPECT_EQ(driver.pixel(line.x, line.y), 0xFF0000U) << line.x << " " << line.y;
    EXPECT_EQ(driver.pixel(250, 30), 0xFFFF00U);

    // The column widths are given in pixels, so another stage width must not move the cells.
    driver.resize(500, 640);
    EXPECT_EQ(driver.findText("F")->getBounds(nullptr).x, 300);
}

TEST(Table, WithoutLinesOnlyTheFillIsLeft)
{
    Driver driver(tableLayout(R"(lines="false")"));
    for (const Point point : {Point{200, 25}, Point{150, 50}, Point{250, 30}})
        EXPECT_EQ(driver.pixel(point.x, point.y), 0xFFFF00U);
}

TEST(Table, ARowAndACellNarrowTheSearchToThatCell)
{
    Driver driver(tableLayout(""));
    const auto table = driver.find<UITable>("table");
    // With -1 for row and cell the search is open and the first match wins, here A. With both
    // given it stays in that cell: (1, 1) finds no "other" although (0, 2) has one. A row or cell
    // past the end finds nothing.
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {1, 2, "name", "F"}, {0, 1, "name", "B"}, {-1, -1, "name", "A"}, {0, 2, "other", "c"},
        {1, 1, "other", ""}, {2, 0, "name", ""},  {0, 3, "name", ""},
    };
    for (const auto& [row, cell, id, text] : cases) {
        const auto found = table->findViewById<TextField>(id, row, cell);
        EXPECT_EQ(found ? found->text() : "", text) << row << " " << cell << " " << id;
    }
}

TEST(Table, DataFillsCellByCellOrTheWholeTable)
{
    Driver driver(tableLayout(""));
    const auto table = driver.find<UITable>("table");
    const auto texts = [&] { return driver.texts(table); };

    // A list is read as rows of cells. Cells without an entry keep their text, so C to F stay.
    table->data(Value::list({Value::list({Value::record({{"name", "a"}}), Value::record({{"name", "b"}})})}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b", "C", "c", "D", "E", "F"}));

    // Extra rows and cells are ignored.
    table->data(
        Value::list({Value::list({}),
                     Value::list({Value::record(), Value::record(), Value::record(), Value::record({{"name", "x"}})}),
                     Value::list({Value::record({{"name", "y"}})})}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b", "C", "c", "D", "E", "F"}));

    // A record in place of a list is matched by id over the whole table, so it reaches the one
    // label called "other".
    table->data(Value::record({{"other", "whole"}}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b", "C", "whole", "D", "E", "F"}));
}

TEST(Table, ATableWithoutRowsShowsItsFill)
{
    Driver driver(R"(<vertical border="false"><table id="table" height="40" background="#00FFFF"/></vertical>)");
    EXPECT_EQ(driver.pixel(100, 20), 0x00FFFFU);
    EXPECT_TRUE(driver.find<UITable>("table")->rows().empty());
}

}  // namespace

}  // namespace extendedZorness

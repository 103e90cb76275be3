/*
 * Checks how a chart picks its colours and obeys its settings. Events go to the chart's controls
 * object, and the tests read back colours, flags and whether the shapes were drawn anew. A colour
 * is a palette or custom entry mixed with a shade by tint(), chosen by the cell's row, its column
 * and the start offset.
 */
#include "ChartData.h"
#include "widgets/charts/GraphSettings.h"
#include "widgets/charts/ScatterGraph.h"
#include "widgets/overlay/MyEvent.h"

namespace widgets {

namespace {

class Palette : public testing::Test {
protected:
    /// A chart over a block of that many rows and columns.
    Ref<ScatterGraph> chart(int rows, int columns)
    {
        // The cells all hold 1, so differences in colour can come only from their position.
        std::vector<std::vector<Value>> data(rows, std::vector<Value>(columns, 1));
        return make<ScatterGraph>(driver.stage(), 0, 0, packetOf(data));
    }

    static void send(GraphPalette& chart, std::string_view type, const Value& parameter)
    {
        chart.controls->dispatchEvent(MyEvent(type, parameter));
    }

    Driver driver;
};

TEST_F(Palette, TintKeepsTheUpperBitsOfEachChannel)
{
    // By default the two upper bits of a channel come from the first colour and the six lower ones
    // from the second. For green, 00 and 50 hex give 10; for red, FF and 28 give E8.
    EXPECT_EQ(GraphPalette::tint(0xFF00FF, 0x28507F), 0xE810FF);
    EXPECT_EQ(GraphPalette::tint(0x12FFFFFF, 0, 4), 0xF0F0F0) << "bits above the colour are dropped";
}

TEST_F(Palette, EachModeColoursTheCellsOfASingleRow)
{
    // Subtle keeps one palette colour and varies its lower bits: 28, 10, 38, 20 hex. An unknown
    // mode looks just like the last greyscale, with two alternating light greys.
    for (const auto& [mode, expected] : std::vector<std::pair<std::string_view, std::vector<Rgb>>>{
             {GraphSettings::RAINBOW, {0xE82828, 0x28E828, 0x2828E8, 0xE8E828}},
             {GraphSettings::GREYSCALE0, {0x282828, 0x585858, 0x787878, 0xA8A8A8}},
             {GraphSettings::SUBTLE, {0xE82828, 0xD01010, 0xF83838, 0xE02020}},
             {GraphSettings::GREYSCALE1, {0xD8D8D8, 0xD0D0D0, 0xD8D8D8, 0xD0D0D0}},
             {"GraphSettings.unknown", {0xD8D8D8, 0xD0D0D0, 0xD8D8D8, 0xD0D0D0}},
         }) {
        auto row = chart(1, 4);
        send(*row, GraphSettings::NEWMODE, mode);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(row->colour(0, j), expected[j]) << mode << " " << j;
    }
}

TEST_F(Palette, RainbowSeriesTakeThePaletteAndCategoriesShadeIt)
{
    auto block = chart(2, 2);
    EXPECT_EQ(block->colour(0, 0), 0xE82828);
    // The row picks the palette colour and the column only its shade, so the red stays red here.
    EXPECT_EQ(block->colour(0, 1), 0xD01010);
    EXPECT_EQ(block->colour(1, 0), 0x28E828);

    send(*block, GraphSettings::START, 2);
    EXPECT_EQ(block->colour(0, 0), 0x2828E8);
    // One step back from the first entry lands on the last one of the palette.
    send(*block, GraphSettings::START, -1);
    EXPECT_EQ(block->colour(0, 0), GraphPalette::tint(0x8000FF, 0x282828)) << "a negative start wraps round";
}

TEST_F(Palette, CustomColoursReplaceThePaletteByPositionModuloTwelve)
{
    auto block = chart(5, 2);
    block->colours = {0x326FCB, 0x112233, 0x445566};
    // Custom colours are tinted too: 32, 6F and CB hex keep 00, 40 and C0 and gain 28 each.
    EXPECT_EQ(block->colour(0, 0), 0x2868E8);
    EXPECT_EQ(block->colour(3, 0), 0xE8E828) << "past the custom colours, the palette";

    // With 14 colours set, row 13 takes entry 1, as 13 modulo 12 is 1. Only that entry is white,
    // so another index would show up as dark.
    block->colours.assign(14, 0x000000);
    block->colours[1] = 0xFFFFFF;
    EXPECT_EQ(block->colour(13, 0), GraphPalette::tint(0xFFFFFF, 0x282828));

    // Any start, even 0, discards the custom colours; new ones can be set afterwards.
    send(*block, GraphSettings::START, 0);
    EXPECT_TRUE(block->colours.empty());
    block->colours = {0x326FCB};
    EXPECT_EQ(block->colour(0, 0), 0x2868E8);
}

TEST_F(Palette, SelectedTogglesOnlyTheNamedFlagButAlwaysRedraws)
{
    auto block = chart(2, 2);
    // The flags add up over the cases, as they share one chart: 3D, once switched off, stays off.
    for (const auto& [flag, threed, stack, swap] : std::vector<std::tuple<std::string_view, bool, bool, bool>>{
             {GraphSettings::THREED, false, false, false},
             {GraphSettings::STACK, false, true, false},
             {GraphSettings::SWAP, false, true, true},
             {"GraphSettings.other", false, true, true},
         }) {
        // The drawings are wiped by hand, so a bar with any extent afterwards proves a redraw,
        // even for the unknown flag that changes nothing.
        block->grph->graphics().clear();
        block->bars[0]->graphics().clear();
        send(*block, GraphSettings::SELECTED, flag);
        EXPECT_EQ(block->threed, threed) << flag;
        EXPECT_EQ(block->stack, stack) << flag;
        EXPECT_EQ(block->swap, swap) << flag;
        EXPECT_FALSE(block->bars[0]->getBounds(block->bars[0]).empty()) << "the data were redrawn";
    }
}

TEST_F(Palette, SettingsEndWithTheChart)
{
    auto block = chart(2, 2);
    // The reference keeps the object alive, so its state can still be read. The event that follows
    // must no longer reach it: 3D stays on, although one such event would switch it off.
    block->destructor();
    send(*block, GraphSettings::SELECTED, GraphSettings::THREED);
    EXPECT_TRUE(block->threed);
    EXPECT_FALSE(block->parent());
}

}  // namespace

}  // namespace widgets

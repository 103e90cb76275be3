/*
 * Times a scrolled frame of a table made of the platform's own sprites and text fields, next to
 * the same scroll in a Qt table and a bare copy of a screen's pixels. addTable builds the sheet
 * once; each timed frame then only moves it and paints. Both tables take their texts and offsets
 * from bench/Table.h, so their figures for 100 rows can be compared.
 */
#include "bench/PeerTable.h"
#include "bench/Table.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/hosts/HeadlessHost.h"
#include "platform/text/TextField.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace bench {

namespace {

using namespace platform;

/// A masked sheet of text fields on striped rows, over a background, as a screen of the client stacks them.
Ref<Sprite> addTable(Stage& stage, int rows)
{
    const Rect window{0, 0, stage.stageWidth() / SCALE, stage.stageHeight() / SCALE};
    auto screen = stage.addNew<Sprite>();
    // Everything below this sprite is in layout units; the window is 360 by 640 of them.
    screen->scaleTo(SCALE);
    screen->graphics().fillRect(0x9999AA, window);
    auto mask = screen->addNew<Shape>();
    mask->graphics().fillRect(Colour::BLACK, window);
    auto sheet = screen->addNew<Sprite>();
    // The mask is a sibling of the sheet and not its child, so it stays in place while the sheet
    // moves beneath it.
    sheet->mask(mask);

    TextFormat format;
    format.face = FACE;
    format.size = FONT_SIZE;
    for (int row = 0; row < rows; ++row) {
        // Row 2 starts at 48 units, and 100 rows reach 2400, well beyond the window's 640.
        const double top = row * ROW_HEIGHT;
        sheet->graphics().fillRect(row % 2 == 0 ? Colour::WHITE : 0xF7F7F7,
                                   {0, top, COLUMNS * COLUMN_WIDTH, ROW_HEIGHT});
        for (int column = 0; column < COLUMNS; ++column) {
            auto cell = sheet->addNew<TextField>();
            cell->defaultTextFormat(format);
            cell->text(cellText(row, column));
            cell->width(COLUMN_WIDTH);
            cell->height(ROW_HEIGHT);
            cell->moveTo(column * COLUMN_WIDTH, top);
        }
    }
    return sheet;
}

void scrollingFrame(benchmark::State& state)
{
    HeadlessHost host(PHONE);
    const auto sheet = addTable(*host.stage(), static_cast<int>(state.range()));
    // Paints the unscrolled table before timing starts. The loop begins at frame 1 because frame 0
    // has offset 0, which is this picture.
    host.paint();
    for (long long frame = 1; state.KeepRunning(); ++frame) {
        // Offsets are in device pixels but y is in layout units: 20 pixels become -6.67 units,
        // which the screen's scale turns back into 20.
        sheet->y(-1.0 * scrollOffset(frame) / SCALE);
        host.paint();
    }
}

void peerScrollingFrame(benchmark::State& state, PeerTable::Look look)
{
    // The table needs a host while it exists, so the host is declared first and destroyed last.
    const HeadlessHost host(PHONE);
    PeerTable table(static_cast<int>(state.range()), cellText, look);
    table.show();
    for (long long frame = 1; state.KeepRunning(); ++frame)
        table.scrollTo(0, scrollOffset(frame));
}

void frameCopy(benchmark::State& state)
{
    // 1080 * 1920 pixels of four bytes, about 8.3 MB a copy.
    const std::vector<std::uint32_t> source(std::size_t{PHONE.screenWidth} * PHONE.screenHeight, Colour::WHITE);
    std::vector<std::uint32_t> target(source.size());
    while (state.KeepRunning()) {
        std::memcpy(target.data(), source.data(), source.size() * sizeof source[0]);
        benchmark::DoNotOptimize(target.data());
    }
}

}  // namespace

BENCHMARK(scrollingFrame)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(peerScrollingFrame, stock, PeerTable::Look::STOCK)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(peerScrollingFrame, bare, PeerTable::Look::BARE)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(frameCopy)->Unit(benchmark::kMicrosecond);

}  // namespace bench

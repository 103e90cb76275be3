#include "bench/PeerTable.h"
#include "bench/Table.h"
#include "drive/Driver.h"
#include "extendedZorness/scrollers/UIScrollTouchGrids.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

namespace bench {

namespace {

using namespace extendedZorness;

/// The container and a grid as the data screen declares them, with one frozen column.
constexpr std::string_view LAYOUT = R"(
    <scrollTouchGrids id="grids" fixedColumns="1" gapV="0" background="#222243" scrollBarColour="#DDDDDD"
                      showPressed="true" editButton="true" alignGridWidths="true" lockSides="true" manhattan="true">
        <korbaltDataGrid background="#033366" colour="#999999" recycle="shared" multiLine="true" imageMarginH="3"
                         imageMarginV="4">
            <headerFont color="#CCCCFF"/>
            <titleFont color="#CCCCFF"/>
        </korbaltDataGrid>
    </scrollTouchGrids>)";

class GridScreen {
public:
    GridScreen() { _driver.host().paint(); }

    /// Makes the rows, fills the grid with them, fits the columns and paints the first frame.
    void fill(int rowCount)
    {
        const Value rows = Value::list();
        for (int row = 0; row < rowCount; ++row) {
            std::vector<Value> cells;
            for (int column = 0; column < COLUMNS; ++column)
                cells.emplace_back(cellText(row, column));
            rows.append(Value::listOf(std::move(cells)));
        }
        _grids->title("Players");
        _grids->headerAndData(rows);
        _grids->doLayout();
        _driver.host().paint();
    }

    void scrollTo(int deviceY)
    {
        _grids->scrollPositionY(1.0 * deviceY / SCALE);
        _grids->showScrollBar();
        _driver.host().paint();
    }

    /// Puts a finger on the rows, which then scroll as it moves.
    void press() { _driver.down(FINGER_X, fingerY(0)); }

    /// Moves the finger to where it is in that frame, lets a frame pass and paints it.
    void dragTo(long long frame)
    {
        _driver.move(FINGER_X, fingerY(frame));
        _driver.frames(1);
        _driver.host().paint();
    }

private:
    static constexpr double FINGER_X = 540;

    /// Up the screen and down again, as far and as fast as the scrolled frame goes but a few times over. The finger
    /// starts with the rows at their top, so it also pulls them past it, where each step moves them less.
    static double fingerY(long long frame)
    {
        constexpr int LOWEST = 1800;
        constexpr int STEP = 20;
        constexpr int FRAMES_EACH_WAY = 75;
        return LOWEST -
               STEP * (FRAMES_EACH_WAY - std::abs(static_cast<int>(frame % (2 * FRAMES_EACH_WAY)) - FRAMES_EACH_WAY));
    }

    drive::Driver _driver{LAYOUT, PHONE};
    Ref<UIScrollTouchGrids> _grids = _driver.find<UIScrollTouchGrids>("grids");
};

void gridFrame(benchmark::State& state)
{
    GridScreen screen;
    screen.fill(static_cast<int>(state.range()));
    for (long long frame = 1; state.KeepRunning(); ++frame)
        screen.scrollTo(scrollOffset(frame));
}

/// The same frame as a finger drives it.
void gridTouchFrame(benchmark::State& state)
{
    GridScreen screen;
    screen.fill(static_cast<int>(state.range()));
    screen.press();
    for (long long frame = 1; state.KeepRunning(); ++frame)
        screen.dragTo(frame);
}

/// The first fill of a screen, for which every cell has to be made.
void gridFill(benchmark::State& state)
{
    std::optional<GridScreen> screen;
    while (state.KeepRunning()) {
        state.PauseTiming();
        screen.emplace();
        state.ResumeTiming();
        screen->fill(static_cast<int>(state.range()));
    }
}

/// Every later fill, which rewrites the cells that are there.
void gridRefill(benchmark::State& state)
{
    GridScreen screen;
    screen.fill(static_cast<int>(state.range()));
    while (state.KeepRunning())
        screen.fill(static_cast<int>(state.range()));
}

void peerFill(benchmark::State& state)
{
    const HeadlessHost host(PHONE);
    std::optional<PeerTable> table;
    while (state.KeepRunning()) {
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
        table.emplace(static_cast<int>(state.range()), cellText);
        table->fitColumns();
        table->show();
    }
}

}  // namespace

BENCHMARK(gridFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(gridTouchFrame)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(gridFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(gridRefill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(peerFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace bench

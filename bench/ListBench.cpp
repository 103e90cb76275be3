/*
 * Times the list components on a phone-sized screen: one frame of scrolling a long list, and
 * replacing the whole data of a list. openList builds the list from layout text with the tag and
 * attributes of the case, records and groups make the rows, and the two size functions set the row
 * counts. Building the list, making its data and the first paint or fill come before the
 * KeepRunning loop, so the timing leaves them out.
 */
#include "bench/Table.h"
#include "drive/Driver.h"
#include "zorcomponents/lists/UIList.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

using namespace zorcomponents;

constexpr int GROUP_SIZE = 10;

/// Striped rows of two columns, with arrows, on the phone.
Ref<UIList> openList(drive::Driver& driver, const std::string& tag, const std::string& attributes)
{
    drive::openLayout(*driver.stage(), "<" + tag + " id='list' arrows='true' background='#FFFFFF,#FFFFFF,#F7F7F7' " +
                                           attributes + "><columns><label id='name'/><label id='points'/></columns></" +
                                           tag + ">");
    return driver.find<UIList>("list");
}

// The keys equal the ids of the two labels that openList declares, so a change to one belongs in
// the other too.
Value records(long long count)
{
    const Value rows = Value::list();
    for (int row = 0; row < count; ++row)
        rows.append(Value::record({{"name", cellText(row, 0)}, {"points", cellText(row, 1)}}));
    return rows;
}

// For 250 rows this makes 25 groups, each a heading text and ten records. A count that is no
// multiple of GROUP_SIZE is rounded up to a whole group, and since records starts at row 0 in each
// call, all groups hold the same rows.
Value groups(long long rowCount)
{
    const Value items = Value::list();
    for (int row = 0; row < rowCount; row += GROUP_SIZE)
        items.append(cellText(row, 0)).append(records(GROUP_SIZE));
    return items;
}

/// A frame of a drag about the middle of the list: new rows, the scroll bar and the painting. Its cost should not
/// depend on the number of rows.
void longListFrame(benchmark::State& state, const char* attributes)
{
    drive::Driver driver(PHONE);
    const auto list = openList(driver, "longList", attributes);
    list->data(records(state.range()));
    // The screen is 1920 / 3 = 640 units high and scrollOffset adds 0 to 1000 units, so the
    // position runs from 640 above the middle of the page to 360 below it.
    const double start = list->pages().front()->height() / 2 - PHONE.screenHeight / SCALE;
    driver.host().paint();
    for (long long frame = 1; state.KeepRunning(); ++frame) {
        list->scrollPositionY(start + 1.0 * scrollOffset(frame) / SCALE);
        list->showScrollBar();
        driver.host().paint();
    }
}

/// Replacing the data, which should be linear in the rows.
void fillList(benchmark::State& state, const char* tag, const char* attributes, Value (*makeData)(long long))
{
    drive::Driver driver(PHONE);
    const auto list = openList(driver, tag, attributes);
    const Value data = makeData(state.range());
    // The first fill has to make the rows; doing it here leaves only replacements in the timed
    // loop.
    list->data(data);
    while (state.KeepRunning())
        list->data(data);
    state.SetComplexityN(state.range());
}

void frameSizes(benchmark::internal::Benchmark* run)
{
    run->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

void fillSizes(benchmark::internal::Benchmark* run)
{
    // The complexity fit needs several sizes and the SetComplexityN call in fillList, which tells
    // it the N of each run.
    run->Arg(250)->Arg(1000)->Arg(4000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK_CAPTURE(longListFrame, keeping, "")->Apply(frameSizes);
BENCHMARK_CAPTURE(longListFrame, recycling, "recycle='true'")->Apply(frameSizes);
BENCHMARK_CAPTURE(fillList, plain, "list", "", records)->Apply(fillSizes);
BENCHMARK_CAPTURE(fillList, ownHeights, "list", "autoLayout='true'", records)->Apply(fillSizes);
BENCHMARK_CAPTURE(fillList, divided, "dividedList", "autoLayout='true'", groups)->Apply(fillSizes);
BENCHMARK_CAPTURE(fillList, long, "longList", "", records)->Apply(fillSizes);

}  // namespace bench

#include "drive/Driver.h"
#include "platform/display/BitmapData.h"
#include "platform/system/Assets.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

/// The sign-in background rendered afresh at a size of screen, as the first paint of the sign-in page renders it.
void signInBackground(benchmark::State& state)
{
    const drive::Driver driver;
    const std::string svg = platform::readAsset("brand/background.svg");
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    while (state.KeepRunning())
        benchmark::DoNotOptimize(platform::BitmapData::fromSvg(svg, width, height)->pixel(0, 0));
}

}  // namespace

BENCHMARK(signInBackground)->Args({360, 640})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace bench

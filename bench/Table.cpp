/*
 * Supplies the benches with cell texts and scroll positions by plain arithmetic, so that every run
 * and both tables get the same ones.
 */
#include "bench/Table.h"

#include <fmt/format.h>

#include <cstdlib>

namespace bench {

std::string cellText(int row, int column)
{
    return fmt::format("{}.{}", (row * 37 + column * 101) % 1000, (row + column) % 10);
}

int scrollOffset(long long frame)
{
    constexpr int STEP = 20;
    constexpr int FRAMES_EACH_WAY = 150;
    // A triangle wave: frame 1 gives 20, frame 150 turns at 3000, and frame 300 is back at 0.
    return STEP * (FRAMES_EACH_WAY - std::abs(static_cast<int>(frame % (2 * FRAMES_EACH_WAY)) - FRAMES_EACH_WAY));
}

}  // namespace bench

#include "base/ClassWide.h"

#include <vector>

namespace base {

namespace {

struct Resets {
    std::vector<std::function<void()>> each;
};

}  // namespace

void resetClassWide()
{
    // A reset may make class-wide state of its own for the first time, and so add to the list.
    auto& each = classWide<Resets>().each;
    for (std::size_t place = each.size(); place-- > 0;) {
        const auto reset = each[place];
        reset();
    }
}

namespace detail {

void addReset(std::function<void()> reset)
{
    classWide<Resets>().each.push_back(std::move(reset));
}

}  // namespace detail

}  // namespace base

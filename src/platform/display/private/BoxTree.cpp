/*
 * Updates the boxes lazily: `refresh` asks again for the noted leaves and for those from the first
 * invalid index on, then renews only the runs above them. Each upper level holds one box per 16 of
 * the level below, until a level fits into a single run.
 */
#include "platform/display/private/BoxTree.h"

#include "base/Number.h"

#include <utility>

namespace platform {

void BoxTree::changed(int index)
{
    if (index < _validCount)
        _changed.push_back(index);
}

void BoxTree::refresh(int count, const std::function<Box(int)>& boxOf)
{
    // The size check catches removals at the end: with 20 leaves and `shifted(15)`, a count of 15
    // equals `_validCount`, yet five leaves must still go.
    if (_changed.empty() && _validCount == count && countOf(_leaves) == count)
        return;
    const int from = std::min(std::exchange(_validCount, count), count);
    // Emptied before `boxOf` is called, so that a change noted during a callback stays for the
    // next refresh.
    auto changed = std::exchange(_changed, {});
    std::erase_if(changed, [from](int index) { return index >= from; });

    _leaves.resize(count);
    for (int index : changed)
        _leaves[index] = boxOf(index);
    for (int index = from; index < count; ++index)
        _leaves[index] = boxOf(index);
    rebuildAbove(from, changed);
}

std::vector<int> BoxTree::touching(const Box& area) const
{
    std::vector<int> found;
    search(area, [&found](int index) { found.push_back(index); });
    return found;
}

Box BoxTree::unionOf(const Level& level, std::size_t run)
{
    Box box;
    for (std::size_t index = run * RUN; index < std::min(level.size(), (run + 1) * RUN); ++index)
        box.add(level[index]);
    return box;
}

void BoxTree::rebuildAbove(std::size_t from, std::vector<int>& changed)
{
    std::size_t height = 0;
    for (; level(height).size() > RUN; ++height) {
        if (height == _above.size())
            _above.emplace_back();
        const Level& below = level(height);
        Level& runs = _above[height];
        // A start at box 35 means run 2, which is rebuilt whole. Runs beyond the old size have no
        // box yet, so the start is never later than that.
        from = std::min(from / RUN, runs.size());
        runs.resize((below.size() + RUN - 1) / RUN);

        for (int& index : changed)
            index /= static_cast<int>(RUN);
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
        for (int run : changed)
            runs[run] = unionOf(below, run);
        for (std::size_t run = from; run < runs.size(); ++run)
            runs[run] = unionOf(below, run);
    }
    _above.resize(height);
}

}  // namespace platform

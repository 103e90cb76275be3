#pragma once

#include "platform/display/Box.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace platform {

/// The boxes of a sequence of things, under a tree of boxes round runs of neighbours. Things that follow each other
/// mostly lie near each other (rows, cells), so a search skips nearly all that it does not find, and yields the rest in
/// painting order. Changes are only noted until the next `refresh`.
class BoxTree {
public:
    void changed(int index);

    /// Things were inserted or removed at that index.
    void shifted(int from) { _validCount = std::min(_validCount, from); }

    /// Asks for the box of each thing that has changed, shifted or is new.
    void refresh(int count, const std::function<Box(int)>& boxOf);

    Box total() const { return _above.empty() ? unionOf(_leaves, 0) : unionOf(_above.back(), 0); }

    /// Calls `visit` with the index of each box that touches the area, in rising order.
    template <class Visit>
    void search(const Box& area, const Visit& visit) const
    {
        searchRun(_above.size(), 0, area, visit);
    }

    std::vector<int> touching(const Box& area) const;

private:
    using Level = std::vector<Box>;

    static constexpr std::size_t RUN = 16;

    static Box unionOf(const Level& level, std::size_t run);

    const Level& level(std::size_t height) const { return height == 0 ? _leaves : _above[height - 1]; }
    void rebuildAbove(std::size_t from, std::vector<int>& changed);

    template <class Visit>
    void searchRun(std::size_t height, std::size_t run, const Box& area, const Visit& visit) const
    {
        const Level& boxes = level(height);
        const std::size_t end = std::min(boxes.size(), (run + 1) * RUN);
        for (std::size_t index = run * RUN; index < end; ++index) {
            if (!boxes[index].touches(area))
                continue;
            if (height == 0)
                visit(static_cast<int>(index));
            else
                searchRun(height - 1, index, area, visit);
        }
    }

    Level _leaves;
    std::vector<Level> _above;
    std::vector<int> _changed;
    int _validCount = 0;
};

}  // namespace platform

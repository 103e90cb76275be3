#pragma once

#include "base/ClassWide.h"
#include "extendedZorness/grids/UICell.h"
#include "views/data/DataGrids.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/forms/UIForm.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korbalt {
class UILabelShadow;
}

namespace views {

/// What the source files of `DataGrids` share.
struct DataScreen {
    static constexpr int POSITION_COLUMN = 0;
    static constexpr int NAME_COLUMN = 1;

    /// What lasts until the next `initialise`.
    struct Fill {
        int numberOfGrids = 0;
        Weak<UISimpleDataGrid> salaryGrid{};
        Weak<UISimpleDataGrid> draftGrid{};
        Weak<UISimpleDataGrid> draftYearGrid{};

        /// By grid index: the data rows that are marked to be undone, and the bye cells.
        std::optional<std::map<int, std::set<int>>> undoMarks{};
        std::map<int, CellRow> byeCells{};
    };

    /// Empty for an index that names none.
    Ref<UISimpleDataGrid> grid(int index) const;
    Ref<UISimpleDataGrid> selectedGrid() const { return grid(container->selectDataGrid()); }

    /// A table row of the selected grid, and the plain text in one of its columns.
    CellRow cells(int row) const;
    std::string cellText(int row, int column) const;
    bool isBlank(int row, int column) const;

    void send(std::string_view type) const { screen->dispatchEvent(type); }
    void listenForTouches() const;
    void highlightTrade();
    void togglePick();

    Weak<Sprite> screen;
    Weak<UIForm> form;
    Weak<UILabelShadow> heading;
    Weak<UIScrollTouchGrids> container;
    PressTracker headingPress;

    Fill fill;
    CellRow dividers;
    int pageNumber = 0;
    /// The page whose rows are shown. The number above moves ahead of it while the next page is on its way.
    int shownPage = 0;

    int savedGrid = 0;
    int savedRow = 0;

    /// By grid index, the row colours as they were before any pick or highlight.
    std::vector<Value> savedColours;
    int pickCount = 0;
};

inline DataScreen& dataScreen()
{
    return resettable<DataScreen>();
}

}  // namespace views

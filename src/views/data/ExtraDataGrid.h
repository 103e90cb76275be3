#pragma once

#include "base/Xml.h"
#include "extendedZorness/scrollers/UIScrollDataGrid.h"
#include "views/Namespace.h"

namespace views {

/// The page with one scrolled grid, on which a player's profile shows the statistics and the game log.
class ExtraDataGrid {
public:
    ExtraDataGrid() = delete;

    static Xml layout();
    static void construct(Sprite* screen);

    /// Empty until the tab pages are first shown.
    static Ref<UIScrollDataGrid> dataGrid();
};

}  // namespace views

#pragma once

#include "base/Colour.h"
#include "base/Value.h"
#include "controller/Namespace.h"

#include <string>
#include <vector>

namespace extendedZorness {
class UISimpleDataGrid;
}

namespace controller {

/// The steps that every fill of the data screen shares, and the record of what it was filled with last. That can lag
/// behind the mode, which changes before the reply arrives and also when none does.
class Grids {
public:
    enum class Content { NONE, LEAGUE_HOME, PLAYERS, ROSTER, TRADE_ROSTER, PENDING_CLAIMS, PENDING_TRADES, HISTORY };

    struct Fill {
        int grids = 1;
        int frozenColumns = 0;
        bool alignWidths = true;
        std::string heading{};
        Rgb headingBackground = Colour::WHITE;
    };

    /// What the current mode shows on the data screen.
    static Content wanted();

    /// The same, provided that the grids hold it; else `NONE`.
    Content shown() const { return _content == wanted() ? _content : Content::NONE; }

    /// The grids no longer tell the truth.
    void invalidate() { _content = Content::NONE; }

    /// Shows the screen again after a request that failed, without the grids if they belong to something else.
    void reveal() const;

    /// Starts filling in what the current mode shows.
    void begin(const Fill& fill);

    /// Makes the next grid the current one and shows it. Empty when all are in use.
    Ref<UISimpleDataGrid> nextGrid(std::string_view title);

    /// Shows a plain or rich text in place of the grids.
    static void showErrorInGrid(std::string_view text);

    /// Hides the grids that were not filled, lays the screen out and returns to its top, with nothing selected.
    void finish(bool editButton = false) const;

    /// The status line and the page buttons of one page of a long list, or of what has no pages.
    static void showPage(const Value& resultSet);
    static void showStatus(std::string_view text);

    /// The selected grid, and the selected row counted without the header.
    static int selectedGrid();
    static int selectedRow();

private:
    Content _content = Content::NONE;
    bool _alignWidths = true;
    int _filled = 0;
};

/// Row colours as a grid takes them.
Value colourList(const std::vector<Rgb>& colours);
Value white(int length = 1);

}  // namespace controller

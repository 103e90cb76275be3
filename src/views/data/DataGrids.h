#pragma once

#include "base/Colour.h"
#include "base/Value.h"
#include "base/Xml.h"
#include "extendedZorness/grids/UISimpleDataGrid.h"
#include "extendedZorness/scrollers/UIScrollTouchGrids.h"
#include "model/players/TeamRosterRequest.h"
#include "views/Namespace.h"
#include "views/ScreenEvents.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace views {

/// The data screen: a heading above seven grids, which the controller fills for each mode.
///
/// A table row counts the header as row 0, so data row d is table row d + 1. The selected grid holds the member's
/// selection; the current grid is the one that a fill addresses. Without a selected row, and for a row that is not
/// there, a query reads as empty and an operation does nothing.
class DataGrids {
public:
    DataGrids() = delete;

    static constexpr int NUMBER_OF_GRIDS = 7;

    // Sent on the screen.
    static constexpr std::string_view SHOW_POPUP = "showPopUp";
    static constexpr std::string_view SHOW_PROFILE = ScreenEvents::SHOW_PROFILE;
    static constexpr std::string_view LIVE_SCORING_POPUP = "liveScoringPopUp";
    // The grid container's own, passed on to the screen.
    static constexpr std::string_view EDIT_BUTTON_LONG_CLICK = UIScrollTouchGrids::EDIT_BUTTON_LONG_CLICK;
    static constexpr std::string_view EDIT_BUTTON_LONG_CLICK_END = UIScrollTouchGrids::EDIT_BUTTON_LONG_CLICK_END;
    static constexpr std::string_view TEXT_HEADING_CLICKED = "textHeadingClicked";

    /// The backgrounds of a bye cell and of a row picked for a trade.
    static constexpr Rgb HIGHLIGHT_COLOUR = 0xFFFF00;
    static constexpr Rgb HIGHLIGHT_ROW_COLOUR = 0xCCCCFF;

    /// The text of a pending claim that stands, and of one that is marked to be undone.
    static constexpr Rgb ON_COLOUR = 0x333333;
    static constexpr Rgb OFF_COLOUR = 0xCCCCCC;

    static Xml TOUCH_GRIDS();
    static void construct(Sprite* screen);

    // Filling.

    /// Starts a fill of that many grids, at most seven. The heading is a plain or rich text.
    static void initialise(int numberOfGrids, std::string_view heading = "", Rgb headingBackground = Colour::WHITE,
                           bool headingClickable = false);

    /// An empty heading takes no room.
    static void gridHeading(std::string_view value);

    /// The container and its current grid; empty until the tab pages are first shown.
    static Ref<UIScrollTouchGrids> dataGrids();
    static Ref<UISimpleDataGrid> dataGrid();

    /// Reads the selected grid, or -1. Writing chooses the current grid.
    static int selectDataGrid();
    static void selectDataGrid(int index);

    static void headerAndData(const Value& rows);

    /// The grids whose rows are no players. The marks last until the next `initialise`.
    static void salaryGrid(UISimpleDataGrid* grid);
    static void draftGrid(UISimpleDataGrid* grid);
    static void draftYearGrid(UISimpleDataGrid* grid);

    /// The status line, a plain text.
    static void period(std::string_view value);

    /// Puts the period arrows just before the status line, where that stands now.
    static void placeArrows();

    static void doLayout();

    /// Hiding also hides the period arrows.
    static void visible(bool value);

    // The selection.

    /// The table row that was last clicked.
    static int index();

    static void saveSelection();
    static void restoreSelection();
    static void clearSelection();

    /// Of the selected row: whether it has no position, whether it has a name, and its first and second cells.
    static bool isReserve();
    static bool hasAName();
    static std::string pName();
    static std::string trName();

    // Line-up moves, in table rows of the selected grid. The row colours follow.

    /// Inserts an empty slot after that row. Without a colour it takes that of the row above.
    static void insertRow(int row, std::string_view position = "", Rgb colour = 0);
    static void deleteRow(int row);

    /// The position labels and the colours stay in their places.
    static void swapWith(int target, int source);

    static bool emptyRow(int row);

    /// The row after which a new slot for the position goes; -1 also when an empty one is there already.
    static int insertRowPosition(std::string_view position, Rgb statusColour);

    /// The first empty slot of the position, or -1.
    static int emptyRowPosition(std::string_view position);

    // Trades.

    /// Both forget how many rows are picked and disable the wizard's Next.
    static void saveRowColours();
    static void restoreRowColours();

    /// The rows that are picked, and their names as plain text.
    static std::vector<ChosenRow> rowIndices();
    static std::vector<std::string> rowNames();

    /// The pending trade that holds the selected row, or -1. Only right while no trade is highlighted.
    static int whichActionGrid();

    // Pending claims that are marked to be undone.

    static bool getCancel();
    static void flipCancel();
    static void restoreCancels();

    /// The marked data rows of each grid in use; none while no mark has been set.
    static std::optional<std::vector<std::vector<int>>> undoTransactionIndexes();

    // Byes and divisions.

    /// Highlights the byes in a column of the current grid, whose index is given. It must have been laid out.
    static void colourCells(int gridIndex, int column);
    static void redrawColourCells();

    /// Lays titled bands over table rows of the current grid.
    static void standingsDividers(const std::vector<int>& positions, const std::vector<std::string>& titles);
    static void newDivider(int row, std::string_view title);
    static void clearDividers();
    static void resizeDividers(double width);

    // Pages of a long list.

    static std::string pageNumber();

    /// The same, but the transaction history has no page 0 and takes it for page 1.
    static std::string pageNumberPlusOne();

    /// Takes the page number from a reply's `pageNumber`, and shows the buttons that its `totalNumPages` allows.
    static void pageinatedResultSet(const Value& resultSet);
    static void pageButtonsEnabled(bool value);

    /// The page asked for did not come: the number is again that of the page whose rows are shown.
    static void pageNotShown();

    /// Back to page 0.
    static void clear();
};

}  // namespace views

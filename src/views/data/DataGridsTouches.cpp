#include "korbalt/UILabelShadow.h"
#include "platform/input/InputEvents.h"
#include "views/data/DataScreen.h"
#include "views/shell/SlideOutNavigation.h"

namespace views {

namespace {

using Navigation = SlideOutNavigation;

int selectedRow()
{
    return DataGrids::dataGrids()->selectIndex();
}

/// Whether the selection lies among the salaries or in the table of draft picks, whose rows cannot even be picked.
bool inInertGrid()
{
    const auto grid = dataScreen().selectedGrid();
    return grid == dataScreen().fill.salaryGrid.lock() || grid == dataScreen().fill.draftGrid.lock();
}

bool inSpecialGrid()
{
    return inInertGrid() || dataScreen().selectedGrid() == dataScreen().fill.draftYearGrid.lock();
}

/// A pending claim names its player in the first column and may drop nobody, so any text there keeps the row.
bool namesAClaim(int row)
{
    const auto columns = dataScreen().cells(row).size();
    for (std::size_t column = 0; column < columns; ++column) {
        if (!dataScreen().isBlank(row, static_cast<int>(column)))
            return true;
    }
    return false;
}

bool canStaySelected()
{
    if (dataScreen().cells(selectedRow()).empty() || inInertGrid())
        return false;
    if (Navigation::mode() == Navigation::PENDING_TRANSACTIONS_MODE)
        return namesAClaim(selectedRow());
    return DataGrids::hasAName() || Navigation::tabBarIndex() == Navigation::HOME_TAB;
}

/// Comes before `rowClicked`, which does nothing once the selection has been cleared.
void rowSelected()
{
    if (selectedRow() <= 0)
        return;

    if (Navigation::mode() == Navigation::TRANSACTION_HISTORY_MODE)
        dataScreen().send(DataGrids::SHOW_PROFILE);

    if (Navigation::mode() == Navigation::PENDING_TRADES_MODE) {
        // The pop-up asks which trade was tapped, and the highlight would hide that.
        dataScreen().send(DataGrids::SHOW_POPUP);
        dataScreen().highlightTrade();
    } else if (!canStaySelected()) {
        DataGrids::clearSelection();
    } else if (Navigation::mode() == Navigation::PROPOSE_TRADE_MODE) {
        dataScreen().togglePick();
        DataGrids::clearSelection();
    }
}

void rowClicked()
{
    if (!dataScreen().selectedGrid() || DataGrids::index() <= 0)
        return;

    switch (Navigation::tabBarIndex()) {
    case Navigation::HOME_TAB:
        if (!inSpecialGrid())
            dataScreen().send(DataGrids::SHOW_POPUP);
        break;
    case Navigation::PLAYERS_TAB:
    case Navigation::TEAM_TAB:
        if (!inInertGrid())
            dataScreen().send(DataGrids::SHOW_POPUP);
        break;
    case Navigation::SCORING_TAB:
        dataScreen().send(DataGrids::LIVE_SCORING_POPUP);
        break;
    }
}

void editButtonTapped()
{
    if (selectedRow() > 0 && !inSpecialGrid())
        dataScreen().send(DataGrids::SHOW_POPUP);
}

bool modeListsPlayers()
{
    const std::string mode = Navigation::mode();
    return mode == Navigation::PLAYERS_MODE || mode == Navigation::TEAM_ROSTER_MODE ||
           mode == Navigation::TEMPORARY_TEAM_ROSTER_MODE || mode == Navigation::PROPOSE_TRADE_MODE;
}

/// A held row is only highlighted until the press is confirmed, so the selection is read after that.
void rowHeld()
{
    if (!modeListsPlayers())
        return;

    DataGrids::dataGrids()->confirmClick();
    if (selectedRow() > 0 && !inSpecialGrid() && DataGrids::hasAName())
        dataScreen().send(DataGrids::SHOW_PROFILE);
}

void headingReleased(const Event& release)
{
    if (fellOn(release, dataScreen().heading))
        dataScreen().send(DataGrids::TEXT_HEADING_CLICKED);
}

}  // namespace

void DataScreen::listenForTouches() const
{
    using Grids = UIScrollTouchGrids;
    container->addEventListener(Grids::ROW_SELECTED, rowSelected);
    container->addEventListener(Grids::ROW_CLICKED, rowClicked);
    container->addEventListener(Grids::LONG_ROW_SELECTED, rowHeld);
    container->addEventListener(Grids::EDIT_BUTTON_MOUSE_UP, editButtonTapped);
    container->addEventListener(Grids::EDIT_BUTTON_LONG_CLICK, [this] { send(DataGrids::EDIT_BUTTON_LONG_CLICK); });
    container->addEventListener(Grids::EDIT_BUTTON_LONG_CLICK_END,
                                [this] { send(DataGrids::EDIT_BUTTON_LONG_CLICK_END); });
    heading->addEventListener(PointerEvent::DOWN, [] { dataScreen().headingPress.arm(headingReleased); });
}

}  // namespace views

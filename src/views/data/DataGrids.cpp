/*
 * Builds the data screen's layout, binds its controls and passes the controller's calls on to the
 * grid container. The state is shared through `dataScreen()`: the controls, the marks of the
 * present fill, the saved selection and the page numbers. The controls exist only once the tab
 * pages are built, so `construct` comes first and a fill after that. A fill begins with
 * `initialise`, which drops what the last one left, then chooses grids and gives them rows, and
 * `doLayout` follows to place everything.
 */
#include "views/data/DataGrids.h"

#include "base/Markup.h"
#include "base/Number.h"
#include "korbalt/UILabelShadow.h"
#include "views/data/DataScreen.h"
#include "views/roster/GridPopUp.h"
#include "views/shell/Pages.h"
#include "views/shell/PeriodArrows.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>

namespace views {

namespace {

// Parsed anew at each call, so that the grids appended in `TOUCH_GRIDS` are separate elements.
Xml SPECIAL_DATAGRID()
{
    return Xml::literal(R"(
        <korbaltDataGrid background="#033366" recycle="shared" imageMarginH="3" imageMarginV="4" multiLine="true"
                         colour="#999999">
            <headerFont color="#CCCCFF"/>
            <titleFont color="#CCCCFF"/>
        </korbaltDataGrid>)");
}

// Moves the number before the reply is there, so that the request asks for the new page. From page
// 3 a step of 1 asks for 4; `pageinatedResultSet` then confirms it, or `pageNotShown` goes back to
// 3.
void turnPage(int step)
{
    dataScreen().pageNumber += step;
    dataScreen().send(SlideOutNavigation::REFRESH_GRID);
}

// Runs when the tab pages are built. The ids are those in `TOUCH_GRIDS` and have to change
// together with them.
void bindControls()
{
    auto& screen = dataScreen();
    screen.container = UI::findViewById<UIScrollTouchGrids>("grids");
    screen.heading = UI::findViewById<UILabelShadow>("gridHeading");
    screen.form = UI::findViewById<UIForm>("gridsForm");

    screen.listenForTouches();
    screen.container->addEventListener(UIScrollTouchGrids::PAGE_UP, [] { turnPage(-1); });
    screen.container->addEventListener(UIScrollTouchGrids::PAGE_DOWN, [] { turnPage(1); });
    screen.container->addEventListener(UIScrollTouchGrids::STATUS_MOVED, [] { DataGrids::placeArrows(); });
}

void showPageButtons(bool up, bool down)
{
    // Before the tab pages are built there is no container, and the call does nothing.
    if (const auto container = DataGrids::dataGrids()) {
        container->pageUpVisible(up);
        container->pageDownVisible(down);
    }
}

}  // namespace

Ref<UISimpleDataGrid> DataScreen::grid(int index) const
{
    return elementOr(container->dataGrids(), index);
}

Xml DataGrids::TOUCH_GRIDS()
{
    Xml grids = Xml::literal(R"(
        <scrollTouchGrids id="grids" showPressed="true" scrollBarColour="#DDDDDD" fixedColumns="0" border="false"
                          gapV="0" editButton="true" multiLine="true" background="#222243" alignGridWidths="true"
                          lockSides="true" manhattan="true" pageButtons="true" longClickEnabled="true"
                          statusColour="#CCCCFF"/>)");
    // One element for each grid, so the layout and the loop in `initialise` both follow
    // `NUMBER_OF_GRIDS`.
    for (int i = 0; i < NUMBER_OF_GRIDS; ++i)
        grids.append(SPECIAL_DATAGRID());

    return Xml::literal(R"(
        <vertical id="gridsForm" border="false" background="#CCCCCC" gapV="0">
            <labelShadow id="gridHeading" includeInLayout="false" visible="false" alignH="fill" background="#DDDDDD">
                <font size="11"/>
            </labelShadow>
        </vertical>)")
        .append(grids);
}

void DataGrids::construct(Sprite* screen)
{
    // The screen is known at once, but the controls only when the tab pages are built; until then
    // the references to them are empty.
    dataScreen().screen = screen;
    Pages::whenBuilt(Pages::TABS, bindControls);
}

void DataGrids::initialise(int numberOfGrids, std::string_view heading, Rgb headingBackground, bool headingClickable)
{
    GridPopUp::rowsReplaced();
    auto& screen = dataScreen();
    // Replaces the whole fill, which also drops the marks for the salary and draft grids. The
    // number is held between 0 and 7, so 9 counts as 7.
    screen.fill = {.numberOfGrids = std::clamp(numberOfGrids, 0, NUMBER_OF_GRIDS)};
    // A fill of 2 clears grids 2 to 6, so that no rows of the last mode remain there. A fill of 0
    // clears none and leaves the old rows in the grids.
    if (numberOfGrids > 0) {
        for (int unused = numberOfGrids; unused < NUMBER_OF_GRIDS; ++unused)
            screen.grid(unused)->clear();
    }

    gridHeading(heading);
    screen.heading->background(headingBackground);
    screen.heading->mouseEnabled(headingClickable);

    screen.container->visible(true);
    screen.container->gridFixedColumns();
    screen.container->showPressed(true);
    clearDividers();
}

void DataGrids::gridHeading(std::string_view value)
{
    const auto heading = dataScreen().heading.lock();
    // The heading can be set before the tab pages are built; the text is then dropped, not kept
    // for later.
    if (!heading)
        return;
    heading->text(value);
    // Both flags follow the text, and both start as false in the layout, where there is no heading
    // yet.
    heading->visible(!value.empty());
    heading->includeInLayout(!value.empty());
}

Ref<UIScrollTouchGrids> DataGrids::dataGrids()
{
    return dataScreen().container.lock();
}

Ref<UISimpleDataGrid> DataGrids::dataGrid()
{
    // Tests the container first, so that the result is empty, too, before the tab pages are built.
    return dataGrids() ? dataGrids()->dataGrid() : nullptr;
}

int DataGrids::selectDataGrid()
{
    // Goes straight to the container, as do the other short calls on it below, so the tab pages
    // must have been built.
    return dataGrids()->selectDataGrid();
}

void DataGrids::selectDataGrid(int index)
{
    dataGrids()->selectDataGrid(index);
}

void DataGrids::headerAndData(const Value& rows)
{
    dataGrids()->headerAndData(rows);
}

void DataGrids::salaryGrid(UISimpleDataGrid* grid)
{
    dataScreen().fill.salaryGrid = grid;
}

void DataGrids::draftGrid(UISimpleDataGrid* grid)
{
    dataScreen().fill.draftGrid = grid;
}

void DataGrids::draftYearGrid(UISimpleDataGrid* grid)
{
    dataScreen().fill.draftYearGrid = grid;
}

void DataGrids::period(std::string_view value)
{
    dataGrids()->status(Markup().style({.face = "Arial"}).text(value).str());
    // A new text can change where the status line begins, and the arrows are placed from that
    // edge.
    placeArrows();
}

void DataGrids::placeArrows()
{
    const auto container = dataGrids();
    const auto arrows = SlideOutNavigation::arrows().as<PeriodArrows>();
    const auto place = arrows ? arrows->parent() : nullptr;
    if (!container || !place)
        return;

    // The arrows are children of the navigation and not of its page. They stand beside the period and go with it, so
    // that where the band pushes it up out of the view they leave with it, and no arrow stays over the titles.
    const auto period = container->findViewById("");
    // The status line and the arrows have different parents, so the point goes through global
    // coordinates into those of the arrows' parent.
    const Point beside = place->globalToLocal(period->localToGlobal({0, 0}));
    // The arrows end where the status line begins and are centred on its height: at x 200 with
    // arrows 60 wide they go to 140, and with heights of 20 and 40 they start 10 above it.
    arrows->moveTo(beside.x - arrows->width(), beside.y + (period->height() - arrows->height()) / 2);
    // Gives the arrows the container's top edge, in the same coordinates as their own place.
    arrows->viewTop(place->globalToLocal(container->localToGlobal({0, 0})).y);
}

void DataGrids::doLayout()
{
    // The order matters: the form gives the container its room, the container lays out its grids,
    // and only then do the coloured cells and the status line have the places that the last two
    // steps read.
    dataScreen().form->doLayout();
    dataGrids()->doLayout();
    redrawColourCells();
    placeArrows();
}

void DataGrids::visible(bool value)
{
    if (const auto form = dataScreen().form.lock())
        form->visible(value);

    const auto arrows = SlideOutNavigation::arrows();
    // Only hiding touches the arrows. Showing the form again leaves them hidden until other code
    // shows them.
    if (arrows && !value) {
        arrows->visible(false);
        arrows->x(0);
    }
}

int DataGrids::index()
{
    return dataGrids()->index();
}

void DataGrids::saveSelection()
{
    // The grid is saved with the row, since a row number means nothing without its grid. With
    // nothing selected the saved grid is -1.
    dataScreen().savedGrid = selectDataGrid();
    dataScreen().savedRow = dataGrids()->selectIndex();
}

void DataGrids::restoreSelection()
{
    // The grid is chosen before the row, which counts within it, and the highlight comes last,
    // when the row is known.
    selectDataGrid(dataScreen().savedGrid);
    dataGrids()->selectIndex(dataScreen().savedRow);
    dataGrids()->setHighlightRow(true);
}

void DataGrids::clearSelection()
{
    dataGrids()->selectIndex(-1);
}

std::string DataGrids::pageNumber()
{
    return std::to_string(dataScreen().pageNumber);
}

std::string DataGrids::pageNumberPlusOne()
{
    // Page 1 is stored and not just returned, so that the next step down asks for page 2 and not
    // for page 1 again.
    if (dataScreen().pageNumber == 0 && SlideOutNavigation::mode() == SlideOutNavigation::TRANSACTION_HISTORY_MODE)
        dataScreen().pageNumber = 1;
    return pageNumber();
}

void DataGrids::pageinatedResultSet(const Value& resultSet)
{
    const int page = resultSet["pageNumber"].integer();
    // The reply decides both numbers, even where it differs from the page that was asked for.
    dataScreen().pageNumber = dataScreen().shownPage = page;
    // Page 1 of 3 shows only the button down, page 3 of 3 only the one up, and a single page shows
    // neither.
    showPageButtons(page > 1, page < resultSet["totalNumPages"].integer());
}

void DataGrids::pageButtonsEnabled(bool value)
{
    showPageButtons(value, value);
}

void DataGrids::pageNotShown()
{
    // Without this the next step would count from a page that was never shown.
    dataScreen().pageNumber = dataScreen().shownPage;
}

void DataGrids::clear()
{
    // Both go back together, so that a later `pageNotShown` cannot bring back a page of the
    // earlier list.
    dataScreen().pageNumber = dataScreen().shownPage = 0;
}

}  // namespace views

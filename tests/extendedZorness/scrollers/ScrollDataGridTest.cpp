/*
 * Scrolls grids of numbered cells, alone or stacked in one view, and checks which parts stay
 * pinned. Frozen columns, headers and titles lie on layers of their own beside the scrolling grid,
 * so many tests look at a cell's parent or at its place on the stage. In the stacked view a band
 * at the top shows copies of the title and header of the grid beneath it. Data goes to the grid
 * selected last, and a layout has to follow before positions and frozen cells are read.
 */
#include "extendedZorness/scrollers/UIScrollDataGrids.h"

#include "support/Grids.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

namespace extendedZorness {
namespace {

using namespace support;
using drive::Driver;
using testing::ElementsAre;

class ScrollDataGrid : public testing::Test {
protected:
    void SetUp() override
    {
        // The first of the rows becomes the header, so the grid holds 61 rows. The layout below
        // spreads the new cells over the layers.
        view->headerAndData(numberedRows(60, 20));
        view->layout(view->attributes());
    }

    Point cornerOf(int row, int column) const { return stageBox(cellAt(grid, row, column)).topLeft(); }

    // The driver comes first because the view, and then the grid, are looked up through it while
    // the members are being initialised.
    Driver driver{R"(<scrollDataGrid id="view" fixedColumns="2" background="#033366" colour="#FF0000">
                         <title>Players</title>
                     </scrollDataGrid>)"};
    Ref<UIScrollDataGrid> view = driver.find<UIScrollDataGrid>("view");
    Ref<UISimpleDataGrid> grid = view->dataGrid();
};

TEST_F(ScrollDataGrid, PinsTitleHeaderAndFrozenColumnsUntilPulledPastTheStart)
{
    Texts layers;
    for (const auto& child : view->children())
        layers.push_back(child->name());
    // The last child is left out of the comparison, which covers the scrolling layer and the three
    // pinned ones.
    layers.pop_back();
    EXPECT_THAT(layers, ElementsAre("-", "_headerSlider", "_fixedColumnSlider", "_headerFixedColumnSlider"));

    const Point corner = cornerOf(0, 1);
    const Point header = cornerOf(0, 5);
    const Point frozen = cornerOf(9, 1);
    const Point free = cornerOf(9, 5);
    // The first shift is an ordinary scroll by 70 and 50, the second a pull past the start by 15
    // and 25.
    for (const Point shift : {Point{-70, -50}, Point{15, 25}}) {
        view->scrollPositionX(-shift.x);
        view->scrollPositionY(-shift.y);
        // What is pinned follows only a pull. For -70, -50 this is 0, 0 and the title stays; for
        // 15, 25 everything moves along by that much.
        const Point pull{std::max(shift.x, 0.0), std::max(shift.y, 0.0)};
        EXPECT_EQ(stageBox(grid->titleCell()).topLeft(), pull);
        EXPECT_EQ(cornerOf(0, 1), corner + pull);
        // Headers follow the sideways scroll but are pinned downwards; for the frozen columns in
        // the next line it is the other way round.
        EXPECT_EQ(cornerOf(0, 5), (header + Point{shift.x, pull.y}));
        EXPECT_EQ(cornerOf(9, 1), (frozen + Point{pull.x, shift.y}));
        EXPECT_EQ(cornerOf(9, 5), free + shift);
    }
}

TEST_F(ScrollDataGrid, FrozenCellsAreDarkerBehindADividerAndTakeNewColoursAtTheNextLayout)
{
    EXPECT_EQ(colourBehind(driver, cellAt(grid, 1, 0)), 0xD8DDE5u);
    view->colours(Value::list({0xFFFF08}));
    EXPECT_EQ(colourBehind(driver, cellAt(grid, 1, 3)), 0xFFFF08u);
    // New colours reach the free cells at once, but the frozen ones keep their old shade until a
    // layout has run.
    EXPECT_EQ(colourBehind(driver, cellAt(grid, 1, 0)), 0xD8DDE5u);

    view->layout(view->attributes());
    // Frozen cells are darker by 0x10 in each channel, and a channel stops at 0: FF gives EF, and
    // 08 gives 00.
    EXPECT_EQ(colourBehind(driver, cellAt(grid, 1, 0)), 0xEFEF00u);

    // Column 2 is the first free one, so its left edge is where the divider stands.
    const int edge = toInt32(cornerOf(0, 2).x);
    view->scrollPositionY(300);
    EXPECT_EQ(colourBehind(driver, cellAt(grid, 0, 3)), 0x033366u);
    for (int y : {30, 300}) {
        // The divider has the text colour and is gone three pixels in. It is looked for near the
        // top and again among the rows.
        EXPECT_EQ(driver.pixel(edge + 1, y), 0xFF0000u);
        EXPECT_NE(driver.pixel(edge + 3, y), 0xFF0000u);
    }
}

TEST_F(ScrollDataGrid, ARefillReturnsToTheStartAndLeavesNoDataRowPinned)
{
    view->scrollPositionY(200);
    view->data(numberedRows(60, 20));
    EXPECT_EQ(view->scrollPositionY(), 0);
    // data() brings no header, so row 0 has to scroll with the grid. Its frozen cell likewise
    // belongs to the layer of the rows and not to that of the header.
    EXPECT_EQ(cellAt(grid, 0, 5)->parent(), grid);
    EXPECT_EQ(cellAt(grid, 0, 0)->parent()->name(), "_fixedColumnSlider");

    view->fixedColumns(2);
    // Setting the count it already has leaves the cells alone. A different count, as below, clears
    // the table until new data arrives, and only the title remains.
    EXPECT_EQ(view->tableCells().size(), 61u);
    view->fixedColumns(3);
    EXPECT_THAT(driver.texts(), ElementsAre("Players"));

    grid->hasHeader(true);
    // Covers no rows at all, one row without cells, and rows of unequal length. Each must survive
    // a new text size and a layout.
    for (const Value& rows : {Value::list(), rowsOf({{}}), rowsOf({{"a", "b"}, {}, {"c"}})}) {
        grid->newData(rows);
        view->textSize(13);
        view->layout(view->attributes());
    }
    // The order is that of the layers. With three frozen columns "c" lies among the frozen rows,
    // "a" and "b" among the frozen headers, and the title comes last.
    EXPECT_THAT(driver.texts(), ElementsAre("c", "a", "b", "Players"));
}

TEST_F(ScrollDataGrid, FrozenColumnsSlideAwayDuringASidewaysScrollAndReturnInFourFrames)
{
    view->slideFixedColumns(true);
    const auto layer = driver.find("_fixedColumnSlider");
    driver.dragWithoutRelease({340, 300}, {40, 300});
    // The pointer is still down here, and the frozen columns have moved out completely on the
    // left.
    EXPECT_LE(layer->x(), -layer->width());

    // The pointer rests before it lifts, and the return is counted from the release.
    driver.frames(3);
    driver.up(40, 300);
    for (double left : {0.75, 0.5, 0.25, 0.0}) {
        driver.frames(1);
        // The way back takes equal steps: after one frame three quarters of the width are still
        // hidden, after four none.
        EXPECT_DOUBLE_EQ(layer->x(), -left * layer->width());
        EXPECT_EQ(driver.find("_headerFixedColumnSlider")->x(), layer->x());
    }
}

TEST_F(ScrollDataGrid, AFastMoveRightFromTheLeftEndIsOneSwipe)
{
    driver.listen("view", UIScrollDataGrid::SWIPE_RIGHT);
    // The same drag counts as a swipe only when it starts at the left end. Starting one pixel away
    // it is a plain scroll. Events add up over both passes.
    for (const auto& [position, swipes] : {std::pair{1, 0u}, std::pair{0, 1u}}) {
        view->scrollPositionX(position);
        driver.drag({20, 300}, {220, 300}, 5);
        driver.frames(60);
        EXPECT_EQ(driver.events().size(), swipes);
    }
}

TEST_F(ScrollDataGrid, AGridThatFitsDoesNotScrollSideways)
{
    view->headerAndData(numberedRows(60, 3));
    view->layout(view->attributes());
    // The drag is diagonal, 100 each way, so the lack of sideways movement is not for want of
    // trying.
    driver.dragWithoutRelease({300, 300}, {200, 200});
    EXPECT_EQ(view->scrollPositionX(), 0);
    EXPECT_GT(view->scrollPositionY(), 50);
}

TEST(ScrollDataGridKind, OneThatIsNoGridIsAnError)
{
    // The last two names are classes of the program, but neither is a grid that the view could
    // hold.
    for (const std::string kind : {"huge", "UIList", "UIScrollDataGrid"})
        EXPECT_THROW(Driver(R"(<scrollDataGrid datagrid=")" + kind + R"("/>)"), Error) << kind;
}

class ScrollDataGrids : public testing::Test {
protected:
    void SetUp() override
    {
        // Goes to the first grid, which is selected from the start. Later calls need
        // selectDataGrid() before them.
        view->headerAndData(numberedRows(20, 12));
        view->selectDataGrid(1);
        view->headerAndData(numberedRows(20, 3));
        view->selectDataGrid(2);
        // The third grid gets its rows without a header, so its band can show only a title.
        view->data(numberedRows(40, 3));
        view->doLayout();
    }

    /// The texts of the three layers of the band: scrolling headers, frozen headers, title.
    std::vector<Texts> band() const
    {
        std::vector<Texts> texts;
        for (const auto& layer : view->children()) {
            if (layer->name() == "#header")
                texts.push_back(driver.texts(layer));
        }
        return texts;
    }

    Driver driver{R"(<scrollDataGrids id="view" fixedColumns="2" gapV="0" alignGridWidths="true" status="wk 1">
                         <fastDataGrid id="first" background="#000066"><title>First</title></fastDataGrid>
                         <fastDataGrid id="second" background="#660000"><title>Second</title></fastDataGrid>
                         <fastDataGrid id="third"><title>Third</title></fastDataGrid>
                     </scrollDataGrids>)"};
    Ref<UIScrollDataGrids> view = driver.find<UIScrollDataGrids>("view");
    Ref<UISimpleDataGrid> first = view->dataGrids().at(0);
    Ref<UISimpleDataGrid> second = view->dataGrids().at(1);
    Ref<UISimpleDataGrid> third = view->dataGrids().at(2);
};

TEST_F(ScrollDataGrids, TheBandShowsTheHeadingOfTheGridWhoseTopHasReachedTheTopOfTheView)
{
    // Until then the grid's own title and header are on view below the band, which its title pushes up ahead of it.
    view->scrollPositionY(second->y() - first->rowPosition(1) / 2);
    // The first grid's band is still named, although the second grid has already pushed half of it
    // out of view.
    EXPECT_THAT(band()[2], ElementsAre("First"));
    EXPECT_EQ(driver.pixel(200, 3), 0x000066u);
    const UICell& secondTitle = *second->titleCell();
    const Point inTitle = stageBox(&secondTitle).centre();
    // x 1 lies over the frozen columns and x 200 does not. Equal colours show that nothing frozen
    // covers the second title.
    EXPECT_EQ(driver.pixel(1, inTitle.y), driver.pixel(200, inTitle.y)) << "no frozen header over the title";

    view->scrollPositionY(second->y() - 1);
    // One pixel before the second grid arrives the band has not changed yet; the switch comes
    // exactly at its y.
    EXPECT_THAT(band()[2], ElementsAre("First"));

    view->scrollPositionY(second->y());
    EXPECT_THAT(band(), ElementsAre(Texts{"h2"}, Texts{"h0", "h1"}, Texts{"Second"}));
    EXPECT_EQ(driver.pixel(200, 3), 0x660000u);

    view->scrollPositionY(third->y() + 30);
    // A layout in the middle of the scroll must fill the band for the current offset and not for
    // the start.
    view->doLayout();
    EXPECT_THAT(band(), ElementsAre(Texts{}, Texts{}, Texts{"Third"}));

    view->scrollPositionY(0);
    EXPECT_THAT(band()[2], ElementsAre("First"));
}

TEST(ScrollDataGridsBand, AGridWithoutTitleOrHeaderLeavesNoBandOfTheGridBefore)
{
    Driver driver(R"(<scrollDataGrids id="view" gapV="0">
                         <fastDataGrid background="#000066"><title>First</title></fastDataGrid>
                         <fastDataGrid background="#660000,#FFFF00"/>
                     </scrollDataGrids>)");
    const auto view = driver.find<UIScrollDataGrids>("view");
    view->headerAndData(numberedRows(20, 3));
    view->selectDataGrid(1);
    view->data(numberedRows(40, 3));
    view->doLayout();

    EXPECT_EQ(driver.pixel(200, 3), 0x000066u);
    view->scrollPositionY(view->dataGrids().at(1)->y() + 50);
    // With neither title nor header there is nothing to pin, so the rows in the grid's second
    // background colour are seen right up to the top.
    EXPECT_EQ(driver.pixel(200, 3), 0xFFFF00u);
    EXPECT_EQ(driver.pixel(200, 21), 0xFFFF00u);
}

/// Four grids, the second without a title, each with a header of its own, in a view that ends while the last one
/// rises into the band.
class RisingGrids : public testing::Test {
protected:
    void SetUp() override
    {
        for (int index = 0; index < 4; ++index) {
            const Value rows = numberedRows(index == 3 ? 8 : 6, 3);
            // Replaces the header with texts that begin with the grid's name, so that a copy in
            // the band can be traced to its grid.
            rows.set(0, Value::listOf(Texts{NAMES[index] + "0", NAMES[index] + "1", NAMES[index] + "2"}));
            view->selectDataGrid(index);
            view->headerAndData(rows);
        }
        view->doLayout();
        const UISimpleDataGrid& last = *view->dataGrids().back();
        const double rising = view->dataGrids()[2]->rowPosition(1) / 3;
        // The view is made a little higher than the last grid, so at the end of the range that
        // grid's top is still below the view's top. If title and header took 48, it would stop 16
        // down.
        view->fixheight(last.theHeight() + rising);
    }

    /// The grid whose title or header a pinned copy shows.
    int gridOf(const DisplayObject& copy) const
    {
        const Texts texts = driver.texts(const_cast<DisplayObject*>(&copy));
        for (int index = 0; index < 4; ++index) {
            if (!texts.empty() && texts.front().starts_with(NAMES[index]))
                return index;
        }
        return -1;
    }

    /// Every part of the band that is on view lies over the rows of the grid that it names, and that grid's own header
    /// is under the band's copy of it. The band's layers are, in order, the headers, their frozen parts and the titles.
    void expectOneGridBeneathTheBand(const std::string& where) const
    {
        const double top = view->localToGlobal({0, 0}).y;
        int layerIndex = 0;
        for (const auto& layer : view->children()) {
            if (layer->name() != "#header")
                continue;
            // Only layers named "#header" are counted, since others are skipped above. The first
            // of them holds the scrolling headers.
            const bool headers = layerIndex++ == 0;
            for (const auto& part : driver.all<DisplayObject>(layer.get())) {
                // The search also finds nested objects, so only direct children are kept. Hidden
                // parts and those already pushed above the view are not judged.
                if (part->parent() != layer || !part->isShown() || stageBox(part.get()).bottom() <= top + 0.5)
                    continue;
                const int index = gridOf(*part);
                // A failure here leaves only this function, so the caller has to check
                // HasFailure() itself.
                ASSERT_GE(index, 0) << where;
                const auto& grid = view->dataGrids()[index];
                const Rect copy = stageBox(part.get());
                // The grid's title and frozen cells lie on layers of their own, from its origin down.
                EXPECT_GE(copy.y, grid->localToGlobal({0, 0}).y - 0.5) << where << ": " << NAMES[index];
                EXPECT_LE(copy.bottom(), stageBox(grid.get()).bottom() + 0.5) << where << ": " << NAMES[index];
                if (headers) {
                    // Column 2 is free in these grids, so its header cell scrolls with the grid.
                    // If it reached below the copy, the header would be seen twice.
                    EXPECT_LE(stageBox(cellAt(grid, 0, 2).get()).bottom(), copy.bottom() + 0.5)
                        << where << ": " << NAMES[index] << "'s header twice";
                }
            }
        }
    }

    // Must match the titles in the layout below and be in the order of the grids.
    inline static const std::string NAMES[] = {"First", "Second", "Third", "Fourth"};

    Driver driver{R"(<scrollDataGrids id="view" fixedColumns="1" gapV="0">
                         <fastDataGrid background="#000066"><title>First</title></fastDataGrid>
                         <fastDataGrid background="#660000"/>
                         <fastDataGrid background="#006600"><title>Third</title></fastDataGrid>
                         <fastDataGrid background="#666600"><title>Fourth</title></fastDataGrid>
                     </scrollDataGrids>)"};
    Ref<UIScrollDataGrids> view = driver.find<UIScrollDataGrids>("view");
};

TEST_F(RisingGrids, TheNextGridPushesTheWholeBandUpSoItNamesTheRowsBeneathAtEveryOffsetAndAtRest)
{
    // A throw longer than the range, followed by enough frames for the view to come to rest at its
    // end.
    driver.drag({200, 200}, {200, -400});
    driver.frames(120);
    const double end = view->scrollPositionY();
    const double lastTop = stageBox(view->dataGrids().back().get()).y - view->localToGlobal({0, 0}).y;
    // Makes sure that the heights chosen in SetUp really give this case; otherwise the check at
    // rest would prove little.
    ASSERT_GT(lastTop, 1) << "the range ends while the last grid rises into the band";
    expectOneGridBeneathTheBand("at rest");

    // Goes through the range pixel by pixel and stops at the first failing offset, so that one
    // fault is not reported hundreds of times.
    for (double offset = 0; offset <= end && !HasFailure(); ++offset) {
        view->scrollPositionY(offset);
        expectOneGridBeneathTheBand("at " + std::to_string(offset));
    }
}

TEST_F(ScrollDataGrids, ACopyShowsItsSourcesTextLiterally)
{
    first->title("<b>&lt;b&gt;One&lt;/b&gt;</b>");
    view->doLayout();
    // The title shows the tags as text. If the copy took that text for markup again, only "One"
    // would be left.
    EXPECT_THAT(band()[2], ElementsAre("<b>One</b>"));
}

TEST_F(ScrollDataGrids, AlignedGridsEndTogetherPastTheWidestUnlessAlone)
{
    const double aligned = first->rightEdge();
    EXPECT_EQ(second->rightEdge(), aligned);
    // A repeated layout must give the same edge and not add to it once more.
    view->doLayout();
    EXPECT_EQ(third->rightEdge(), aligned);

    for (const auto& grid : {second, third}) {
        grid->visible(false);
        grid->includeInLayout(false);
    }
    view->doLayout();
    // A grid on its own gets no extra, so the common edge was the widest grid plus 32.
    EXPECT_EQ(first->rightEdge(), aligned - 32);
    // Frozen cells and the title lie outside their grid, so hiding the grid has to hide them
    // separately.
    EXPECT_FALSE(cellAt(third, 1, 0)->isShown());
    EXPECT_FALSE(third->titleCell()->isShown());
    EXPECT_EQ(third->y(), 0);

    driver.drag({200, 300}, {200, 100});
    driver.frames(60);
    // The 20 rows of the one grid left fit into the view, and the hidden grids must not lengthen
    // the range.
    EXPECT_EQ(view->scrollPositionY(), 0);
    EXPECT_THAT(band()[2], ElementsAre("First"));
}

TEST_F(ScrollDataGrids, EachGridFreezesItsOwnCountAndThawsAgain)
{
    const auto frozenCounts = [&] {
        view->doLayout();
        std::vector<long> counts;
        for (const auto& grid : view->dataGrids()) {
            // A frozen cell has been moved to another layer, so its parent is no longer the grid.
            const auto isFrozen = [&](const auto& cell) { return cell->parent() != grid; };
            counts.push_back(std::ranges::count_if(grid->tableCells().at(1), isFrozen));
        }
        return counts;
    };

    view->gridFixedColumns(0, 1);
    view->gridFixedColumns(1);
    view->gridFixedColumns(2, 9);
    // The call without a count gives 0, and the 9 is cut to the three columns that the third grid
    // has.
    EXPECT_THAT(frozenCounts(), ElementsAre(1, 0, 3));
    view->gridFixedColumns();
    // Without arguments all grids go back to the 2 declared in the layout.
    EXPECT_THAT(frozenCounts(), ElementsAre(2, 2, 2));

    EXPECT_EQ(stageBox(cellAt(second, 1, 0)).y, stageBox(cellAt(second, 1, 2)).y);
    EXPECT_EQ(colourBehind(driver, cellAt(second, 2, 0)), 0xBFC8D9u);

    view->fixedColumns(1);
    // A new count for the whole view clears the cells, as it does in the view with a single grid.
    EXPECT_TRUE(first->tableCells().empty());
}

TEST_F(ScrollDataGrids, ARefillWithoutAHeaderPinsNoDataRowAndGivesThawedCellsBack)
{
    view->selectDataGrid(0);
    view->data(numberedRows(20, 12));
    // Thawing takes effect with the next layout, which has to move the cells from the pinned
    // layers back to the grid.
    view->gridFixedColumns(0, 0);
    view->doLayout();
    view->scrollPositionY(30);

    EXPECT_THAT(band(), ElementsAre(Texts{}, Texts{}, Texts{"First"}));
    long elsewhere = 0;
    for (const auto& row : first->tableCells())
        elsewhere += std::ranges::count_if(row, [&](const auto& cell) { return cell->parent() != first; });
    // Every row is counted, row 0 included, as it is ordinary data after this refill.
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(ScrollDataGrids, FindsTheStatusLabelAtTheRightEdgeAndGridsAndCellsById)
{
    view->status("page 1/20");
    // The new text is longer than the one in the layout, yet the label still ends at the right
    // edge of the stage.
    EXPECT_DOUBLE_EQ(stageBox(view->findViewById("")).right(), 360);
    EXPECT_EQ(view->findViewById("second"), second);
    // With a row and a column the search goes on to a cell of that grid: row 2, column 1 holds
    // "r2c1".
    EXPECT_EQ(view->findViewById<UICell>("second", 2, 1)->text(), "r2c1");
    EXPECT_FALSE(view->findViewById("fourth"));
}

TEST(ScrollDataGridsHeight, ANewHeightShowsAndScrollsNoFurtherThanItReaches)
{
    Driver driver(R"(<scrollDataGrids id="view" mask="true"><fastDataGrid id="only"/></scrollDataGrids>)");
    const auto view = driver.find<UIScrollDataGrids>("view");
    view->headerAndData(numberedRows(40, 3));
    view->doLayout();
    // What the grid has beyond a view of 200. Worked out first, as it is the limit that the end of
    // the test expects.
    const double range = view->dataGrids().at(0)->theHeight() - 200;

    view->scrollPositionY(100);
    view->fixheight(200);
    // A new height returns the view to the start, even from an offset that would still be within
    // the range.
    EXPECT_EQ(view->scrollPositionY(), 0);
    // The mask cuts the grid off at 200: nothing is drawn at 250, while rows are still seen at
    // 150.
    EXPECT_EQ(driver.pixel(200, 250), Colour::WHITE);
    EXPECT_NE(driver.pixel(200, 150), Colour::WHITE);

    view->scrollPositionY(range - 10);
    // Only 10 are left to scroll and the drag asks for 100, so the view has to settle exactly at
    // the limit.
    driver.drag({200, 150}, {200, 50});
    driver.frames(60);
    EXPECT_DOUBLE_EQ(view->scrollPositionY(), range);
}

TEST_F(ScrollDataGrids, ALargerTextSizeKeepsFrozenColumnsAndTitlesWithTheirGrids)
{
    view->textSize(20);
    EXPECT_GT(first->rowHeight(1), 25);
    // Larger text makes the first grid higher and moves the second down. Its title lies on another
    // layer and has to follow.
    EXPECT_EQ(stageBox(second->titleCell()).y, second->y());
    EXPECT_EQ(stageBox(cellAt(second, 1, 0)).y, stageBox(cellAt(second, 1, 2)).y);
}

TEST_F(ScrollDataGrids, ANewElementReplacesTheGridsAndABandWithoutATitleLeavesTheHeaderVisible)
{
    view->xml(Xml::literal(R"(<scrollDataGrids>
                                  <fastDataGrid background="#000000"><header>a,b,WWW</header></fastDataGrid>
                              </scrollDataGrids>)"));
    // The two frozen columns of the old element still apply, so "a" and "b" are in the frozen part
    // and only "WWW" scrolls.
    EXPECT_THAT(band(), ElementsAre(Texts{"WWW"}, Texts{"a", "b"}, Texts{}));
    EXPECT_FALSE(driver.findText("Second"));

    const Rect header = stageBox(cellAt(view->dataGrid(), 0, 2));
    int inked = 0;
    // Counts the points along one line through the header that differ from its black background.
    // Enough of them show that the letters are not covered by an empty title layer.
    for (int x = 5; x < 40; ++x)
        inked += driver.pixel(toInt32(header.x) + x, 9) != Colour::BLACK;
    EXPECT_GT(inked, 10);

    view->xml(Xml::literal("<scrollDataGrids/>"));
    // With no grid in the view, data and scrolling have nothing to act on and must pass without
    // error; only the status is left.
    view->headerAndData(numberedRows(1, 1));
    view->scrollPositionY(10);
    EXPECT_THAT(driver.texts(), ElementsAre("wk 1"));
}

}  // namespace
}  // namespace extendedZorness

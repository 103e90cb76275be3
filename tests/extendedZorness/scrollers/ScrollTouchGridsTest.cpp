#include "extendedZorness/scrollers/UIScrollTouchGrids.h"

#include "support/Grids.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

namespace extendedZorness {
namespace {

using namespace support;
using drive::Driver;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rgb TINTED_WHITE = 0xAAAAFF;

/// Two titled grids of white rows, the first with five.
class TouchGrids : public testing::Test {
protected:
    explicit TouchGrids(const std::string& attributes = "")
        : driver(R"(<scrollTouchGrids id="view" showPressed="true" editButton="true" pageButtons="true" gapV="0"
                        longClickEnabled="true" fixedColumns="0" background="#808080" )" +
                 attributes + R"(>
                        <fastDataGrid background="#033366,#FFFFFF"><title>First</title></fastDataGrid>
                        <fastDataGrid background="#033366,#FFFFFF"><title>Second</title></fastDataGrid>
                    </scrollTouchGrids>)")
    {
        fill(5, 80);
        for (const char* type :
             {"rowSelected", "rowClicked", "longRowSelected", "headerDown", "headerClicked", "pageUp", "pageDown",
              "editButtonMouseDown", "editButtonMouseUp", "editButtonLongClick", "editButtonLongClickEnd"})
            driver.listen("view", type);
    }

    void fill(int firstRows, int secondRows)
    {
        view->dataGrids().at(0)->headerAndData(numberedRows(firstRows, 2));
        view->dataGrids().at(1)->headerAndData(numberedRows(secondRows, 2));
        view->doLayout();
    }

    Texts heard()
    {
        Texts types;
        for (const auto& event : driver.events())
            types.push_back(event.second);
        return types;
    }

    double yOf(int grid, int row) const { return stageBox(cellAt(view->dataGrids().at(grid), row, 0)).centre().y; }
    Rgb colourOf(int grid, int row) { return driver.pixel(100, toInt32(yOf(grid, row))); }

    Ref<Sprite> editButton() const
    {
        const auto sprites = driver.all<Sprite>(view);
        return *std::ranges::find_if(sprites, [](const auto& sprite) { return sprite->handPointer(); });
    }

    void select(int grid, int row)
    {
        driver.tap(100, yOf(grid, row));
        driver.frames(4);
        heard();
    }

    Driver driver;
    Ref<UIScrollTouchGrids> view = driver.find<UIScrollTouchGrids>("view");
};

TEST_F(TouchGrids, ATapSelectsAndTintsTheRowAndSlidesTheEditButtonIn)
{
    driver.tap(100, yOf(1, 3));
    EXPECT_THAT(heard(), ElementsAre("rowSelected", "rowClicked"));
    EXPECT_EQ(view->index(), 3);
    EXPECT_EQ(view->selectDataGrid(), 1);
    EXPECT_EQ(view->dataGrid(), view->dataGrids().at(1));
    EXPECT_EQ(colourOf(1, 3), TINTED_WHITE);
    EXPECT_EQ(colourOf(1, 4), Colour::WHITE);

    for (double x : {360, 350, 340, 330, 320, 320}) {
        EXPECT_EQ(editButton()->x(), x);
        driver.frames(1);
    }

    view->scrollPositionY(50);
    EXPECT_EQ(colourOf(1, 3), TINTED_WHITE);
    EXPECT_DOUBLE_EQ(stageBox(editButton()).centre().y, yOf(1, 3));
    EXPECT_EQ(driver.pixel(357, toInt32(yOf(1, 3)) + 12), 0x8C5926u);
}

TEST_F(TouchGrids, TheBandDarkensWhatLiesBeneathInsteadOfCoveringIt)
{
    view->dataGrids().at(1)->colours(Value::list({0x808080, 0xFF0000}));
    view->doLayout();

    select(1, 3);
    EXPECT_EQ(colourOf(1, 3), 0x555580u);
    select(1, 4);
    EXPECT_EQ(colourOf(1, 4), 0xAA0000u);
    EXPECT_EQ(colourOf(1, 3), 0x808080u);
}

TEST_F(TouchGrids, TheSelectionCanBeClearedRestoredAndLaidOutAgain)
{
    select(1, 3);
    view->clearHighlightRow();
    driver.resize(400, 640);
    EXPECT_EQ(view->selectIndex(), -1);
    EXPECT_EQ(view->index(), 3);
    EXPECT_EQ(colourOf(1, 3), Colour::WHITE);

    view->selectIndex(5);
    EXPECT_EQ(colourOf(1, 5), TINTED_WHITE);
    EXPECT_FALSE(editButton()->visible());
    driver.resize(420, 640);
    EXPECT_TRUE(editButton()->visible());
    EXPECT_EQ(editButton()->x(), 380);

    view->showPressed(false);
    driver.tap(100, yOf(0, 1));
    EXPECT_THAT(heard(), ElementsAre("rowSelected", "rowClicked"));
    EXPECT_EQ(colourOf(0, 1), Colour::WHITE);
}

TEST_F(TouchGrids, AStillPressArmsAfter150MillisecondsAndIsLongAtFrame64)
{
    select(0, 1);
    driver.down(100, yOf(0, 3));
    driver.frames(8);
    EXPECT_EQ(colourOf(0, 3), Colour::WHITE);
    driver.frames(2);
    EXPECT_EQ(colourOf(0, 3), TINTED_WHITE);
    EXPECT_EQ(view->selectIndex(), 1);

    driver.frames(53);
    EXPECT_EQ(editButton()->x(), 360);
    EXPECT_THAT(heard(), IsEmpty());
    driver.frames(1);
    EXPECT_THAT(heard(), ElementsAre("longRowSelected"));

    view->confirmClick();
    driver.up(100, yOf(0, 3));
    EXPECT_EQ(view->index(), 3);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(TouchGrids, AScrollSelectsNothingNorDoesThePressThatStopsIt)
{
    select(1, 10);
    driver.down(100, 500);
    driver.frames(15);
    for (int y = 490; y >= 450; y -= 10) {
        driver.move(100, y);
        driver.frames(1);
    }
    driver.up(100, 450);
    driver.frames(1);
    driver.tap(100, 500);

    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(colourOf(1, 10), TINTED_WHITE);
    EXPECT_EQ(editButton()->x(), 320);
}

TEST_F(TouchGrids, TitlesReportHeaderPressesButHeaderCopiesReachTheRowBeneath)
{
    for (const double y : {5.0, view->dataGrids().at(1)->y() + 10}) {
        driver.tap(100, y);
        EXPECT_THAT(heard(), ElementsAre("headerDown", "headerClicked"));
    }
    EXPECT_EQ(view->selectIndex(), -1);

    const double headerCopy = yOf(0, 0);
    driver.tap(100, headerCopy);
    EXPECT_THAT(heard(), ElementsAre("headerClicked", "rowSelected", "rowClicked"));

    view->scrollPositionY(yOf(0, 2) - headerCopy);
    driver.tap(100, headerCopy);
    EXPECT_THAT(heard(), ElementsAre("rowSelected", "rowClicked"));
    EXPECT_EQ(view->index(), 2);
}

TEST_F(TouchGrids, TheEditButtonIsTappedHeldOrDragged)
{
    select(1, 2);
    driver.tap(editButton());
    EXPECT_THAT(heard(), ElementsAre("editButtonMouseDown", "editButtonMouseUp"));

    driver.down(340, yOf(1, 2));
    driver.wait(399);
    EXPECT_THAT(heard(), ElementsAre("editButtonMouseDown"));
    driver.wait(2);
    driver.move(340, yOf(1, 6));
    driver.up(340, yOf(1, 6));
    EXPECT_THAT(heard(), ElementsAre("editButtonLongClick", "editButtonLongClickEnd"));
    EXPECT_EQ(view->index(), 2);

    driver.down(340, yOf(1, 2));
    driver.move(340, yOf(1, 3));
    EXPECT_EQ(view->index(), 2);
    driver.move(340, yOf(1, 6));
    driver.wait(500);
    driver.up(340, yOf(1, 6));
    EXPECT_THAT(heard(), ElementsAre("editButtonMouseDown", "rowSelected"));
    EXPECT_EQ(view->index(), 6);
    EXPECT_EQ(view->scrollPositionY(), 0);
}

TEST_F(TouchGrids, PageButtonsBlendShowARingAndWorkAlsoBelowAShortPage)
{
    fill(1, 1);
    EXPECT_EQ(driver.pixel(180, 280), 0x808080u + 0x333333);
    EXPECT_EQ(driver.pixel(205, 280), 0x808080u - 0x333333);

    driver.down(205, 280);
    EXPECT_EQ(driver.pixel(217, 280), 0x808080u - 0x333333);
    driver.up(205, 280);
    EXPECT_EQ(driver.pixel(217, 280), 0x808080u);
    driver.tap(180, 360);
    EXPECT_THAT(heard(), ElementsAre("pageUp", "pageDown"));

    driver.drag({180, 360}, {180, 382});
    view->pageUpVisible(false);
    driver.tap(180, 280);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(TouchGrids, WithoutGridsNothingIsSelected)
{
    view->xml(Xml::literal("<scrollTouchGrids/>"));
    driver.tap(1, 1);
    driver.frames(20);
    view->selectIndex(2);
    view->setHighlightRow(true);
    EXPECT_THAT(heard(), testing::Not(testing::Contains("rowSelected")));
    EXPECT_EQ(view->selectDataGrid(), -1);
}

class AltTouchGrids : public TouchGrids {
protected:
    AltTouchGrids() : TouchGrids(R"(alt="true")") {}
};

TEST_F(AltTouchGrids, AnArmedPressDragsTheSelectionInsteadOfScrolling)
{
    driver.down(100, yOf(1, 8));
    driver.frames(12);
    for (int row : {6, 2}) {
        driver.move(100, yOf(1, row));
        driver.frames(1);
        EXPECT_EQ(colourOf(1, row), TINTED_WHITE);
    }
    EXPECT_EQ(view->scrollPositionY(), 0);

    driver.up(100, yOf(1, 2));
    driver.frames(4);
    EXPECT_THAT(heard(), ElementsAre("rowSelected", "rowClicked"));
    EXPECT_EQ(view->index(), 2);
    EXPECT_EQ(editButton()->x(), 320);
    EXPECT_TRUE(view->scrollEnabled());
}

}  // namespace
}  // namespace extendedZorness

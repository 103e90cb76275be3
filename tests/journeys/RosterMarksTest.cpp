#include "Journey.h"

#include "platform/text/TextField.h"
#include "views/shell/PeriodArrows.h"
#include "views/shell/SlideOutNavigation.h"

namespace journeys {
namespace {

using ::testing::Each;

constexpr Rgb BYE_YELLOW = 0xFFFF00;

/// What the roster marks on its rows, through the moves that change the rows.
class RosterMarks : public LeagueJourney {
protected:
    /// The colour inside each bye cell on show, beside its text.
    std::vector<Rgb> byeColours() const
    {
        std::vector<Rgb> colours;
        for (const auto& field : _driver->all<TextField>()) {
            if (field->text() != "Bye" || !onShow(*field))
                continue;
            const Rect box = field->getBounds(nullptr);
            if (box.y >= 0 && box.bottom() < _driver->stage()->stageHeight())
                colours.push_back(_driver->pixel(static_cast<int>(box.right()) - 2, static_cast<int>(box.y) + 2));
        }
        return colours;
    }

    bool arrowsShow() const
    {
        const auto arrows = _driver->all<views::PeriodArrows>();
        return !arrows.empty() && onShow(*arrows[0]);
    }
};

TEST_F(RosterMarks, ByeCellsStayYellowThroughPicksAndLineUpMoves)
{
    tapTab("Team");
    ASSERT_THAT(byeColours(), Not(IsEmpty())) << screen();
    EXPECT_THAT(byeColours(), Each(BYE_YELLOW));

    tapText("Hugo Umbrell");
    tapText("Move Player");
    tapText("Silas Inglewick");
    EXPECT_EQ(Shell::mode(), "movePlayerMode");
    EXPECT_THAT(byeColours(), Each(BYE_YELLOW));
    tapText("Cancel");

    tapTab("Trans");
    tapText("Propose Trade");
    ASSERT_TRUE(shows("Hugo Umbrell")) << screen();
    EXPECT_THAT(byeColours(), Each(BYE_YELLOW));
    tapText("Hugo Umbrell");
    EXPECT_THAT(byeColours(), Each(BYE_YELLOW));
    tapText("Hugo Umbrell");
    EXPECT_THAT(byeColours(), Each(BYE_YELLOW));
}

TEST_F(RosterMarks, ThePeriodArrowsShowOnlyOnTheRosterItself)
{
    tapTab("Team");
    ASSERT_TRUE(arrowsShow());

    tapText("Hugo Umbrell");
    tapText("Move Player");
    tapText("Silas Inglewick");
    ASSERT_EQ(Shell::mode(), "movePlayerMode");
    EXPECT_FALSE(arrowsShow());
    EXPECT_TRUE(shows("Move players and click apply"));

    tapText("Apply");
    EXPECT_EQ(Shell::mode(), "teamRosterMode");
    EXPECT_TRUE(arrowsShow());
    EXPECT_FALSE(shows("Move players and click apply")) << screen();
}

}  // namespace
}  // namespace journeys

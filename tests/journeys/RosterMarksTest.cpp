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

    /// Taps the text and, once the page that it opens has begun to slide in, turns the phone.
    void tapAndTurnWhileTheNextPageSlides(std::string_view text)
    {
        const auto field = _driver->findText(text);
        ASSERT_TRUE(field) << screen();
        const Point centre = drive::Driver::centreOf(field.get());
        _driver->down(centre.x, centre.y);
        _driver->frames(PRESS_FRAMES);
        _driver->up(centre.x, centre.y);
        for (int frame = 0; frame < CLICK_FRAMES && !Pages::pages()->sliding(); ++frame)
            _driver->frames(1);
        ASSERT_TRUE(Pages::pages()->sliding());
        _driver->resize(_driver->stage()->stageHeight(), _driver->stage()->stageWidth());
        finish();
    }

    static constexpr int PRESS_FRAMES = 6;
    /// A list tells a tap from a press some frames after the release, and only then is the next page asked for.
    static constexpr int CLICK_FRAMES = 20;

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

TEST_F(RosterMarks, ByeCellsStayYellowWhenThePhoneTurnsWhileTheRosterSlidesBackIn)
{
    tapTab("Team");
    tapText("Hugo Umbrell");
    tapText("Move Player");
    tapAndTurnWhileTheNextPageSlides("Silas Inglewick");

    ASSERT_EQ(Shell::mode(), "movePlayerMode");
    ASSERT_THAT(byeColours(), Not(IsEmpty())) << screen();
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

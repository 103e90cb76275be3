/*
 * Checks what floats above the other content: placed texts, the hint beside the pointer, a single
 * object in front and custom pointers. The Cursor functions are static and take the stage, so the
 * tests pass it to each call and then read the positions on it. The fixture picks up the HintText
 * that is already on the driver's stage, and the hint tests watch this one object.
 */
#include "drive/Driver.h"
#include "support/Toolkit.h"
#include "widgets/overlay/Cursor.h"
#include "widgets/overlay/HintText.h"

namespace widgets {

namespace {

using namespace support;
using drive::Driver;

TEST(PrintAt, IsPlacedByItsCornerItsCentreOrItsRightEdge)
{
    Driver driver;
    const auto box = [&](TextAlign align) { return stageBox(make<PrintAt>(driver.stage(), 100.7, 50, "Text", align)); };
    // The fraction of 100.7 is dropped before the text is aligned, so all three alignments count
    // from 100.
    EXPECT_EQ(box(TextAlign::LEFT).topLeft(), (Point{100, 50}));
    EXPECT_NEAR((box(TextAlign::CENTRE).centre() - Point{100, 50}).length(), 0, 0.001);
    EXPECT_DOUBLE_EQ(box(TextAlign::RIGHT).right(), 100);
    EXPECT_EQ(box(TextAlign::RIGHT).y, 50);
}

class Overlay : public testing::Test {
protected:
    static Ref<Sprite> square()
    {
        auto sprite = make<Sprite>();
        sprite->graphics().fillRect(0, {0, 0, 80, 80});
        return sprite;
    }

    Driver driver{"<vertical/>"};
    Ref<Stage> stage = driver.stage();
    Ref<HintText> hint = driver.all<HintText>().at(0);
};

TEST_F(Overlay, AHintStartsOnTheScreenAndFollowsAboveTheFinger)
{
    driver.move(5, 200);
    Cursor::cursorhint(stage, "42 points");
    // Centred on x 5 the hint would start left of the stage, so it is held at 0. Its top is 64
    // above the finger: 200 - 64 = 136.
    EXPECT_EQ(positionOf(hint), (Point{0, 136}));
    EXPECT_EQ(hint->getTextFormat().size, 30);
    driver.move(200, 300);
    EXPECT_EQ(positionOf(hint), (Point{200 - hint->width() / 2, 236}));

    // With HINT_Y at 0 the hint no longer sits above the pointer but to its left, with its right
    // edge at 250.
    Cursor::HINT_Y = 0;
    driver.move(250, 300);
    EXPECT_EQ(positionOf(hint), (Point{250 - hint->width(), 300}));

    Cursor::cursorhint(stage);
    EXPECT_FALSE(hint->visible());
}

TEST_F(Overlay, ADelayedHintCountsFromTheFirstRequestAndCanBeCancelled)
{
    driver.move(355, 630);
    Cursor::delayhint(stage, "first");
    driver.wait(300);
    Cursor::delayhint(stage, "second");
    // 300 + 199 = 499 ms after the first request nothing shows, and at 501 ms the hint does. The
    // second request changed the text without restarting the delay.
    driver.wait(199);
    EXPECT_EQ(driver.texts(), Texts{});
    driver.wait(2);
    EXPECT_EQ(driver.texts(), Texts{"second"});
    EXPECT_EQ(positionOf(hint), (Point{360 - hint->width(), 640 - hint->height() - 16}));

    Cursor::delayhint(stage, "third");
    // A request without a text drops the pending hint, and the one already shown is gone too.
    Cursor::delayhint(stage);
    driver.wait(1000);
    EXPECT_EQ(driver.texts(), Texts{});
}

TEST_F(Overlay, OneObjectIsInFrontAndKeptOnTheScreen)
{
    const auto first = square();
    // At (350, 600) the 80 x 80 square would reach 430 and 680 on a stage of 360 x 640, so it
    // moves to end at 350 and 580. With dontmove it stays where it was put.
    for (const auto& [point, dontmove, expected] : {std::tuple{Point{10, 10}, false, Point{10, 14}},
                                                    {{350, 600}, false, {270, 500}},
                                                    {{350, 600}, true, {350, 600}}}) {
        Cursor::infront(stage, first, point, dontmove);
        EXPECT_EQ(positionOf(first), expected);
    }

    const auto second = square();
    HeardEvents presses(second, {PointerEvent::DOWN});
    Cursor::infront(stage, second);
    driver.tap(second);
    // Only one object is in front at a time, so placing the second takes the first off the stage.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(presses.take().size(), 1U);

    Cursor::infront(stage);
    EXPECT_FALSE(second->isShown());
}

TEST_F(Overlay, ACustomPointerFallsBackToTheDefaultOneAndThenToTheSystems)
{
    const auto usual = square();
    const auto special = square();
    Cursor::changecursor(stage, usual, true);
    Cursor::changecursor(stage, special, false, Rect{0, 0, 100, 100});
    driver.move(300, 50);
    // The pointer is at x 300, but the special one may not leave its rectangle and stops at 100.
    EXPECT_EQ(positionOf(special), (Point{100, 50}));
    EXPECT_FALSE(usual->isShown() || stage->pointerVisible());

    Cursor::changecursor(stage);
    EXPECT_TRUE(usual->isShown() && !special->isShown());
    // The default pointer appears at the present position without waiting for another move.
    EXPECT_EQ(positionOf(usual), (Point{300, 50}));

    Cursor::changecursor(stage, nullptr, true);
    EXPECT_TRUE(stage->pointerVisible() && !usual->isShown());
}

}  // namespace

}  // namespace widgets

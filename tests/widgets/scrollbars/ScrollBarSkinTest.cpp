/*
 * Checks the look of the scroll bar's slider and end buttons by reading single pixels after
 * pointer moves, presses and releases. The fixture places a bare slider at (100, 100), without a
 * bar around it, and the button tests add their own button at x 200. Colours are compared with
 * ScrollBarStyle or by their red part.
 */
#include "drive/Driver.h"
#include "support/Toolkit.h"
#include "widgets/scrollbars/ScrollBarButton.h"
#include "widgets/scrollbars/ScrollBarSlider.h"

namespace widgets {

namespace {

using namespace support;
using drive::Driver;

constexpr int LEFT = 100;
constexpr int TOP = 100;
/// Across the bar, on the grip lines.
constexpr int GRIP = LEFT + 7;

class Skin : public testing::Test {
protected:
    Driver driver{"<vertical/>"};
    Ref<ScrollBarSlider> slider = make<ScrollBarSlider>(driver.stage(), LEFT, TOP);
};

TEST_F(Skin, TheGripLinesLieEveryTwoPixelsRoundTheSlidersMiddle)
{
    for (const double length : {20.0, 21.0, 20.6}) {
        slider->height(length);
        // Fractions are rounded: 20.6 becomes 21.
        EXPECT_EQ(slider->height(), length == 20 ? 20 : 21);
        for (int along = 5; along <= 15; ++along) {
            // Five lines lie at 6, 8, 10, 12 and 14, round the middle 10 for both heights, since
            // 21 / 2 is cut to 10. The loop runs one pixel further on each side to catch an extra
            // line.
            const bool grip = along >= 6 && along <= 14 && along % 2 == 0;
            EXPECT_EQ(driver.pixel(GRIP, TOP + along) == ScrollBarStyle::midcolour, grip) << length << " " << along;
        }
    }
}

TEST_F(Skin, AReleasedSliderKeepsItsRestLookUntilThePointerComesBack)
{
    slider->height(40);
    const int middle = TOP + 20;
    driver.move(GRIP, middle);
    EXPECT_EQ(driver.pixel(GRIP, middle), ScrollBarStyle::oncolour);
    driver.down(GRIP, middle);
    driver.move(300, 300);
    EXPECT_EQ(driver.pixel(GRIP, middle), ScrollBarStyle::midcolour);
    driver.move(GRIP, middle);
    driver.up(GRIP, middle);
    // The pointer is still over the slider after the release, yet moving within it does not bring
    // the highlight back. It has to leave and enter again.
    driver.move(GRIP, middle + 2);
    EXPECT_EQ(driver.pixel(GRIP, middle), ScrollBarStyle::midcolour);

    driver.move(300, 300);
    driver.move(GRIP, middle);
    EXPECT_EQ(driver.pixel(GRIP, middle), ScrollBarStyle::oncolour);
}

TEST_F(Skin, AButtonEnteredWithThePointerHeldLooksPressedAtOnce)
{
    make<ScrollBarButton>(driver.stage(), 200, TOP);
    const auto red = [&] { return Colour::red(driver.pixel(202, TOP + 2)); };
    driver.move(202, TOP + 2);
    EXPECT_GT(red(), 0xF0);
    // Leaves the button before pressing, so it sees no press of its own and can learn of the held
    // pointer only on being entered.
    driver.move(50, 50);
    driver.down(50, 50);
    driver.move(202, TOP + 2);
    EXPECT_LT(red(), 0xE0);
    driver.up(202, TOP + 2);
    EXPECT_GT(red(), 0xE8);
}

TEST_F(Skin, AMirroredButtonPointsDownFromItsOrigin)
{
    const auto button = make<ScrollBarButton>(driver.stage(), 200, 200, true);
    // Mirrored, the button reaches 15 up from its origin instead of down.
    EXPECT_NEAR(stageBox(button).y, 185, 1);
    EXPECT_NEAR(stageBox(button).bottom(), 200, 1);
    EXPECT_EQ(driver.pixel(207, 200 - 9), ScrollBarStyle::offcolour);  // The base, near the track.
    EXPECT_NE(driver.pixel(205, 200 - 6), ScrollBarStyle::offcolour);  // Beside the apex, near the end.
}

}  // namespace

}  // namespace widgets

#include "widgets/overlay/HintText.h"

namespace widgets {

namespace {

constexpr Rgb BORDER_COLOUR = 0xCCCCCC;
constexpr Rgb BACKGROUND_COLOUR = 0xFFFFCC;

}  // namespace

void HintText::construct(Sprite* screen)
{
    PrintAt::construct(screen, 0, 0, "", TextAlign::LEFT, TextFormat{.face = "Arial", .size = SIZE});
    background(true);
    backgroundColour(BACKGROUND_COLOUR);
    border(true);
    borderColour(BORDER_COLOUR);
}

}  // namespace widgets

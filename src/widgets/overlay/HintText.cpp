/*
 * Builds a hint label by running the PrintAt set-up with an empty text at the origin and then
 * adding a background and a border.
 */
#include "widgets/overlay/HintText.h"

#include "base/ClassWide.h"

namespace widgets {

namespace {

constexpr Rgb BORDER_COLOUR = 0xCCCCCC;
constexpr Rgb BACKGROUND_COLOUR = 0xFFFFCC;

/// The extended engine makes hints larger.
[[maybe_unused]] const bool kept = keptForReset(HintText::SIZE);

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

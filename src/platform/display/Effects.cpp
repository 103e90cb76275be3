/*
 * Multiplies each channel by 0 and adds the wanted one, so a red of 200 becomes 0 plus the new
 * red.
 */
#include "platform/display/Effects.h"

namespace platform {

ColourTransform ColourTransform::solid(Rgb colour)
{
    return {.redFactor = 0,
            .greenFactor = 0,
            .blueFactor = 0,
            .redOffset = static_cast<double>(Colour::red(colour)),
            .greenOffset = static_cast<double>(Colour::green(colour)),
            .blueOffset = static_cast<double>(Colour::blue(colour))};
}

}  // namespace platform

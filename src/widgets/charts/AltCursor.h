#pragma once

#include "platform/display/Sprite.h"
#include "widgets/Namespace.h"

namespace widgets {

/// The arrow that stands in for the pointer over a chart's shape. Its tip is its origin; it never takes input.
class AltCursor : public Sprite {
public:
    void construct(Rgb colour = DEFAULT_COLOUR);

    static constexpr Rgb DEFAULT_COLOUR = 0xEEEEEE;
};

}  // namespace widgets

#pragma once

#include "platform/text/TextField.h"
#include "widgets/Namespace.h"

#include <optional>

namespace widgets {

/// One line of text placed at a point by its top left corner, its centre or its top right corner.
class PrintAt : public TextField {
public:
    /// The point is cut to whole units.
    void construct(Sprite* screen, double x, double y, std::string_view text, TextAlign algn = TextAlign::LEFT,
                   const std::optional<TextFormat>& format = {});
};

}  // namespace widgets

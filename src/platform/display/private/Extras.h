#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/private/BoxTree.h"

namespace platform {

/// What few display objects have, kept apart so that the others stay small.
struct DisplayObject::Extras {
    Ref<DisplayObject> mask;
    DisplayObject* maskOwner = nullptr;

    /// Where the mask lay in its owner's frame at the last update.
    Matrix maskPlacement;

    std::optional<Rect> scrollRect;
    ColourTransform colourTransform;
    BlendMode blendMode = BlendMode::NORMAL;
    std::vector<Filter> filters;
    std::optional<Tilt> tilt;
};

/// Where a container's children lie in its frame.
struct Sprite::ChildIndex {
    BoxTree bounds;

    /// Where they leave paint: without hidden ones and what is masked away, with their filters.
    BoxTree reach;

    /// Where children that have left since the last update had paint.
    Box vacated;
};

}  // namespace platform

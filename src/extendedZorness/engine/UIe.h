#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/engine/UI.h"

namespace extendedZorness {

/// The extended engine: `UI` with the extended tags, `UIPanel` as the form class and the pointer overlay on top.
class UIe : public UI {
public:
    static void activate(Sprite* screen);

    /// Activates the engine the first time.
    static Ref<Sprite> create(Sprite* screen, const Xml& xml, double width = -1, double height = -1);

    /// Raises the pointer overlay above the screen's other children.
    static void ready(Sprite* screen);

    /// The format with the element's attributes applied as those of a rich-text `font` tag.
    static TextFormat toTextFormat(const Xml& formatXML, const TextFormat& format);
};

}  // namespace extendedZorness

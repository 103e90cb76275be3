#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/engine/UI.h"

namespace extendedZorness {

/// The extended engine: `UI` with the extended tags, `UIPanel` as the form class and the pointer overlay on top.
class UIe : public UI {
public:
    static void activate(Sprite* screen);

    /// Activates the engine the first time, and again on each new stage, whose pointer overlay is its own.
    static Ref<Sprite> create(Sprite* screen, const Xml& xml, double width = -1, double height = -1);

    /// Raises the pointer overlay above the screen's other children.
    static void ready(Sprite* screen);

    /// Shows a call-out on the window layer that points at (x, y): for a `data` element a `UICutCopyPaste` with its
    /// items as the words, and for any other a `UIDropWindow`. It is no pop-up, and dims nothing.
    static Ref<Sprite> showCallOut(const Xml& xml, double x, double y);

    /// Makes the skin of a clicked row blink, when the component is a list whose renderer has one.
    static void listListener(DisplayObject* component);

    /// Markup that shows a plain text in the font of a `font` element.
    static std::string inFont(const Xml& font, std::string_view text);

    /// The format with the element's attributes applied as those of a rich-text `font` tag.
    static TextFormat toTextFormat(const Xml& formatXML, const TextFormat& format);
};

}  // namespace extendedZorness

#pragma once

#include "korbalt/Namespace.h"
#include "zorcomponents/core/IFieldUI.h"
#include "zorcomponents/core/UIContainerBaseClass.h"

namespace zorcomponents {
class UILabel;
}

namespace korbalt {

/// The tag `labelShadow`: a label over a black copy of itself, or on a plain background instead.
class UILabelShadow : public UIContainerBaseClass, public IFieldUI {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Plain text or markup.
    void text(std::string_view value);

    /// `Attributes::TRANSPARENT` gives a light grey, and leaves the background on or off as it is.
    void background(Rgb value);

    /// The shadow keeps its height.
    void fixheight(double value);

    /// Cuts a text that is wider, and appends the ellipsis. Of any markup only the common format remains.
    void shorten(double width, std::string_view ellipsis = "..");

    void drawComponent() override;
    void fill(const Value& value) override { text(value.text()); }

protected:
    static constexpr Rgb SHADOW_COLOUR = 0x000000;

    Ref<UILabel> _label;
    Ref<UILabel> _shadow;

    /// The whole text, without its markup.
    std::string _text;
    Rgb _shadowColour = SHADOW_COLOUR;
};

}  // namespace korbalt

#pragma once

#include "korbalt/Namespace.h"
#include "platform/time/Timer.h"
#include "zorcomponents/core/IFieldUI.h"
#include "zorcomponents/core/UIContainerBaseClass.h"

namespace zorcomponents {
class UILabel;
}

namespace korbalt {

/// The tag `labelScore`: a label that lights up green when its number rises and red when it falls, and slowly fades.
class UILabelScore : public UIContainerBaseClass, public IFieldUI {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Plain text or markup. An empty text ends the tint.
    void text(std::string_view value);

    void drawComponent() override;
    void fill(const Value& value) override { text(value.text()); }
    void destructor() override;

protected:
    static constexpr Rgb GREEN_PLUS = 0x99FF99;
    static constexpr Rgb RED_MINUS = 0xFF9999;
    static constexpr int COLOUR_INCREMENT = 1;

    void adjustColour(std::string_view before, std::string_view after);
    void startColour(Rgb colour);
    void fadeColour();
    void endColour();

    Ref<UILabel> _label;

    /// The text without its markup.
    std::string _text;
    Ref<Timer> _fadeTimer;
};

}  // namespace korbalt

#pragma once

#include "zorcomponents/controls/UIBlueText.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/ZorSprite.h"

namespace zorcomponents {

/// An editable field in a frame. It keeps its presses to itself, so a drag that starts on it does not scroll.
///
/// Its colours are: frame, field, inner shadow, backdrop, focused field.
class UIInput : public ZorSprite, public IFieldUI {
public:
    /// Sent after each edit by the user. `UIBlueText::ENTER` and a bubbling `FocusEvent::OUT` are heard here too.
    static constexpr std::string_view TEXT_INPUT = "textInput";

    /// A text that is an element holding elements gives the first of them to the field as rich text.
    /// `_attributes` and `_format` stay as a subclass has set them.
    void construct(Sprite* screen, double xx, double yy, std::string_view text, const Colours& colours = {},
                   bool alt = false, std::string_view prompt = "", Rgb promptColour = UIBlueText::GREY,
                   bool style7 = false);

    Ref<UIBlueText> inputField() const { return _label; }
    virtual void inputField(UIBlueText* value);

    virtual std::string text() const;
    virtual void text(std::string_view value);
    virtual void htmlText(std::string_view value);

    virtual void fixwidth(double value);
    void focus();

    /// The field's rectangle on the stage.
    Rect stageRect() const;

    void fill(const Value& value) override { text(fieldText(value)); }
    void fillAsIs(const Value& value) override { text(value.text()); }
    std::string sentText() const override { return text(); }

    void destructor() override;

protected:
    static constexpr double WIDTH = 80;
    static constexpr double CURVE = 16;
    static constexpr double CURVE7 = 6;
    static constexpr double SIZE_X = 10;
    static constexpr double SIZE_Y = 7;
    static constexpr double SIZE_ALT = 4;
    static constexpr Rgb COLOUR = 0x333339;
    static constexpr Rgb SHADOW_COLOUR = 0xAAAAAC;
    static constexpr Rgb BACKGROUND = 0xF0F0F0;
    static constexpr Rgb BACKGROUND7 = 0xFFFFFF;

    virtual void focusOut(const Event& event);
    virtual void textChanged(const Event& event);
    virtual void mouseDown(const Event& event);
    virtual void mouseUp(const Event& event);
    virtual void drawOutline(bool pressed = false);

    Ref<UIBlueText> _label;
    Colours _colours;
    double _fixwidth = WIDTH;
    bool _alt = false;
    bool _style7 = false;
    TextFormat _format{.face = TextFormat::SANS, .size = 16, .colour = 0x333333};

private:
    double insetX() const { return _alt ? SIZE_ALT : SIZE_X; }
    double insetY() const { return _alt ? SIZE_ALT : SIZE_Y; }
    void showInitialText(std::string_view text);

    PressTracker _press;
};

}  // namespace zorcomponents

#pragma once

#include "korbalt/Namespace.h"
#include "zorcomponents/controls/UIBlueText.h"
#include "zorcomponents/core/UIContainerBaseClass.h"

namespace korbalt {

/// The tag `textView`: a multi-line text area with a prompt, which gives up the room that the soft keyboard takes.
class UITextView : public UIContainerBaseClass, public IFieldUI {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    Ref<UIBlueText> textField() const { return _textField; }

    /// "" while the prompt shows.
    std::string text() const;
    void text(std::string_view value);

    /// Fits the height to the room above the keyboard.
    void adjustTextField();

    void layout(const Attributes& attributes) override;
    void fill(const Value& value) override { text(fieldText(value)); }
    void fillAsIs(const Value& value) override { text(value.text()); }
    std::string sentText() const override { return text(); }
    void destructor() override;

protected:
    /// A keyboard that is reported lower than this part of the stage is taken to be twice as high.
    static constexpr double KEYBOARD_RATIO = 0.25;

    void createTextField();

    Ref<UIBlueText> _textField;

private:
    void showContent();
};

}  // namespace korbalt

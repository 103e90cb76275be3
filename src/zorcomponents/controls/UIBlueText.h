#pragma once

#include "platform/input/InputEvents.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/core/IComponentUI.h"

namespace zorcomponents {

/// An editable field of fixed width. In prompt mode it shows a prompt while it is empty and has no focus.
class UIBlueText : public UILabel, public virtual IDestructible {
public:
    /// Sent on the field's container after the Enter key has taken the focus from a single-line field.
    static constexpr std::string_view ENTER = "enter";

    /// The background of a focused field, for fields made from now on.
    static inline Rgb BLUE = 0xCCCCFF;
    static constexpr Rgb GREY = 0x999999;

    /// `txt` is also the prompt. A `wdth` above 0 fixes the width, which is otherwise that of `txt`.
    void construct(Sprite* screen, double xx, double yy, std::string_view txt = " ", double wdth = -1,
                   const std::optional<TextFormat>& format = {}, bool ivmode = false, Rgb promptColour = GREY);

    /// Reads "" while the prompt shows. Writing "" in prompt mode shows the prompt, unless the field has the focus.
    std::string text() const override;
    void text(std::string_view value) override;

    /// Whether the prompt is showing.
    bool initial() const { return _initial; }
    void initial(bool value) { _initial = value; }

    void setInitialText();

    /// Sets the prompt and turns prompt mode on.
    void defaultext(std::string_view value);

    bool password() const { return _password; }
    void password(bool value);

    /// The backgrounds without and with the focus; a value above 0xFFFFFF is none.
    Rgb defaultColour() const { return _defaultColour; }
    void defaultColour(Rgb value);
    void highlightColour(Rgb value) { _highlightColour = value; }

    /// Leaves the multi-line flag alone.
    void fixwidth(double value) override;

    /// Fits the height to the text and keeps the width.
    void txtchange();

    /// Sets the shown text, with no regard to the prompt, the colour or the mask.
    void clear(std::string_view text = "");

    void focus();

    /// Settles the prompt and the background as the loss of the focus does.
    void focusout();

    void destructor() override;

protected:
    bool _ivmode = false;
    bool _initial = false;
    std::string _initialtext;
    int _savewdth = -1;
    Rgb _defaultColour = Attributes::TRANSPARENT;
    Rgb _initialTextColour = GREY;
    Rgb _saveTextColour = Colour::BLACK;
    Rgb _highlightColour = BLUE;
    bool _password = false;
    Weak<Sprite> _screen;

private:
    void focusin();
    void keyUp(const KeyEvent& event);
    void edited();
    void showText(std::string_view value);
    void restoreWidth();
    bool hasFocus() const;
};

}  // namespace zorcomponents

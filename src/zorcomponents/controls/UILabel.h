#pragma once

#include "platform/text/TextField.h"
#include "zorcomponents/core/IFieldUI.h"

#include <optional>

namespace zorcomponents {

/// A line or block of plain or rich text that follows its content in size and takes no presses.
class UILabel : public TextField, public IFieldUI {
public:
    /// The format of labels that are made without one.
    static inline TextFormat FORMAT{.face = TextFormat::SANS, .size = 16, .colour = 0x333333};

    static constexpr std::string_view NO_MARKUP = "null error";

    /// The position is cut to whole units. An empty text shows one blank.
    void construct(Sprite* screen, double xx, double yy, std::string_view txt = "",
                   const std::optional<TextFormat>& format = {});

    /// Shows markup as rich text, and anything else exactly as it is.
    virtual void xmlText(std::string_view value);

    /// The format of the new text becomes the default, so text that is set or typed later continues in it. An empty
    /// value shows `NO_MARKUP`.
    using TextField::htmlText;
    void htmlText(std::string_view value) override;

    /// Wraps at that width; the height still follows the text.
    virtual void fixwidth(double value);

    /// Wraps within that height; a negative one lets the size follow the text again.
    virtual void fixheight(double value);

    void fill(const Value& value) override { xmlText(value.text()); }
    std::string sentText() const override { return text(); }
};

}  // namespace zorcomponents

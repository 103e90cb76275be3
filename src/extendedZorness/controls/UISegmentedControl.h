#pragma once

#include "base/Value.h"
#include "extendedZorness/controls/UICutCopyPaste.h"

namespace extendedZorness {

/// The tag `segmentedControl`: a row of segments of which one stays pressed. A tap sends `Event::CHANGE` only.
class UISegmentedControl : public UICutCopyPaste {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Spreads the segments over that width.
    void fixwidth(double value);
    void layout(const Attributes& attributes) override;

    // These replace the segments and keep the index. The new ones are not spread until the next layout.
    void vectorData(const Words& words);

    /// Texts, or records with `label`.
    void data(const Value& items);
    void xmlData(const Xml& element);

    using UICutCopyPaste::index;
    void index(int value) override;

    void clear();

    /// Clears the pressed look; the index stays.
    void clearPressed();
    void destructor() override;

protected:
    static constexpr Rgb BUTTON_COLOUR = 0xE6E6E6;
    static constexpr Rgb BUTTON_COLOUR7 = 0xFFFFFF;
    static constexpr Rgb TEXT_COLOUR = 0x666666;
    static constexpr Rgb TEXT_COLOUR7 = 0x6666CC;
    static constexpr double CONTROL_CURVE = 12;

    void initialise(const Words& words) override;
    void tapped() override;
    void colourButtons();

    Xml _xml;

    /// The colour of the words that are not pressed.
    Rgb _textColour = TEXT_COLOUR;

private:
    void restorePressedWord();
};

}  // namespace extendedZorness

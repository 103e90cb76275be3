#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/text/TextLine.h"
#include "zorcomponents/core/IFieldUI.h"
#include "zorcomponents/core/ZorSprite.h"

#include <string>
#include <vector>

namespace extendedZorness {

/// The tag `labelFTE`: a label of several lines set by the text-line engine, broken to its width, and flush right
/// when it reads from right to left. The element's text is the label's; its attributes choose the font (which lasts
/// from one text to the next) and the characters (which each text sets afresh). It takes no presses.
class UILabelFTE : public ZorSprite, public IFieldUI {
public:
    /// Where the face is looked up: among the system's faces, or among the program's own.
    static constexpr std::string_view DEVICE = "device";
    static constexpr std::string_view EMBEDDED = "embedded";

    static constexpr double LEADING = 1.2;
    static constexpr double SIZE = 16;

    /// Last until they are set again.
    struct FontSettings {
        std::string name = TextFormat::SANS;
        bool bold = false;
        bool italic = false;
        std::string lookup = std::string(DEVICE);
    };

    /// Made afresh for each text.
    struct CharacterSettings {
        double size = SIZE;
        Rgb colour = Colour::BLACK;
        double alpha = 1;
        double baselineShift = 0;
    };

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Takes the element's text and its settings, and draws. `leading` and `rightToLeft` stay when it lacks them.
    void xmlText(const Xml& element);

    /// An element keeps its settings; a plain text is an element without attributes.
    void fill(const Value& value) override;
    std::string sentText() const override { return _text; }

    const std::string& text() const { return _text; }
    double leading() const { return _leading; }
    bool rightToLeft() const { return _rightToLeft; }
    const FontSettings& fontSettings() const { return _font; }
    const CharacterSettings& characterSettings() const { return _characters; }
    const std::vector<Ref<TextLine>>& lines() const { return _lines; }

    /// The format in which the engine sets the text.
    TextFormat format() const;

    /// Breaks the text again to the new width.
    void layout(const Attributes& attributes) override;
    void drawComponent();

    /// Releases the lines and removes every child.
    void clear();

protected:
    static constexpr std::string_view EMBEDDED_REGULAR = "RobotoCondensedRegular";
    static constexpr std::string_view EMBEDDED_BOLD = "RobotoCondensedBold";

    /// Whether the attribute names a setting of the font or of the characters; those that do are applied.
    bool setFont(std::string_view name, const std::string& value);
    bool setCharacter(std::string_view name, const std::string& value);

    std::string _text;
    double _leading = LEADING;
    bool _rightToLeft = false;
    FontSettings _font;
    CharacterSettings _characters;
    std::vector<Ref<TextLine>> _lines;
};

}  // namespace extendedZorness

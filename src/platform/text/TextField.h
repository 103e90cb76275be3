#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/text/TextFormat.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TextEditor;

/// A box of plain or rich text with a gutter of 2 on every side, 100 by 100 at first. Its size is valid at once after
/// any change. Indices count characters, and line ends read back as "\r".
///
/// An editable field sends a bubbling `Event::CHANGE` after each change by the user, and never after a write from code.
class TextField : public InteractiveObject {
public:
    /// Which edge stays put while the box follows its text. A wrapping field keeps its width.
    enum class AutoSize { NONE, LEFT, CENTRE, RIGHT };

    static constexpr double GUTTER = 2;

    TextField();
    ~TextField() override;

    /// Written text takes the default format.
    virtual std::string text() const;
    virtual void text(std::string_view value);

    /// The HTML subset: `font`, `b`, `br`, `p`, `textformat` and entities, over the default format. It reads back as
    /// the markup that was written, or as markup made from the text and its formats once either has changed.
    std::string htmlText() const;
    virtual void htmlText(std::string_view value);

    int length() const;

    /// The text as it is on screen: lines parted by "\n", a password as its mask.
    std::string shownText() const;

    /// Governs only text that is written or typed afterwards. Writing changes the members that the value sets.
    TextFormat defaultTextFormat() const;
    void defaultTextFormat(const TextFormat& value);

    /// What the characters from `begin` up to `end` have in common; -1 stands for the whole text. For an empty field,
    /// the format that its markup set, or else the default one.
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);

    /// Writing recolours the whole text and the default format.
    Rgb textColour() const;
    void textColour(Rgb value);

    /// These resize the box and do not scale. While the box follows its text, a size just written is the one that
    /// it keeps on ceasing to do so.
    using InteractiveObject::height;
    using InteractiveObject::width;
    void width(double value) override;
    void height(double value) override;

    AutoSize autoSize() const;
    void autoSize(AutoSize value);

    /// Whether the user may enter line breaks. Those in written text and markup always count, but one that ends the
    /// text opens no further line unless the field is editable.
    bool multiline() const;
    void multiline(bool value);

    bool wordWrap() const;
    void wordWrap(bool value);

    /// The extent of the text without the gutter.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    /// The width and height that the box would have if it followed its text without wrapping.
    Point unwrappedSize() const;

    /// A character's box in the field's frame; none for a line end or an index out of range.
    std::optional<Rect> getCharBoundaries(int index) const;

    /// -1 where there is no character.
    int getCharIndexAtPoint(double x, double y) const;

    /// The first line shown, counted from 1.
    int scrollV() const;
    void scrollV(int value);
    int maxScrollV() const;

    bool border() const;
    void border(bool value);
    Rgb borderColour() const;
    void borderColour(Rgb value);

    bool background() const;
    void background(bool value);
    Rgb backgroundColour() const;
    void backgroundColour(Rgb value);

    /// Kept for layouts that set them. Faces are chosen by name and text is always smooth, whatever they say.
    bool embedFonts() const;
    void embedFonts(bool value);
    std::string antiAliasType() const;
    void antiAliasType(std::string_view value);

    bool editable() const;
    void editable(bool value);
    bool selectable() const;
    void selectable(bool value);
    bool displayAsPassword() const;
    void displayAsPassword(bool value);

    /// The characters that the user may enter: single ones, ranges with a dash, and after a caret the excluded ones.
    /// None allows all.
    std::optional<std::string> restrict() const;
    void restrict(std::optional<std::string> pattern);

    /// How long the user may make the text; 0 for no limit.
    int maxChars() const;
    void maxChars(int value);

    /// Writing the text puts the caret at its end.
    int selectionBeginIndex() const;
    int selectionEndIndex() const;
    int caretIndex() const;
    void setSelection(int begin, int end);

    TextEditing* textEditing() override;
    void scrollByWheel(int delta) override;

protected:
    std::optional<Rect> ownBounds() const override;
    std::vector<Box> opaqueBoxes() const override;
    void paintOwn(Canvas& canvas) const override;

private:
    friend class TextEditor;

    struct State;

    TextEditor& editor();
    void textWritten();

    /// Makes a change that may alter the size of the box.
    template <class Change>
    void resizing(Change change);

    /// Puts what the user entered in place of a range.
    void replaceText(int begin, int end, std::u32string_view characters);

    std::unique_ptr<State> _state;
};

}  // namespace platform

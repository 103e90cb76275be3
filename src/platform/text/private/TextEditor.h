#pragma once

#include "platform/input/TextEditing.h"
#include "platform/text/private/TextBox.h"

#include <algorithm>

namespace platform {

struct Paint;

/// The caret and the selection of one field, and all that the user does to its text. An input method's unfinished text
/// is part of the field's, so that nothing typed is lost when the field is read or left.
class TextEditor : public TextEditing {
public:
    TextEditor(TextField& field, TextBox& box);
    ~TextEditor() override;

    int caret() const { return _caret; }
    int selectionBegin() const { return std::min(_anchor, _caret); }
    int selectionEnd() const { return std::max(_anchor, _caret); }
    void setSelection(int anchor, int caret);

    /// The program has replaced the text.
    void textWritten();

    void paintSelection(Canvas& canvas) const;
    void paintCaret(Canvas& canvas) const;

    void focusChanged(bool focused) override;
    void pressAt(Point point) override;
    void dragTo(Point point) override;
    void keyDown(const KeyEvent& key) override;
    void insert(std::string_view text) override;
    void compose(std::string_view text) override;
    void select(int begin, int end) override;
    State state() const override;

private:
    int length() const { return _box.text().length(); }
    bool hasSelection() const { return _anchor != _caret; }
    int indexAt(Point point) const;
    int indexOnLine(int line, double x) const;
    int neighbour(int index, int step) const;
    std::optional<int> destinationOf(const KeyEvent& key) const;

    std::u32string acceptable(std::string_view text, int replacedLength) const;
    void enter(std::string_view text, bool unfinished);
    void erase(int step);
    void replace(int begin, int end, std::u32string_view characters, bool unfinished = false);
    bool copy() const;

    void caretChanged();
    void restartBlinking();
    Rect caretBox() const;

    /// Fills the characters' boxes from the bottom up.
    void fillCharacters(Canvas& canvas, int begin, int end, const Paint& paint, double mostHeight = INFINITE) const;

    TextField& _field;
    TextBox& _box;
    int _anchor;
    int _caret;

    /// The number of unfinished characters, which lie just before the caret.
    int _unfinished = 0;
    bool _focused = false;
    bool _caretLit = true;
    Ref<Timer> _blinkTimer;
};

}  // namespace platform

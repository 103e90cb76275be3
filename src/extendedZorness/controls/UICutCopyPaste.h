#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/time/Timer.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/RowStyle.h"
#include "zorcomponents/core/SharedEvents.h"
#include "zorcomponents/core/ZorSprite.h"

#include <string>
#include <vector>

namespace extendedZorness {

/// A call-out: a rounded bar of words with an optional arrow. A tap on a word sends `Event::CHANGE`, shows the word
/// pressed for a moment, and then sends `CLICKED`.
class UICutCopyPaste : public ZorSprite {
public:
    using Words = std::vector<std::string>;

    static constexpr std::string_view CLICKED = SharedEvents::CLICKED;

    /// The depth and half the width of the arrow.
    static constexpr double ARROW = 14;
    static constexpr Rgb COLOUR = 0x666666;

    /// The arrow's tip lies at x = |arrowPosition|: above the bar when that is negative, and below it when positive.
    /// `alt` makes the bar low. Without words it offers "Cut", "Copy" and "Paste".
    void construct(Sprite* screen, double xx, double yy, double arrowPosition = 0, Rgb colour = COLOUR,
                   bool alt = false, const Words& words = {}, bool style7 = false);

    /// The word last pressed, or -1. Writing sends no event, and a number that names no word presses none.
    int index() const { return _index; }
    virtual void index(int value);

    /// The text of that word, or "".
    std::string value() const;

    /// A `font` element for the words that are drawn from now on, which then decides their colour too.
    void font(const Xml& value) { _font = value; }

    void drawComponent() {}
    void touchCancel() override;
    void destructor() override;

protected:
    static constexpr double HEIGHT = 38;
    static constexpr double ALT_HEIGHT = 22;

    /// The space on either side of a word.
    static constexpr double GAP = 10;
    static constexpr double CURVE = 16;
    static constexpr double CURVE7 = 4;
    static constexpr Rgb PRESSED_TEXT_COLOUR = 0xFFFFFF;
    static constexpr Rgb PRESSED_COLOUR = 0x6666CC;

    static inline const TextFormat FORMAT{.face = TextFormat::SANS, .size = 16, .colour = 0xFFFFFF};

    virtual void initialise(const Words& words);

    void mouseDown();
    void mouseUp(const Event& release);

    /// A press has ended on the bar.
    virtual void tapped();
    void updateIndex();
    void resetHighlight();

    Rgb defaultLineColour() const;
    void drawButtons(const Words& words);
    void buttonChrome(double width);
    void showPressed();

    double _arrowPosition = 0;
    double _gap = GAP;
    double _curve = CURVE;
    double _height = HEIGHT;
    bool _style7 = false;
    Rgb _colour = COLOUR;
    Rgb _lineColour = COLOUR;
    Rgb _pressedColour = RowStyle::HIGHLIGHT;
    Xml _font;

    int _index = -1;
    std::vector<Ref<UILabel>> _labels;

    /// Above the bar and below the words.
    Ref<Sprite> _pressedLayer;
    Ref<Timer> _timer;

private:
    Ref<UILabel> addWord(const std::string& word, double x);

    /// Where a word's part of the bar begins.
    double leftOf(int index) const;
    void traceFrame(double width);
    void drawDivider(double x);
    void beginPressedFill(double width);
    void tracePressedWord(double width);

    PressTracker _press;
};

}  // namespace extendedZorness

#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/display/Shape.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/ZorSprite.h"

namespace extendedZorness {

/// A row of folder tabs, one slot of equal width for each page of the element, over a bar in the current tab's
/// colour. The row takes no presses of its own: its owner passes them on to `mouseDown` and `mouseUp`.
class UITabButtonRow : public ZorSprite {
public:
    static constexpr Rgb BACKGROUND_COLOUR = 0x000000;
    static constexpr Rgb ON_COLOUR = 0xF9F9F9;
    static constexpr Rgb OFF_COLOUR = 0x999999;

    static constexpr double TAB_HEIGHT = 64;
    static constexpr double BAR_HEIGHT = 4;
    static constexpr double HEIGHT = TAB_HEIGHT + BAR_HEIGHT;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    int index() const { return _index; }
    void index(int value);

    Rgb onColour() const { return _onColour; }
    void onColour(Rgb value);
    Rgb offColour() const { return _offColour; }
    void offColour(Rgb value);
    Rgb backgroundColour() const { return _backgroundColour; }
    void backgroundColour(Rgb value);

    int count() const { return _count; }
    double slotWidth() const { return _slotWidth; }

    /// The tab pressed last, which stays until the next press; -1 before the first, and after a press beside the tabs.
    int pressedIndex() const { return _pressedIndex; }

    void layout(const Attributes& attributes) override;

    /// Lights the tab under the pointer until the finger leaves the stage.
    void mouseDown();

    /// The tab under the pointer becomes current when it is the one pressed last. Gives the current tab.
    int mouseUp();

    /// Stops waiting for the release of a press.
    void destructor() override;

protected:
    static constexpr double GAP = 2;
    static constexpr double CURVE = 8;
    static constexpr double FLARE = 14;
    static constexpr double SIDE_END = 50;
    static constexpr int GLOSS_END = 170;
    static constexpr int SHADE = -64;

    /// The tab under the pointer, or -1 beside the tabs.
    int tabUnderPointer() const;

    void drawTab(Graphics& graphics, int index, Rgb colour) const;
    void drawRow();
    void drawHighlight();
    void clearPressed();

    int _index = 0;
    int _pressedIndex = -1;
    int _count = 0;
    double _width = 0;
    double _slotWidth = 0;
    Rgb _backgroundColour = BACKGROUND_COLOUR;
    Rgb _onColour = ON_COLOUR;
    Rgb _offColour = OFF_COLOUR;
    Ref<Shape> _pressedLayer;
    Ref<Shape> _highlightLayer;

private:
    void takeWidth(double width);

    PressTracker _press;
};

}  // namespace extendedZorness

#pragma once

#include "zorcomponents/lists/UIList.h"

#include <optional>

namespace zorcomponents {

/// A spinning column that forms build for a `picker` child: a list behind a barrel-shaped window, which always comes to
/// rest with one item in the band across its middle and then sends `Event::CHANGE`.
///
/// `index` counts items. A blank row lies before the first and after the last, so row i + 1 shows item i.
class UIPicker : public UIList {
public:
    /// The part of its speed that a fling keeps each frame.
    static inline double PICKER_DECAY = 0.96;

    /// `left` and `right` round those sides. The element's own heights win over the given ones.
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes, bool left = false, bool right = false,
                   double pickerHeight = -1, double cursorHeight = -1);

    /// Writing centres the first item; `index` follows at the end of the next motion.
    using UIList::data;
    void data(const Value& items) override;
    Value row() const override;

    /// Switching it off greys the picker out, and ends any motion with a change.
    using UIList::scrollEnabled;
    void scrollEnabled(bool value) override;

    /// The height of the window, whatever the cell's or the rows'.
    using UIList::height;
    double height() const { return _pickerHeight; }
    double theHeight() const override { return _pickerHeight; }

    /// Adds the window's outline to a drawing: the whole for 0, the upper half for less and the lower half for more.
    void drawShape(Graphics& graphics, double x = 0, double y = 0, int partial = 0) const;

    /// Whether the content lies strictly between the first and the last item, and the scroll position to snap to.
    bool snapToCellCondition() const;
    double snapToCellPosition() const;

    void layout(const Attributes& attributes) override;
    void drawComponent() override;

protected:
    static constexpr double HEIGHT = 160;
    static constexpr double SPINNER_CURSOR_HEIGHT = 60;

    virtual void drawSpinner();
    virtual void jogPicker();
    virtual void stopMovement0();

    double deltaToDecay(double) const override { return PICKER_DECAY; }
    void calculateMaximumSlide() override;
    bool startMovement0() override;
    void stopMovement() override;
    void illuminate(int pressedCell = -1, bool dispatch = true, bool show = true) override;
    void mouseUp(const Event& event) override;
    Ref<DisplayObject> pressButton(bool show = true) override;
    void drawScrollBar() override {}

    Ref<Shape> _spinner;
    Rgb _spinnerColour = 0x333333;
    bool _left = false;
    bool _right = false;
    double _pickerHeight = HEIGHT;
    double _cursorHeight = SPINNER_CURSOR_HEIGHT;
    std::optional<TextFormat> _defaultStyle;
    bool _jogable = false;

private:
    int itemCount() const;
    int nearestItem() const;
    double lastOffset() const;
    void greyOut(bool grey);

    void drawShading();
    void drawBand();
};

}  // namespace zorcomponents

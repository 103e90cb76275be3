#pragma once

#include "extendedZorness/controls/UITick.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/ZorSprite.h"

namespace extendedZorness {

/// The tag `checkBox`: a rounded box with a tick and a label beside it. A release on the box, the gap or the label
/// flips the state and sends `Event::CHANGE`, which does not bubble; a release anywhere else, or a cancel, changes
/// nothing. Its colours are: box, tick when on.
class UICheckBox : public ZorSprite, public IFieldUI {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Writing redraws and sends nothing.
    bool state() const { return _state; }
    virtual void state(bool value);

    Ref<UILabel> label() const { return _label; }

    /// Both replace the label's text and centre it against the box again.
    void text(std::string_view value);
    void htmlText(std::string_view value);

    void fill(const Value& value) override { text(fieldText(value)); }
    std::string sentText() const override { return _state ? "true" : "false"; }

    /// Disarms the press.
    void touchCancel() override;
    void destructor() override;

protected:
    static constexpr double SIDE = 26;
    static constexpr double COMPACT_SIDE = 18;
    static constexpr double GAP = 10;
    static constexpr double COMPACT_GAP = 4;
    static constexpr double CORNER = 6;

    /// How far the transparent touch area reaches beyond the box.
    static constexpr double TOUCH_MARGIN = 10;

    static constexpr Rgb BOX_COLOUR = 0xFCFCFC;
    static constexpr Rgb ON_COLOUR = 0xFFF999;

    // Channel arithmetic on the box colour.
    static constexpr int OFF_SHADE = -90;
    static constexpr int BORDER_SHADE = -80;
    static constexpr int FACE_LIGHT = 80;
    static constexpr int FACE_SHADE = -64;
    static constexpr int SHADOW_SHADE = -128;

    /// The drawing hooks, called in the order `buttonChrome`, `makeTick`, `redraw` while it is built.
    virtual void makeTick();
    virtual void buttonChrome();
    virtual void redraw();

    /// What a release on the control does before `Event::CHANGE` is sent.
    virtual void releaseAction();

    /// The transparent rectangle that makes the box and the gap touchable.
    void drawTouchArea();

    double side() const { return _compact ? COMPACT_SIDE : SIDE; }

    Rgb _boxColour = BOX_COLOUR;
    Rgb _onColour = ON_COLOUR;
    Rgb _offColour = 0;
    bool _compact = false;
    bool _state = false;
    Ref<UILabel> _label;
    Ref<UITick> _tick;

private:
    void mouseDown();
    void mouseUp(const Event& release);
    void centreLabel();
    void showContent(const Xml& xml);

    PressTracker _press;
};

}  // namespace extendedZorness

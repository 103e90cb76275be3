#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/controls/UISlider.h"

namespace extendedZorness {

/// The tag `progressBar`: a slider's track filled from the left to `value` times its width, with no knob. It takes no
/// presses and sends no events. The value is not clamped, so more than 1 runs past the track's end. It is as wide as
/// its cell when that fills horizontally, else 120. Its colours are: filled part, (unused), track.
class UIProgressBar : public UISlider {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    using UISlider::value;
    void value(double value) override;

    void layout(const Attributes& attributes) override;
    void drawComponent() override;

protected:
    /// Half the height.
    static constexpr double BAR_RADIUS = 14;
    static constexpr double COMPACT_RADIUS = 10;
    static constexpr double DEFAULT_VALUE = 0.5;

    /// An empty knob that is never shown; it also sets the bar's thickness.
    void createKnob() override;

    bool _alt = false;
};

}  // namespace extendedZorness

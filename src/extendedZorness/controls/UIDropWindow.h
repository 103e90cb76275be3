#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/forms/UIWindow.h"

namespace extendedZorness {

/// A window drawn as a call-out, with an arrow that points at what opened it. It is neither centred nor clipped.
class UIDropWindow : public UIWindow {
public:
    /// The depth and half the width of the arrow.
    static constexpr double ARROW = 20;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes = {});

    void layout(const Attributes& attributes) override;

    /// How far the tip lies from the panel's left edge: on top when positive, and below when negative, where it is kept
    /// clear of the right corner. At 0 the arrow takes the place of the top-left corner.
    double arrowPosition() const { return _arrowPosition; }
    void arrowPosition(double value);

    /// Fill, second fill, outline, shadow.
    void drawBackground(const std::optional<Colours>& colours = {}) override;

protected:
    double _arrowPosition = 0;

private:
    void traceFrame(const Rect& panel);
};

}  // namespace extendedZorness

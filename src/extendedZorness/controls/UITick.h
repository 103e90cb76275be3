#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/display/Sprite.h"
#include "zorcomponents/core/IFieldUI.h"

namespace extendedZorness {

/// The drawn tick mark of check boxes and tick lists: a short arm down to the right and a long one up to the top
/// right, 18 wide. It never takes presses. As a field, the text "false" hides it and any other text shows it, so the
/// data of a form or a list row can switch it.
class UITick : public Sprite, public IFieldUI {
public:
    static constexpr double WIDTH = 18;
    static constexpr double STROKE = 4;
    static constexpr double HEAVY_STROKE = 6;

    /// Adds itself to the container at (x, y). `heavy` gives the wider stroke.
    void construct(Sprite* container, double xx, double yy, Rgb colour, bool heavy = false);

    Rgb colour() const { return _colour; }
    void colour(Rgb value);

    void text(std::string_view value) { visible(value != "false"); }
    std::string text() const { return visible() ? "true" : "false"; }

    void fill(const Value& value) override { text(fieldText(value)); }
    std::string sentText() const override { return text(); }

private:
    void draw();

    Rgb _colour = 0;
    double _stroke = STROKE;
};

}  // namespace extendedZorness

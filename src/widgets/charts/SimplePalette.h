#pragma once

#include "platform/display/Sprite.h"
#include "widgets/Namespace.h"
#include "zorcomponents/core/IComponentUI.h"

namespace widgets {

/// The rectangular panel that every chart is. It never falls below a minimum size, draws its background and frame,
/// and calls `resize` whenever it is redrawn at a size other than the last one.
class SimplePalette : public Sprite, public virtual IDestructible {
public:
    /// A colour that stands for none: no visible fill and no visible frame.
    static constexpr std::uint32_t TRANSPARENT = 0xFFFFFFFF;

    /// The margin taken off the panel's width and height, half on each side.
    static constexpr int frame = 28;

    /// Adds itself to the container and draws itself once, which runs `resize`.
    void construct(Sprite* container, double x, double y);

    void redraw(Rgb colour = Colour::WHITE);

    /// The marker colour is kept but never drawn.
    void customcolours(std::uint32_t marker, std::uint32_t line, std::uint32_t fill = Colour::WHITE);

    /// Leaves the container.
    void destructor() override;

    int wdth = 256;
    int hght = 128;
    int minsize = 80;
    std::uint32_t lcolour = Colour::WHITE;
    std::uint32_t fillcolour = Colour::WHITE;
    std::uint32_t markercolour = Colour::WHITE;
    double margin = 2;

protected:
    virtual void resize(int w, int h);

    /// The transparent rectangle in which the panel takes pointer input.
    Ref<Sprite> hitregion;
    Ref<Sprite> edge;

    /// A transparent ring along the border: the frame line's own pointer region, which no look hides.
    Ref<Sprite> band;

private:
    static constexpr int GRADIENT_LIGHTENING = 64;

    int lastw = 0;
    int lasth = 0;
};

}  // namespace widgets

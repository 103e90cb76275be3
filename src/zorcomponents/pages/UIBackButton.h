#pragma once

#include "platform/display/Sprite.h"
#include "zorcomponents/core/IComponentUI.h"
#include "zorcomponents/core/PressTracker.h"

#include <string>
#include <string_view>

namespace zorcomponents {

class UILabel;

/// A button that points back or forward: a pointed shape in the classic look, a chevron beside coloured text in the
/// flat one. It sends no event of its own; its owner listens for the release over it.
class UIBackButton : public Sprite, public virtual IDestructible {
public:
    /// A flat button ignores `colour` here and is blue until its colour is written.
    void construct(Sprite* screen, double x, double y, std::string_view text, Rgb colour, bool forward = false,
                   bool classic = true, bool arrow = true);

    /// Reads as plain text.
    std::string text() const;
    void text(std::string_view value);

    void colour(Rgb value);

    /// The width of the press area, in which a flat button without a chevron centres its text.
    void fixwidth(double value);

    void destructor() override;

protected:
    static constexpr double HEIGHT = 33;

    Ref<UILabel> _label;
    Rgb _colour = 0x0B79EC;
    bool _forward = false;
    double _width = -1;
    double _height = HEIGHT;
    bool _classic = true;
    bool _arrow = true;

private:
    void mouseDown();
    void mouseUp();

    void writeLabel(Rgb colour);
    void draw(Rgb colour);
    void drawClassic(Rgb colour);
    void drawFlat(Rgb colour);
    void drawArrowShape(const Rect& box);

    std::string _text;
    PressTracker _press;
};

}  // namespace zorcomponents

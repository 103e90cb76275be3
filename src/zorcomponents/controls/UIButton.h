#pragma once

#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/ZorSprite.h"

namespace zorcomponents {

/// A push button: drawn with gradients, flat, or with a picture as its skin.
///
/// Its colours are: rim, inner shape, pressed inner shape, corner size. Of five or more only the corner size counts.
class UIButton : public ZorSprite, public IFieldUI {
public:
    /// Sent when a press is released over the button.
    static constexpr std::string_view CLICKED = "buttonClicked";

    void construct(Sprite* screen, double xx, double yy, std::string_view text, Rgb colour = Attributes::COLOUR,
                   const Colours& colours = {}, bool tiny = false, bool style7 = false);

    /// Markup is shown as rich text. It reads back as the plain text.
    std::string text() const;
    virtual void text(std::string_view value);

    /// The minimum width.
    virtual void fixwidth(double value);
    virtual void colour(Rgb value);
    void curve(double value);

    /// The id of the page that a click shows, in the nearest page stack that has it.
    void setGoTo(std::string_view goTo, std::string_view transition = "");

    /// An `Error` for a name that is no carried picture.
    void skin(std::string_view name);
    void skinClass(PictureClass* value);

    /// A fixed height, for drawn buttons too.
    void skinHeight(double value);

    void fill(const Value& value) override { text(fieldText(value)); }
    void fillAsIs(const Value& value) override { text(value.text()); }
    std::string sentText() const override { return text(); }

    void touchCancel() override;
    void destructor() override;

protected:
    static constexpr double CURVE = 16;
    static constexpr double SIZE_X = 10;
    static constexpr double SIZE_Y = 7;
    static constexpr double THIN_BORDER = 0.5;

    /// Called before the labels are made.
    virtual void init();
    virtual void mouseDown(const Event& event);
    virtual void mouseUp(const Event& event);
    void changePage();

    /// The vertical space round the text.
    virtual double sizeY() const { return 2 * _sizeY; }
    virtual void drawButton(bool pressed = false);

    /// The size of the drawn shapes.
    Rect face() const;

    TextFormat _format;
    TextFormat _darkFormat;
    Ref<UILabel> _label;
    Ref<UILabel> _shadowLabel;
    Rgb _colour = Attributes::COLOUR;
    Colours _colours;
    double _fixwidth = 0;
    double _gap = SIZE_X;
    double _sizeY = SIZE_Y;
    double _curve = CURVE;
    double _border = 2;
    Ref<Bitmap> _skin;
    double _skinHeight = -1;
    bool _alt = false;
    bool _style7 = false;
    std::string _goTo;
    std::string _transition;
    PressTracker _press;

private:
    void makeLabels();
    void drawSkin(bool pressed);
    void drawOuterShape(bool pressed);
    void drawInnerShape(bool pressed);
    void placeLabels(double y);
};

}  // namespace zorcomponents

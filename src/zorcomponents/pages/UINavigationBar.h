#pragma once

#include "base/Xml.h"
#include "platform/display/Sprite.h"
#include "zorcomponents/controls/UIButton.h"
#include "zorcomponents/pages/UIBackButton.h"

namespace zorcomponents {

/// The title bar of a navigation: a centred title, a push button and an arrow button at either end, and a panel in the
/// middle for a screen's own controls. The buttons are hidden unless the owner's element names them.
class UINavigationBar : public Sprite, public virtual IDestructible {
public:
    static constexpr double HEIGHT = 46;

    /// `xml` is the owner's element. The bar becomes the bottom-most child of `screen`.
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// The title, as plain text.
    void text(std::string_view value);

    Ref<UIButton> leftButton() const { return _leftButton; }
    Ref<UIButton> rightButton() const { return _rightButton; }
    Ref<UIBackButton> backButton() const { return _backButton; }
    Ref<UIBackButton> rightArrow() const { return _rightArrow; }

    /// Each writes both buttons of its end.
    void leftButtonText(std::string_view value);
    void rightButtonText(std::string_view value);

    Rgb colour() const { return _colour; }
    void colour(Rgb value);
    void fixwidth(double value);

    /// Reading gives the panel. Writing puts an item, or none, in its middle in place of the one before.
    Ref<Sprite> centrePanel() const { return _centrePanel; }
    void centrePanel(DisplayObject* item);

    /// The same whatever the bar holds.
    using Sprite::height;
    double height() const { return HEIGHT; }

    void destructor() override;

protected:
    Ref<UILabel> _label;
    Ref<UILabel> _shadowLabel;
    Ref<UIButton> _leftButton;
    Ref<UIButton> _rightButton;
    Ref<UIBackButton> _backButton;
    Ref<UIBackButton> _rightArrow;
    Attributes _attributes;
    Rgb _colour = Colour::BLACK;
    Ref<Sprite> _centrePanel;
    Ref<DisplayObject> _centreItem;
    Xml _xml;

private:
    void makeTitle();
    void makeButtons();
    void applyButtonAttributes();
    void centreTitle();
    void placeButtons();
    void drawBar();
};

}  // namespace zorcomponents

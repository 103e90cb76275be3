#pragma once

#include "platform/display/Sprite.h"
#include "widgets/Namespace.h"
#include "zorcomponents/core/IComponentUI.h"

#include <optional>
#include <string>
#include <string_view>

namespace widgets {

/// A small control that shows a pop-up on the pointer overlay just below itself when pressed, hides it on the next
/// press, and hides it shortly after a release anywhere else. It reports each show and hide with `VISIBLE`.
class MyPopUp : public Sprite, public virtual IDestructible {
public:
    /// With one parameter, the visibility flag.
    static constexpr std::string_view VISIBLE = "MyPopUp.visible";

    /// An absent hint shows none; an empty one only cancels pending hints.
    void construct(Sprite* screen, double xx, double yy, DisplayObject* popup,
                   std::optional<std::string> hint = std::nullopt, bool dontmove = false);

    /// The face, which is what can be pressed.
    virtual void redraw();
    void newcolour(Rgb colour);

    /// Shows the pop-up without a press, and tells nobody.
    void showpopup();

    bool isvisible() const { return _isvisible; }
    const Ref<DisplayObject>& popup() const { return _popup; }

    /// Also takes an open pop-up off the overlay.
    void destructor() override;

protected:
    static constexpr double SIZE = 10;
    static constexpr Rgb EDGE = 0xFFDFB0;
    static constexpr double CLOSING = 100;

    void drawFace(std::optional<Rgb> fill);
    bool popupShown() const;
    void show();
    void hide();
    void watchRelease();

    void mousedown();
    void mouseup();
    void stagemouseup(const Event& release);
    void invisible();
    void mouseover();
    void mouseout();

    Ref<DisplayObject> _popup;
    bool _isvisible = false;
    std::optional<std::string> hint;
    bool dontmove = false;
    Ref<Timer> delay;
};

}  // namespace widgets

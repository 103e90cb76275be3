#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/time/Timer.h"
#include "zorcomponents/core/IContainerUI.h"
#include "zorcomponents/core/ZorSprite.h"
#include "zorcomponents/lists/UIList.h"
#include "zorcomponents/pages/UINavigationBar.h"
#include "zorcomponents/pages/UIPages.h"

namespace extendedZorness {

class UIDropWindow;

/// The tag `splitView`: a master list beside a stack of detail pages. Wider than high, the list stands at the left;
/// otherwise the pages take the whole width and a "menu" button on the bar opens the list in a call-out, which closes
/// shortly after a row tap or at a release anywhere outside it. The owner hears the list's "clicked" and changes the
/// detail page itself, through `right`.
class UISplitView : public ZorSprite, public IContainerUI {
public:
    static constexpr double LEFT = 260;
    static constexpr double LINE = 2;
    static constexpr Rgb BUTTON_COLOUR = 0xAA7777;
    static constexpr double PORTRAIT_MENU_X = 20;
    static constexpr double PORTRAIT_MENU_Y = 60;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    Ref<UINavigationBar> navigationBar() const { return _top; }
    Ref<UIList> list() const { return _list; }
    Ref<UIPages> right() const { return _right; }
    Ref<UIButton> menuButton() const { return _button; }

    /// Whether the component was wider than high at its last layout.
    bool landscape() const { return _landscape; }

    /// Whether the call-out with the list is open, in portrait.
    bool menuOpen() const;

    std::vector<Ref<Sprite>> pages() override;
    Xml xml() const override { return _xml; }

    /// Empties the list and every detail page.
    void clear() override;

    /// The list's rows first, then the detail pages.
    using IContainerUI::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;

    /// The rectangle that it was given: the call-out, which reaches beyond it, does not count.
    double theWidth() const override { return _attributes.width; }
    double theHeight() const override { return _attributes.height; }

    void drawComponent() override {}
    void layout(const Attributes& attributes) override;
    void destructor() override;

protected:
    /// The wait between a row tap and the closing of the call-out, in milliseconds.
    static constexpr double HIDE_DELAY = 50;
    static constexpr double BUTTON_X = 8;
    static constexpr double BUTTON_Y = 5;
    static constexpr double BUTTON_TEXT_SIZE = 14;

    /// The list's element: a clipped white list.
    static Xml listElement();

    void toggleMenu();
    void showMenu(bool open);
    void stageRelease();
    void rowTapped();
    void hideDelayEnded();

    /// A copy of the component's rectangle at another place and size.
    Attributes area(double x, double y, double width, double height) const;

    Xml _xml;
    Ref<UINavigationBar> _top;
    Ref<UIButton> _button;
    Ref<UIPages> _right;
    Ref<UIDropWindow> _menu;
    Ref<UIList> _list;
    bool _landscape = false;
    Ref<Timer> _hideDelay;

private:
    void layoutLandscape(double width, double height);
    void layoutPortrait(double width, double height);
    void listenToStage(bool on);
};

}  // namespace extendedZorness

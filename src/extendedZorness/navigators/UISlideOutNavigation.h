#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/display/Shape.h"
#include "zorcomponents/core/AnimationTimer.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/UIContainerBaseClass.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/lists/UIList.h"
#include "zorcomponents/pages/UINavigationBar.h"

namespace extendedZorness {

/// The tag `slideOutNavigation`: a drawer menu. The list lies under the detail form, and the three-bar button on the
/// bar slides the detail to the right to uncover it, or back. Drags may open and close it too. A row tap leaves the
/// drawer as it is: the owner hears the list's "clicked" and calls `close` or `toggle`.
///
/// The drawer is open exactly while the detail takes no presses; a press on its area then reaches this component.
/// The state changes at once, and the detail reaches its place one slide later.
class UISlideOutNavigation : public UIContainerBaseClass {
public:
    /// Both are sent on the component and do not bubble. `CLICKED` comes before the state changes.
    static constexpr std::string_view CLICKED = "slideOutClicked";
    static constexpr std::string_view SLIDE_COMPLETE = "slideComplete";

    static constexpr double MAXIMUM_LIST_WIDTH = 512;

    /// The part of the detail that stays in view while the drawer is open.
    static constexpr double LEFT_OVER = 50;
    static constexpr Rgb COLOUR = 0xCCCCFF;
    static constexpr double SHADOW_WIDTH = 8;

    /// The frame ticks of a whole slide, read at the start of each.
    static inline int STEPS = 4;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// True while the drawer is closed and the detail is in use.
    bool state() const;

    Ref<UIList> list() const { return _list; }
    Ref<UIForm> detail() const { return _form; }
    Ref<UINavigationBar> navigationBar() const { return _navigationBar; }

    /// Whether the menu button moves the detail; without, its tap only changes the state.
    void enabled(bool value) { _buttonEnabled = value; }

    double listWidth() const { return _listWidth; }

    void toggle(bool animated = true);
    void open(bool animated = true);
    void close(bool animated = true);

    /// The detail first, then the list itself by its name, then inside the list.
    using IContainerUI::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;

    /// The rectangle that it was given: a detail slid aside, or its shadow, does not count.
    double theWidth() const override { return _attributes.width; }
    double theHeight() const override { return _attributes.height; }

    /// A drawer that is open keeps its offset until the next slide.
    void layout(const Attributes& attributes) override;
    void destructor() override;

protected:
    static constexpr double BUTTON_WIDTH = 40;
    static constexpr double ICON_X = 8;
    static constexpr double ICON_WIDTH = 24;
    static constexpr double ICON_BAR = 3;
    static constexpr double ICON_CORNER = 2;
    static constexpr double ICON_TOP = 7;
    static constexpr double ICON_PITCH = 7;
    static constexpr int ICON_BARS = 3;
    static constexpr double LIST_EDGE = 4;
    static constexpr Rgb SHADOW_COLOUR = 0x333333;
    static constexpr Rgb BACKING_COLOUR = 0xFFFFFF;

    /// Sorts the child elements into the list's and the detail's.
    void readChildren(const Xml& xml);
    void buildList(const Attributes& attributes);
    Attributes listAttributes(const Attributes& attributes) const;
    Attributes detailAttributes(const Attributes& attributes) const;
    void drawMenuIcon();
    void drawShadow(double width, double height);

    /// The detail's place; the drawer's state is its pointer input.
    double detailX() const;
    void detailX(double value);
    void setState(bool closed);

    /// Runs the slide towards the state over that many ticks.
    void startSlide(int repetitions);
    int ticksToClose() const;
    int ticksToOpen() const;

    void menuClicked();
    void slideStep();
    void slideCompleted();
    void dragOpenPress();
    void dragClosePress();
    void dragOpenMove();
    void dragCloseMove();
    void dragRelease();

    Xml _listXML;
    Xml _detailXML;
    Ref<UINavigationBar> _navigationBar;
    Ref<UIList> _list;
    Ref<UIForm> _form;
    Ref<AnimationTimer> _slideTimer;
    double _listWidth = 0;
    double _startX = 0;
    bool _buttonEnabled = true;
    double _gap = 0;
    bool _dragOpen = false;
    bool _dragClose = true;
    bool _cancelled = false;

    /// Lies under the detail and moves with it: the shadow at its left edge and an opaque ground, so that the list
    /// beneath neither shows nor takes presses through the detail's empty parts.
    Ref<Shape> _shadow;
    Ref<Shape> _icon;
    PressTracker _drag;
};

}  // namespace extendedZorness

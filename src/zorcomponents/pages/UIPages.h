#pragma once

#include "platform/display/Shape.h"
#include "zorcomponents/core/AnimationTimer.h"
#include "zorcomponents/core/IContainerUI.h"
#include "zorcomponents/core/ZorMasking.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorcomponents {

/// A stack of pages of which one is shown, with sliding changes between them. Each child element is wrapped in a page
/// form. While a slide runs, the latest change asked for and the latest relayout wait for its end.
class UIPages : public ZorMasking, public IContainerUI {
public:
    /// Sent on the stage. `Event::CHANGE` and then `COMPLETE` follow on the stack.
    static constexpr std::string_view STARTING = "changeStarting";
    static constexpr std::string_view COMPLETE = "changeComplete";

    static constexpr std::string_view SLIDE_LEFT = "left";
    static constexpr std::string_view SLIDE_RIGHT = "right";
    static constexpr std::string_view SLIDE_UP = "up";
    static constexpr std::string_view SLIDE_DOWN = "down";
    static constexpr std::string_view DRAWER_UP = "drawerUp";
    static constexpr std::string_view DRAWER_DOWN = "drawerDown";
    static constexpr std::string_view SLIDE_LEFT_OVER = "leftOver";
    static constexpr std::string_view SLIDE_RIGHT_OVER = "rightOver";

    /// The visible height of a drawer in stacks that are made from now on.
    static inline double DRAWER_HEIGHT = 220;

    /// The frames that a slide takes.
    static inline int STEPS = 4;

    /// The child elements of a stack's element that become pages.
    static std::vector<Xml> pageElements(const Xml& xml);

    /// The stack becomes the bottom-most child of `screen`.
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Showing a lazy page builds it, and hiding a recycling one releases it.
    virtual void setVisible(DisplayObject* page, bool value);

    std::vector<Ref<Sprite>> pages() override { return _pages; }
    Xml xml() const override { return _xml; }

    void layout(const Attributes& attributes) override;
    virtual void doLayout();

    /// Both are refused during a slide, as steps taken by touch are, and from an "up" or "down" until the next
    /// `goToPage`.
    virtual void nextPage(std::string_view transition = "");
    virtual void previousPage(std::string_view transition = "");

    /// A slide runs; a change asked for meanwhile waits for its end.
    bool sliding() const;

    /// With "down" and "drawerDown", `page` is the page to dismiss, and the one beneath it becomes current.
    /// A number that names no page is ignored. Asked for during a slide, the change is made once the slide has ended
    /// and `COMPLETE` has been heard, unless another is asked for before then: the latest one asked is made.
    virtual void goToPage(int page, std::string_view transition = "");

    /// The page asked for during the running slide, which comes once it has ended, or else `pageNumber()`.
    int pageToCome() const;

    /// Whether there is a page whose component has that id, even if the change was refused.
    virtual bool goToPageId(std::string_view id, std::string_view transition = "");

    virtual int pageNumber() const { return _page; }
    virtual void pageNumber(int value);

    void clear() override;
    using IContainerUI::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;
    void drawComponent() override {}
    void destructor() override;

protected:
    static constexpr double PADDING = 10;
    static constexpr double DIM_ALPHA = 0.4;

    /// The part of the width by which the covered page moves in a slide-over.
    static constexpr double UNDER = 0.2;

    /// For each page, whether its element asks to cover the whole component.
    static std::vector<bool> fullPageFlags(const Xml& xml);

    /// The component that a page form holds; empty while the page is not built.
    static Ref<DisplayObject> componentOf(const Sprite* page);

    virtual Attributes childAttributes(int index);
    virtual void setInitialPage();
    virtual void addPadding(std::string_view localName, Attributes& attributes);

    /// Changes from `_lastPage` to `_thisPage`, which is already shown.
    virtual void doTransition(std::string_view transition);
    virtual void drawShade();
    virtual void startSlide(double slideY = 0);

    virtual bool isSimpleTransition(std::string_view transition) const;
    virtual bool upTransition(std::string_view transition) const;
    virtual bool downTransition(std::string_view transition) const;

    virtual double bezier(double p0, double p1, double p2, double t) const;
    virtual double easing(double t) const;
    virtual double delta(double t, double increment) const;

    virtual void slideComplete();
    virtual void slide();
    virtual void removeLastPage();

    /// The y at which a page rests after it has risen.
    virtual double pageTop(int index) const;

    bool slidingVertically() const;

    /// The page that is current once the running slide has ended.
    int destinationPage() const;

    /// `_thisPage`, or after a dismissal the page that was beneath it.
    Ref<Sprite> currentPage() const;
    void placeDrawer();

    int _page = 0;
    Ref<Sprite> _thisPage;
    Ref<Sprite> _lastPage;
    double _slideX = 0;
    double _slideY = 0;
    Ref<AnimationTimer> _slideTimer;
    Ref<Sprite> _drawer;
    std::string _transition;
    int _lastPageIndex = 0;
    std::optional<Attributes> _layoutAfterSlide;
    bool _easing = false;
    double _easeIn = 0.5;
    double _easeOut = 0.5;
    int _savePageIndex = 0;
    bool _over = false;
    bool _slideOver = false;
    std::vector<Ref<Sprite>> _pages;
    Ref<Shape> _shade;
    double _drawerHeight = DRAWER_HEIGHT;

private:
    struct Change {
        int page = 0;
        std::string transition;
    };

    void takeRectangle(const Attributes& attributes);
    Attributes pageAttributes(int index, const Xml& element);
    void addPage(const Xml& element);

    void changeTo(int page, std::string_view transition);
    void startVerticalSlide();
    void hideCoveredPages();
    void closeDrawer();
    void finishRising();
    void finishDismissal();

    /// The numbers of the pages that still show beneath risen ones, from the bottom up.
    std::vector<int> _covered;

    std::optional<Change> _changeAfterSlide;
};

}  // namespace zorcomponents

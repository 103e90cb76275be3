#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/core/UIContainerBaseClass.h"

namespace widgets {
class ScrollBar;
}

namespace extendedZorness {

class UIPanel;

/// A form of components in a clipped view, scrolled by a desktop-style scroll bar at its right. Every layout makes a
/// new bar and shows the content from its start again; the bar it replaces is dead.
class UIScrollBarVertical : public UIContainerBaseClass {
public:
    /// The width of the strip that a bar takes; the bar itself is one pixel thinner.
    static constexpr double STRIP = 16;
    /// Where the content starts inside the view.
    static constexpr double INSET = 10;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    void layout(const Attributes& attributes) override;
    void drawComponent() override;

    using IContainerUI::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;
    void clear() override;
    std::vector<Ref<Sprite>> pages() override;
    Xml xml() const override;
    void destructor() override;

    const Ref<UIPanel>& slider() const { return _slider; }
    const Ref<ScrollBar>& scrollBar() const { return _scrollBar; }

protected:
    /// The element from which the inner form is built.
    virtual Xml sliderXml() const { return _xml; }
    virtual void drawBackground(const Colours& colours);
    virtual Attributes sliderAttributes(const Attributes& attributes);

    /// Paints the background, lays the inner form out again and drops the bar.
    void relayout(const Attributes& attributes);
    /// Takes a bar off the component and silences it.
    void dropBar(Ref<ScrollBar>& bar);
    enum class BarAxis { VERTICAL, HORIZONTAL };
    Ref<ScrollBar> makeBar(double x, double y, double length, BarAxis axis);
    void setView(double width, double height);
    Attributes innerRectangle(const Attributes& attributes, const Xml& element, double width, double height) const;

    Ref<ScrollBar> _scrollBar;
    Ref<UIPanel> _slider;
    bool _buttons = false;
};

}  // namespace extendedZorness

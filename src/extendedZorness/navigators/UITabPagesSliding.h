#pragma once

#include "extendedZorness/Namespace.h"
#include "extendedZorness/controls/UIIcons.h"
#include "extendedZorness/engine/UIPanel.h"
#include "zorcomponents/pages/UIPages.h"

namespace extendedZorness {

/// Pages above a strip of icon tabs that scrolls sideways when it is wider than the component. The element is not
/// laid out itself: it is rewritten into a form of two rows, a page stack and a sideways scroller that holds an icon
/// bar, and a choice on the bar shows its page at once.
class UITabPagesSliding : public UIPanel {
public:
    static constexpr std::string_view PAGES_ID = "_pages";
    static constexpr std::string_view SCROLLER_ID = "_scrollHorizontal";
    static constexpr std::string_view ICONS_ID = "_icons";

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// The form of two rows that stands for the element, without its pages' components built.
    static Xml builtForm(const Xml& xml);

    Ref<UIPages> tabPages() const { return _tabPages; }
    Ref<UIIcons> icons() const { return _icons; }

    /// The rows start at the component's own origin, wherever the enclosing form puts it.
    void layout(const Attributes& attributes) override;

protected:
    /// As a nested form gets it: at the origin, and without the element's own background.
    static Attributes inner(const Attributes& attributes);

    void iconChosen();

    Ref<UIPages> _tabPages;
    Ref<UIIcons> _icons;
};

}  // namespace extendedZorness

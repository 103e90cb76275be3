#pragma once

#include "zorcomponents/core/IComponentUI.h"

#include <string_view>
#include <vector>

namespace zorcomponents {

/// The names of display objects that the toolkit makes for itself.
struct GeneratedName {
    /// The form round a root or a page, and a scroller's content. An id never replaces these two.
    static constexpr std::string_view WRAPPER = "+";
    static constexpr std::string_view CONTENT = "-";

    /// The layer of a group form on which its rows are painted.
    static constexpr std::string_view GROUP_LAYER = "$";
};

/// A component that holds others.
class IContainerUI : public virtual IComponentUI {
public:
    virtual void clear() = 0;

    /// The descendant of that name, or empty. `row` and `group` choose a row inside lists.
    /// A class that overrides it adds `using IContainerUI::findViewById;` to keep the typed form.
    virtual Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) = 0;

    /// Empty also when the descendant is no `T`.
    template <class T>
    Ref<T> findViewById(std::string_view id, int row = -1, int group = -1)
    {
        return findViewById(id, row, group).template as<T>();
    }

    virtual std::vector<Ref<Sprite>> pages() = 0;
    virtual Xml xml() const = 0;
    virtual void drawComponent() = 0;
};

/// Searches the display children in order, and inside each that is a container before going on to the next.
Ref<DisplayObject> findAmongChildren(const Sprite& parent, std::string_view id, int row = -1, int group = -1);

}  // namespace zorcomponents

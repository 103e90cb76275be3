#pragma once

#include <string_view>

namespace zorcomponents {

/// Events that components of different kinds send under one text. A listener knows an event by its text alone, so one
/// that listens for any of these hears every sender: each is declared here once, with its senders, and the senders'
/// own constants name it.
struct SharedEvents {
    /// A row of a list (`UIList::CLICKED`, bubbling), a word of the cut, copy and paste call-out
    /// (`UICutCopyPaste::CLICKED`) and the filter button (`FilterButton::CLICKED`). The drill-down navigation follows
    /// every one that bubbles into it.
    static constexpr std::string_view CLICKED = "clicked";

    /// A choice on a text menu (`MyTextMenu::SELECTED`, with its index and text) or on a wheel menu
    /// (`UIWheelMenu::SELECTED`, when the wheel comes to rest).
    static constexpr std::string_view SELECTED = "selected";
};

}  // namespace zorcomponents

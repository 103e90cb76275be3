#pragma once

#include "widgets/menus/MyPopUp.h"
#include "zorcomponents/core/SharedEvents.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace widgets {

class MyMenu;
class MyEvent;
class PrintAt;

/// A pop-up control whose face is a text caption and whose pop-up is a `MyMenu`. A choice is reported with
/// `SELECTED` and, with `showop`, replaces the caption.
class MyTextMenu : public MyPopUp {
public:
    /// With the option's index and its text.
    static constexpr std::string_view SELECTED = SharedEvents::SELECTED;

    void construct(Sprite* screen, double xx, double yy,
                   const std::optional<std::vector<std::string>>& options = std::nullopt, std::string_view init = "",
                   std::optional<std::string> hint = std::nullopt, const std::optional<TextFormat>& frmt = std::nullopt,
                   const std::optional<TextFormat>& mfrmt = std::nullopt, bool showop = true, bool dontmove = true);

    /// The last chosen option, 0 before any.
    int value() const { return val; }

    /// The caption.
    std::string text() const;
    virtual void text(std::string_view value);

    /// A negative index shows or hides the whole control; any other enables or disables that option.
    void enable(int idx, bool onoff, std::string_view newlabel = "");
    /// Shows the text as the caption, or "----" without one.
    void update(const std::optional<std::string>& what);
    void options(const std::vector<std::string>& value);

    const Ref<MyMenu>& menu() const { return mnu; }
    const Ref<PrintAt>& caption() const { return txt; }

    /// No face: the caption is what can be pressed.
    void redraw() override {}

protected:
    virtual void mnuselected(const MyEvent& event);

    Ref<MyMenu> mnu;
    Ref<PrintAt> txt;
    bool showop = true;
    int val = 0;
};

}  // namespace widgets

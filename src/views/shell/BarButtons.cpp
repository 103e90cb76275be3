/*
 * Adds a back arrow to a navigation bar, and treats the bar's right button and right arrow as a
 * pair that is shown, hidden and listened to together.
 */
#include "views/shell/BarButtons.h"

#include "base/Markup.h"

namespace views {

namespace {

constexpr Rgb ACTION_COLOUR = 0xFFFF99;

}  // namespace

Ref<GoBack> addGoBack(UINavigation* navigation, const Handler& clicked)
{
    auto button = make<GoBack>(navigation);
    button->addEventListener(GoBack::CLICKED, clicked);
    return button;
}

void labelActionButton(UINavigationBar* bar, std::string_view plain)
{
    bar->rightButtonText(Markup().font({.colour = ACTION_COLOUR}, plain).str());
}

void showActionButton(UINavigationBar* bar, bool visible)
{
    bar->rightButton()->visible(visible);
    bar->rightArrow()->visible(visible);
}

void onActionButton(UINavigationBar* bar, const Handler& handler)
{
    bar->rightButton()->addEventListener(UIButton::CLICKED, handler);
    // The arrow reports a pointer release where the button reports a click, so the handler is
    // bound to each with its own event.
    bar->rightArrow()->addEventListener(PointerEvent::UP, handler);
}

}  // namespace views

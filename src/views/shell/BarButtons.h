#pragma once

#include "base/Handler.h"
#include "korbalt/GoBack.h"
#include "views/Namespace.h"
#include "zorcomponents/pages/UINavigation.h"

#include <string_view>

// The buttons that screens put on their navigation bars.

namespace views {

/// Puts a back arrow at the left end of the bar.
Ref<GoBack> addGoBack(UINavigation* navigation, const Handler& clicked);

/// The label of a right button that accepts what was chosen on the page.
inline constexpr std::string_view APPLY_LABEL = R"(<font face="Arial" size="14" color="#FFFF99">Apply</font>)";

/// The right button and the right arrow lie on one another, and serve as one button for the page's action.
void labelActionButton(UINavigationBar* bar, std::string_view plain);
void showActionButton(UINavigationBar* bar, bool visible);
void onActionButton(UINavigationBar* bar, const Handler& handler);

}  // namespace views

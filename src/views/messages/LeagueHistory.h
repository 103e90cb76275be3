#pragma once

#include "base/Value.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"
#include "views/ScreenEvents.h"

#include <string_view>

namespace views {

/// The member's leagues of all seasons, on the message page.
class LeagueHistory {
public:
    LeagueHistory() = delete;

    /// Sent on the screen: a league was tapped, and `row` tells which.
    static constexpr std::string_view CLICKED_END = ScreenEvents::LEAGUE_CHOSEN;

    static void construct(Sprite* screen);

    /// Slides the page in with these groups.
    static void data(const Value& groups);

    /// None without a selected row.
    static Value row();

    /// Returns to the league picker, while the history is the mode.
    static void goBack();
};

}  // namespace views

#pragma once

#include "base/Value.h"
#include "base/Xml.h"
#include "views/Namespace.h"
#include "views/ScreenEvents.h"
#include "zorcomponents/lists/UIDividedList.h"

#include <string_view>

namespace views {

/// The league picker. Live scoring, the trade wizard and the player profile borrow its list and its navigation.
class LeagueMenu {
public:
    LeagueMenu() = delete;

    /// Sent on the screen: a row was tapped, and the list's `row` tells which.
    static constexpr std::string_view CLICKED_END = ScreenEvents::LEAGUE_CHOSEN;

    static Xml SELECT_LEAGUE();
    static void construct(Sprite* screen);

    /// Empty until the tab pages are first shown.
    static Ref<UIDividedList> leaguesList();

    /// Hides the list.
    static void leaguesListClear();

    /// Shows the leagues in the picker's own look. Before the list exists they are kept for it.
    static void data(const Value& leagues);

    /// Gives the navigation the picker's title.
    static void setHeading();
};

}  // namespace views

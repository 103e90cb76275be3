#pragma once

#include "views/Namespace.h"

#include <string_view>

namespace views {

/// Events that more than one screen sends under one text, for one handler. Each is declared here once, with its
/// senders; the senders' own constants name it, and the controller wires it by this name.
struct ScreenEvents {
    /// Opens the profile of the row's player: a tap on a player's name in a grid (`DataGrids::SHOW_PROFILE`) and the
    /// row pop-up's "Show Profile" (`GridPopUp::SHOW_PROFILE`).
    static constexpr std::string_view SHOW_PROFILE = "showProfile";

    /// Opens the league of the row tapped: on the league menu (`LeagueMenu::CLICKED_END`) or in the league history
    /// (`LeagueHistory::CLICKED_END`).
    static constexpr std::string_view LEAGUE_CHOSEN = "clickedEnd";
};

}  // namespace views

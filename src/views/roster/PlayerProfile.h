#pragma once

#include "base/Value.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

#include <string_view>

namespace views {

/// One player's profile: the overview and the news in the league picker's list, the statistics and the game log in the
/// extra grid, and a row of segments in place of the tab bar.
class PlayerProfile {
public:
    PlayerProfile() = delete;

    static void construct(Sprite* screen);

    /// The segments: records with `label` and `key`.
    static void menu(const Value& items);

    /// The name is plain text.
    static void setPlayerProfileData(std::string_view name, const Value& summary, const Value& news, const Value& stats,
                                     const Value& gameLog);

    /// Slides the profile in. Going back leads to the data screen when `fromGrid`, and else to live scoring.
    static void start(bool fromGrid);

    static bool isPlayerProfile();
    static void doGoBack();

    /// Hides the shared list.
    static void playerProfileListClear();

    static void summaryData(const Value& data);
    static void newsData(const Value& data);
};

}  // namespace views

#pragma once

#include "base/Value.h"
#include "base/Xml.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"
#include "views/ScreenEvents.h"

#include <string>
#include <string_view>

namespace views {

/// The one pop-up that offers the actions for a tapped row. It holds no row: whoever hears its events reads the row
/// from the screen that opened it. Names and labels are plain text.
class GridPopUp {
public:
    GridPopUp() = delete;

    // Sent on the screen.
    static constexpr std::string_view SHOW_PROFILE = ScreenEvents::SHOW_PROFILE;
    static constexpr std::string_view MOVE_PLAYER = "movePlayer";
    static constexpr std::string_view DROP_PLAYER = "dropPlayer";
    static constexpr std::string_view DROP_CLAIM = "dropClaim";
    static constexpr std::string_view CLAIM_PLAYER = "claimPlayer";
    static constexpr std::string_view CLAIM_MOVE = "claimMove";
    static constexpr std::string_view FLIP_CANCEL = "flipCancel";
    static constexpr std::string_view TRADE_ACTIONS = "tradeActions";

    static Xml GRID_POPUP();
    static void construct(Sprite* screen);

    /// For a player of a roster and of the pool. Neither opens for an empty name or an empty slot.
    static void showPopUp(std::string_view playerName, bool profileEnabled);
    static void showPopUpClaims(std::string_view playerName, bool profileEnabled);

    static void showPopUpLiveScoring(std::string_view secondLabel = "Boxscore");

    /// For a pending claim; `cancel` tells that it is marked for cancelling.
    static void showPopUpMoves(std::string_view label, bool cancel);
    static void showPopUpReply();

    /// For a pending trade: a list of records with `actionLabel` and `actionMethod`, of which the first four show.
    static void actionPopUp(const Value& actions);

    static bool isOpen();

    /// Closes the pop-up as its Cancel button does.
    static void hidePopUp();

    /// The grids beneath have been filled afresh, or withdrawn to be. A pop-up that reads its row from them would now
    /// act for whatever row stands where its own stood, so it closes; the actions of a pending trade keep their trade,
    /// and stay.
    static void rowsReplaced();

    /// Does what the first button does in the mode that was set last.
    static void showProfile();

    static void dropButtonVisible(bool value);
    static void lineupChangesAllowed(bool value);
    static void claimsDropsAllowed(bool value);

    /// The service method of the trade action that was chosen last.
    static std::string action();
};

}  // namespace views

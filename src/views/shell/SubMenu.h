#pragma once

#include "base/Value.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

namespace views {

/// The call-out of the Trans tab, which offers the league's four transaction views.
class SubMenu {
public:
    SubMenu() = delete;

    static void construct(Sprite* screen);

    /// Dims the interface until a button has been pressed. The arrow stands that far from the call-out's left side.
    static void showMenu(double arrowOffset);

    static void proposeTrade();
    static void pendingClaimsDrop();
    static void pendingTrades();
    static void transactionHistory();

    static void resize();

    /// While the call-out shows, the back key closes it, as Cancel does unless a choice is already closing it, and
    /// this answers true.
    static bool takeBackKey();

    /// The service's own idea of the menu changes nothing: the four entries are fixed.
    static void setMaps(const Value& /*menuItems*/, const Value& /*entries*/) {}
};

}  // namespace views

#pragma once

#include "base/Colour.h"
#include "base/Value.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

#include <string>
#include <string_view>

namespace views {

/// The five steps of a trade proposal. Teams and the summary show in the league picker's list, and players are picked
/// on the data screen.
class ProposeTrade {
public:
    ProposeTrade() = delete;

    // The steps.
    static constexpr std::string_view CHOOSE_TEAM = "chooseTeam";
    static constexpr std::string_view SELECT_PLAYERS = "selectPlayers";
    static constexpr std::string_view CHOOSE_TRADE_TEAM = "chooseTradeTeam";
    static constexpr std::string_view TRADE_PLAYERS = "tradePlayers";
    static constexpr std::string_view SUMMARY = "summary";

    /// Sent on the screen when the proposal is finished.
    static constexpr std::string_view PROPOSE_TRADE = "proposeTrade";

    static void construct(Sprite* screen);
    static void start();

    /// Whether the transactions tab is current, so that taps on the shared list are the wizard's.
    static bool isProposeTrade();

    static std::string step();
    static std::string myTeamId();

    /// The team chosen last: from the fourth step on, the partner.
    static std::string teamId();

    /// As typed, not escaped.
    static std::string comment();
    static void comment(std::string_view value);

    /// The offer that the summary shows has gone to the service. Until it comes back refused, the summary stands for
    /// what went: it takes no comment, and Finish sends nothing more.
    static void sent(bool value);

    static void headingColour(Rgb value);

    /// A heading and a list of rows with `key` and `label`. An only team is taken at once.
    static void myTeamsData(const Value& data);

    /// Next and Finish.
    static void proposeTradeNext();

    /// Back to picking the players offered, whose rows are still on show, when the teams to trade with could not be
    /// loaded: Next asks for them again.
    static void backToOffer();
    static void showSummaryList();
};

}  // namespace views

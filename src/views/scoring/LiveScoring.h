#pragma once

#include "base/Value.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

#include <string>
#include <string_view>

namespace views {

/// The summary of a period's matchups in the league picker's list, and one matchup's players on the message page, each
/// under a header bar of its own. Names are plain text.
class LiveScoring {
public:
    LiveScoring() = delete;

    // Sent on the screen.
    static constexpr std::string_view SUMMARY_CLICKED = "summaryClicked";
    static constexpr std::string_view SHOW_PROFILE_FROM_LIVE_SCORING = "showProfileFromLiveScoring";
    static constexpr std::string_view BACK_TO_SUMMARY = "backToSummary";
    static constexpr std::string_view LIVE_VIEW_AGAIN = "liveViewAgain";

    static void construct(Sprite* screen);

    // The header bars.

    static void headingText(std::string_view leagueName);
    static void sportsImage(std::string_view sport);

    /// What follows "Live Scoring".
    static void smallText(std::string_view value);

    /// Clears the titles beneath the bars.
    static void setHeading();
    static void buttonsVisible(bool value);

    // The summary.

    static void summaryData(const Value& data);

    /// Changes the rows' texts in place, which keeps the scroll position and the logos.
    static void refreshSummaryData(const Value& data);

    /// Keeps the rows that the return from a player's profile shows, while the profile has the list.
    static void keepSummaryData(const Value& data);

    /// Hides the shared list.
    static void liveSummaryListClear();

    /// Of the selected matchup; "" without one.
    static std::string teamId();
    static std::string matchId();
    static std::string code();

    // The detail.

    static void goToDetail();

    /// Only a new detail scrolls to the top.
    static void setDetailData(const Value& data, bool columns, bool isNew);

    /// The player who was tapped last.
    static std::string playerId();

    /// Returns to the summary; false when the message page is not showing.
    static bool goBack();

    /// Shows the detail again after a player's profile.
    static void returnTo();

    /// Whether the Scoring tab is current.
    static bool isLiveScoring();

    /// Whether the message page is showing, whoever uses it.
    static bool isDetail();
};

}  // namespace views

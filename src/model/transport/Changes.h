#pragma once

#include "model/Namespace.h"

#include <array>
#include <string_view>

namespace model::changes {

// The service's methods through which a member changes something. Each goes out in a request whose class says that it
// changes the service (`changesService`), and the tests take their list of changes from here. The actions on a
// pending trade are named by the service in its replies, and go out as changes too.

inline constexpr std::string_view CHAT_POST = "postLeagueChatMsg";
inline constexpr std::string_view FORUM_POST = "postLeagueForumMsg";
inline constexpr std::string_view FEEDBACK = "sendFeedback";
inline constexpr std::string_view CLAIM_OR_DROP = "createClaimDrop";
inline constexpr std::string_view LINE_UP = "confirmOrExecuteTeamRosterChanges";
inline constexpr std::string_view CLAIMS_CANCELLED = "changePendingClaimDetails";
inline constexpr std::string_view TRADE_PROPOSAL = "proposeTrade";

inline constexpr std::array BY_MEMBER{CHAT_POST, FORUM_POST,       FEEDBACK,      CLAIM_OR_DROP,
                                      LINE_UP,   CLAIMS_CANCELLED, TRADE_PROPOSAL};

/// The error report that the client mails on its own.
inline constexpr std::string_view ERROR_REPORT = "sendEmail";

}  // namespace model::changes

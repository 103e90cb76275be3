#pragma once

#include "model/league/MapRequest.h"

#include <string>
#include <vector>

namespace model {

/// What the roster and the player pool share: the players' statuses, and the filters that choose whose statistics of
/// which time are shown.
class StatisticsRequest : public JSONRequest {
public:
    bool changesService() const override { return false; }

    /// Choices {`label`, `id`, `code`}, and the label of the one shown, or "-".
    Value statisticsTimeframeTypes() const;
    std::string timeframeType() const;

    /// Choices {`label`, `code`}, and the label of the one shown, or "-".
    Value seasonOrProjections() const;
    std::string seasonOrProjection() const;

    /// The periods' names, numbered from 1, and the place of the one shown.
    std::vector<std::string> periodList() const;
    int periodIndex() const;

    /// The place of the shown choice among the go-back days, of which the first is "no".
    int goBackDaysIndex() const;

    Value scoringCategoryTypes() const;
    bool claimsDropsAllowed() const;

protected:
    /// Choices {`label`, `key`}; none when the reply offers none.
    Value goBackDayOptions() const;

    /// The player's name as sent, or the pair of it and his status flag.
    static Value nameCell(const Value& player);
    std::string statusText(const Value& player) const;

    Ref<MapRequest> _playerStatus;
};

}  // namespace model

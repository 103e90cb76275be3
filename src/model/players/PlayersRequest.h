#pragma once

#include "model/players/StatisticsRequest.h"
#include "platform/display/Picture.h"
#include "theme/Pictures.h"

namespace model {

/// One page of a league's player pool, and the choices of its filters.
class PlayersRequest : public StatisticsRequest {
public:
    static constexpr std::string_view FREE_AGENT = Pictures::FREE_AGENT;
    static constexpr std::string_view INJURED_LIST = Pictures::INJURED_LIST;
    static constexpr std::string_view MINORS = Pictures::MINORS;
    static constexpr std::string_view INACTIVE = Pictures::MINORS;
    static constexpr std::string_view INJURED = Pictures::INJURED;

    /// The flag for a player's status code; empty for a code that has none.
    static Ref<PictureClass> flagClass(int value);

    void construct(ServerRequestQueue* serverRequestQueue, std::string_view parameters, std::string_view leagueId);
    void newFilter(std::string_view parameters, std::string_view leagueId);
    void setMaps(MapRequest* playerStatus) { _playerStatus = Ref(playerStatus); }

    std::vector<std::string> header() const;
    Value headerAndData() const;

    /// The opponent column's place in `header`, or -1.
    int byeColumn() const;

    /// Rows count from 0, without the header.
    Value scorer(int row) const;
    std::string playerAndPositions(int row) const;

    /// The heading, a rich text, with the reply's extra information after it.
    std::string includeExtraInformation(std::string_view result) const;

    Value paginatedResultSet() const;
    bool faBidding() const;

    Value posOrGroupList() const;
    std::string selectedPosOrGroup() const;
    std::string selectedPosOrGroupValue() const;

    /// Groups of choices.
    Value statusOrTeamList() const;
    std::string selectedStatusOrTeam() const;
    std::string selectedStatusOrTeamValue() const;

    Value sortOptions() const;
    std::string selectedSort() const;

    Value goBackDays() const { return goBackDayOptions(); }
};

}  // namespace model

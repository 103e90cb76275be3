#pragma once

#include "base/Colour.h"
#include "model/scoring/LiveStatistics.h"
#include "model/scoring/LiveTexts.h"
#include "model/transport/LiveScoringRequest.h"

#include <string>
#include <vector>

namespace model {

/// A league's live scores. It opens a view, keeps it current with short refreshes, and builds the rows of the summary
/// and of a matchup's detail from all that the view's replies have told.
class LiveScoringStatsPeriodRequest : public LiveScoringRequest {
public:
    static constexpr Rgb MY_TEAM_COLOUR = 0xFDE892;
    static constexpr Rgb NOT_MY_TEAM_COLOUR = 0xFFFFFF;
    static constexpr Rgb TOTAL_COLOUR = 0xE4F2FB;
    static constexpr Rgb DETAIL_TOP_COLOUR = 0x033366;
    static constexpr int LIGHTEN = 0;

    static constexpr std::string_view REFRESH_LIVE_SCORING_STATS_PERIOD = "getLiveScoringStats";

    /// One of these follows `DATA_UPDATED`.
    static constexpr std::string_view NEW_LIVE_VIEW_LOADED = "newLiveViewLoaded";
    static constexpr std::string_view REFRESH_LIVE_VIEW_LOADED = "refreshLiveViewLoaded";

    void construct(ServerRequestQueue* serverRequestQueue, int seconds);

    /// Aims at a new view, after which replies to earlier sends are ignored, or at a refresh of the open one.
    void liveScoringStatsPeriodRequest(std::string_view leagueId, bool newView = false,
                                       std::string_view parameters = "", const Value& idToColourMap = {});

    /// The code of the matchup whose detail is open, or "".
    void detailTeamId(std::string_view code) { _detailTeamId = code; }

    void setMaps(const Value& leagueToSportIdMap, const Value& scoringCategoryMap, const Value& sportsMap,
                 const Value& generalSportsMap, const Value& teamLogoIdMap);

    void forgetReply() override;

    // The filters.

    bool hasViewTypeFilter() const { return !_view.viewTypeIds.empty(); }
    /// A reply has opened the view that refreshes ask after; a new view empties it until its own reply.
    bool viewOpen() const { return !_view.clientId.empty(); }
    Value viewTypeIds() const;
    const std::string& viewType() const { return _viewType; }

    std::vector<std::string> periodList() const;
    std::string period() const;
    int periodIndex() const { return _periodIndex; }

    /// Choices {`label`, `key`}; the current one's label, or "_", and its key, or "".
    Value datesList() const;
    std::string date() const;
    std::string dateKey() const;
    int dateIndex() const { return _dateIndex; }

    /// Names the shown date or period.
    std::string heading() const;
    bool showPlayerZeros() const;

    // The summary.

    /// A group of rows for each matchup, or for each team where there are no matchups; none when the view has neither.
    /// Only a new view's rows name logos.
    Value liveSummary(bool newView, const Value& ownTeamIds) const;

    /// The address of the default team logo of a league's sport, or "".
    std::string leagueIdToLogoURL(std::string_view leagueId) const;

    // The detail.

    /// A list of the one heading row.
    Value detailHeading(std::string_view matchUp) const;

    /// A team's detail: "ACTIVE", its rows, "BENCH", its rows.
    Value liveDetail(std::string_view teamId, std::string_view code) const;

    /// Brings a result of `liveDetail` up to date, in place.
    void updateLiveDetail(std::string_view teamId, const Value& liveDetailData) const;

    /// The list rows for one part (item 1 or 3) of one team's detail, or of two teams' side by side.
    Value toTwoColumns(const Value& detailLeft, const Value& detailRight = {}) const;

    Value oneColumnColourLegend() const;
    Value twoColumnColourLegend() const;

protected:
    void clientInformation(std::vector<HttpHeader>&) const override {}
    void updateData(std::string_view value) override;
    void announce() override;
    void pollDue() override;

private:
    /// What a new view starts without.
    struct View {
        std::string clientId;
        std::string date;
        std::string period;
        Value matchups;
        Value orderedTeamIds;
        Value viewTypeIds;
        Value matchupMap;
        Value dates;
        Value periods;
        Value statusColorLegend;
        LiveStatistics statistics;
    };

    /// One side of a matchup. A bye, a seed or an unknown team has no id and no name.
    struct Side {
        std::string code;
        std::string id;
        std::string name;
    };

    struct Matchup {
        std::string code;
        Side left;
        Side right;
    };

    /// The keys under which one team's half of a detail row is filled.
    struct Column {
        std::string_view detail;
        std::string_view total;
        std::string_view id;
        std::string_view colour;
    };

    std::string refreshParameters(std::string_view given) const;
    void readView();

    Matchup matchupOf(std::string_view code) const;
    SmallPrint gameCounts(std::string_view teamId) const;
    std::string teamTotal(std::string_view teamId, std::string_view code) const;
    std::string matchupPoints(std::string_view teamId, std::string_view code, std::string_view key) const;
    std::string logoURL(std::string_view teamId) const;

    Value matchupGroup(const Matchup& matchup, bool newView, const Value& ownTeamIds) const;
    Value teamItem(const Side& side, std::string_view code, bool newView, const Value& ownTeamIds) const;
    Value specialItem(const Side& side, std::string_view code, bool newView) const;

    void addHeadingSide(const Value& row, std::string_view suffix, const Side& side, std::string_view code) const;
    void fillColumn(const Value& rows, const Value& detail, const Column& column) const;
    Value partRows(std::string_view teamId, std::string_view part, std::string_view code) const;
    void updateScorerRow(const Value& row, std::string_view teamId, std::string_view part) const;
    void updateTotalRow(const Value& row, std::string_view teamId, std::string_view part) const;
    Value colourLegend(const std::vector<Column>& columns) const;

    static constexpr Column ONLY_COLUMN{"detail", "total", "idLeft", "$colour"};
    static constexpr Column LEFT_COLUMN{"detail", "total", "idLeft", "$leftColour"};
    static constexpr Column RIGHT_COLUMN{"detailR", "totalR", "idRight", "$rightColour"};

    View _view;

    /// The payloads of the reply that opened a view last (teams, scorers, labels, logo bases) and of the latest one.
    Value _opening;
    Value _data;

    std::string _leagueId;
    std::string _viewType;
    std::string _detailTeamId;
    Value _totalKeys;
    int _periodIndex = 0;
    int _dateIndex = 0;

    Value _leagueToSportIdMap;
    Value _scoringCategoryMap;
    Value _sportsMap;
    Value _generalSportsMap;
    Value _teamLogoIdMap;
    Value _idToColourMap;
};

}  // namespace model

#pragma once

#include "base/Colour.h"
#include "model/players/StatisticsRequest.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace model {

/// A data row that the member picked on the data screen.
struct ChosenRow {
    int gridId = 0;
    int rowId = 0;

    /// The row belongs to the grid of draft picks per year.
    bool draftYear = false;

    bool operator==(const ChosenRow&) const = default;
};

/// What the data rows of a roster's grids stand for in a trade, as the reply that filled them has it. Whoever shows the
/// rows keeps this, since a later reply of the same request takes the place of the one that they were filled from.
struct TradeRows {
    /// By grid and data row, the id of the player that the row shows; "" for a row that shows none.
    std::vector<std::vector<std::string>> playerIds;
    /// By data row of the grid of draft picks per year, the pick as the JSON values that a trade proposal takes.
    std::vector<std::string> draftInfo;

    /// One for each chosen row of the kind, in order; "" for a row that stands for none.
    std::vector<std::string> playerIdsOf(const std::vector<ChosenRow>& rows) const;
    std::vector<std::string> draftInfoOf(const std::vector<ChosenRow>& rows) const;
};

/// One fantasy team's roster in one period: its grids and filters, and the slots that line-up moves edit.
///
/// The slots mirror the grids' data rows. They are rebuilt right after `DATA_UPDATED` has been heard.
class TeamRosterRequest : public StatisticsRequest {
public:
    static constexpr std::string_view EMPTY = "(EMPTY)";
    static constexpr std::string_view ACTIVE_KEY = "1";
    static constexpr std::string_view RESERVE_KEY = "2";

    /// The `rowIndex` of a move target that has no row yet.
    static constexpr int NO_ROW = -99999;

    void construct(ServerRequestQueue* serverRequestQueue, std::string_view viewType, std::string_view leagueId,
                   std::string_view statsType = "", std::string_view seasonOrProjection = "",
                   std::string_view scoringCategoryType = "", std::string_view period = "",
                   std::string_view timeframeType = "", std::string_view numDays = "", std::string_view teamId = "");

    /// The view type counts only when the parameter text names none.
    void newFilters(std::string_view viewType, std::string_view leagueId, std::string_view parameters);

    void setMaps(MapRequest* playerStatus, MapRequest* statsMapRequest);
    void positionMap(const Value& map) { _positionMap = map; }
    void statusMap(const Value& map) { _statusMap = map; }
    void teamIdToTeamMap(const Value& map) { _teamIdToTeamMap = map; }
    void teamId(std::string_view id) { _teamId = id; }

    void forgetReply() override;

    // The roster grids.

    /// Forgets the rows' status texts, which `headerAndData` records.
    void begin() { _statusStrings.clear(); }
    int numberOfGrids() const;
    std::string titleKey(int index) const;
    std::vector<std::string> header(std::string_view key) const;
    Value headerAndData(int index);
    std::vector<Rgb> rowColours(int index) const;

    /// The opponent column's place in `header`, or -1.
    int byeColumn(int index) const;

    // Draft picks and salaries.

    bool hasDraftPicks() const;
    bool hasDraftPicksPerYear() const;
    std::string draftPicksTableTitle() const;
    Value draftPicksHeaderAndData() const;

    /// Also records each row's pick for `tradeRows`.
    Value draftPicksPerYearData();

    std::optional<std::string> salaryTitle() const;

    /// Rows without a header; none in a league without salaries.
    Value salariesGrid() const;

    // Filters and teams.

    std::string period() const;
    std::string displayedPeriod() const;
    Value goBackDaysData() const { return goBackDayOptions(); }

    /// Choices {`label`, `code`}; the trade wizard takes the list that is not full.
    Value statsTypes(bool full = true) const;
    int displayedStatsType() const;
    Value teamRosterViewTypeIds() const;
    bool lineupChangesAllowed() const;
    std::vector<std::string> illegalRosterMsgsText() const;

    /// The league's teams as {`key`, `value` (a `literalLabel`)}.
    Value fantasyTeams() const;

    /// Choices {`label` (a `literalLabel`), `key`}.
    Value myTeamsData() const;
    Value allTeamsData(std::string_view excludeKey) const;

    // The slots. A `row` is a data row, counted from 0; a slot that does not exist gives "".

    std::string playerId(int index, int row) const;
    std::string playerName(int index, int row) const;
    std::string playerAndPositions(int index, int row) const;

    /// Of the reply held, once the grids have been filled from it: unlike the slots, also while `DATA_UPDATED` is
    /// heard.
    TradeRows tradeRows() const;

    /// The places where a slot's player can go: rows {`label`, `rowIndex`, `position`, `status`, `positionID`,
    /// `colour`, `reserve`, `empty`}.
    Value matchingPlayers(int index, int row);

    /// The colours of the move list: two for its head, then those of the targets.
    static std::vector<Rgb> extractColours(const Value& listData);

    /// The live counts of free places, by status and by position. What the caller writes holds until the next reply.
    Value benchSpots();
    Value availableActiveSlotsPerPosition() const;
    std::string availableActiveViewType() const;

    /// Inserts an open slot as data row `rowIndex`.
    void addReserveRow(int index, int rowIndex, std::string_view status, std::string_view position = "");

    /// These two take grid rows, in which the header is row 0.
    void swapPositions(int index, int rowIndexA, int rowIndexB);
    void removePosition(int index, int rowIndex);

    /// The parameter text that sends the line-up of all grids back to the service.
    std::string movePlayersData(int index, std::string_view fantasyTeamId, std::string_view displayedPeriod) const;

protected:
    void updateData(std::string_view value) override;
    void announce() override;

private:
    /// A row entry of the reply, with the status and the position under which it stands.
    struct Entry {
        std::string status;
        std::string position;
        Value player;
        Value cells;

        bool showsPlayer() const { return player.isRecord() && cells.isList(); }
    };

    struct Slot {
        std::string currentStatus;
        std::string currentPosition;
        std::string name{EMPTY};
        std::string playerID{};
        std::string defaultPosition{};
        std::vector<std::string> positions{};

        bool isFree() const { return playerID.empty(); }
        bool mayFill(std::string_view position) const;
    };

    std::vector<Entry> entries(int index) const;
    std::vector<Value> shownColumns(std::string_view key) const;
    Value gridRow(const Entry& entry, int width) const;
    std::string shortName(std::string_view position) const;
    Rgb statusColour(std::string_view status) const;

    void rebuildSlots();
    const Slot* slotAt(int index, int row) const;
    std::string formattedName(const Slot& slot) const;
    Value fieldMaps() const;

    Value moveTarget(std::string_view label, int rowIndex, std::string_view position, std::string_view status) const;
    void addSwaps(const Value& targets, const std::vector<Slot>& slots, const Slot& chosen) const;
    void addActivePositions(const Value& targets, const Value& positions, const Slot& chosen) const;
    void addBenchPlayers(const Value& targets, const std::vector<Slot>& slots, const Slot& chosen) const;
    void addReserveStatuses(const Value& targets, const Value& statuses, const Slot& chosen);

    std::string _teamId;
    Value _positionMap;
    Value _statusMap;
    Value _teamIdToTeamMap;
    Ref<MapRequest> _statsMapRequest;
    std::map<int, std::vector<std::string>> _statusStrings;
    std::vector<std::string> _draftInfo;
    std::vector<std::vector<Slot>> _defaultPositions;
    Value _availableBenchSpotsPerStatus;
};

}  // namespace model

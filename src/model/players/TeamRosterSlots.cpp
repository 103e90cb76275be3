/*
 * Keeps an editable copy of the roster, one slot per data row of each grid, and works out where a
 * chosen player can move. `rebuildSlots` fills the slots from the reply, `matchingPlayers` lists
 * the targets, and `addReserveRow`, `swapPositions` and `removePosition` change the slots locally.
 * `movePlayersData` then writes the occupied slots of all grids into the parameter text for the
 * service. The edits last until the slots are next rebuilt or the reply is forgotten. `tradeRows`
 * bypasses the slots and reads the reply.
 */
#include "model/players/TeamRosterRequest.h"

#include "base/Json.h"
#include "base/Number.h"
#include "model/Breadcrumb.h"
#include "model/Replies.h"

#include <algorithm>

namespace model {

namespace {

constexpr Rgb MOVE_LIST_HEAD_COLOURS[] = {0x333333, 0x033366};

/// Each tag becomes one blank.
std::string withoutTags(std::string_view text)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A tag needs a '<' that is closed by '>' before another '<' appears. "a<b>c" becomes "a
        // c", while in "<b<i>x" only the inner tag goes, giving "<b x". A lone '<', as in "a < b",
        // is kept.
        const bool opens = text[at] == '<' && at + 1 < text.size() && text[at + 1] != '<';
        const std::size_t end = opens ? text.find_first_of("<>", at + 2) : std::string_view::npos;
        const bool isTag = end != std::string_view::npos && text[end] == '>';
        plain += isTag ? ' ' : text[at];
        // Jumps to the closing '>', and the loop's increment then steps past it.
        at = isTag ? end : at;
    }
    return plain;
}

}  // namespace

// An empty position stands for a place off the active line-up, so it is refused here and callers
// treat that case themselves.
bool TeamRosterRequest::Slot::mayFill(std::string_view position) const
{
    return !position.empty() && std::ranges::count(positions, position) > 0;
}

void TeamRosterRequest::rebuildSlots()
{
    _defaultPositions.assign(numberOfGrids(), {});
    for (int index = 0; index < countOf(_defaultPositions); ++index) {
        for (const Entry& entry : entries(index)) {
            Slot slot{entry.status, entry.position};
            // An entry without a player keeps the slot's defaults, the name "(EMPTY)" and no id,
            // and it is the missing id that makes the slot free. The slot is still added, to keep
            // slot numbers equal to data rows.
            if (entry.player.isRecord()) {
                slot.name = entry.player["name"].text();
                slot.playerID = entry.player["id"].text();
                slot.defaultPosition = entry.player["defaultPosition"].text();
                slot.positions = textsOf(entry.player["defaultPositions"]);
            }
            _defaultPositions[index].push_back(std::move(slot));
        }
    }
}

// The pointer leads into the slot vector, so it must not be kept across `rebuildSlots`,
// `addReserveRow` or `removePosition`.
const TeamRosterRequest::Slot* TeamRosterRequest::slotAt(int index, int row) const
{
    if (!hasIndex(_defaultPositions, index) || !hasIndex(_defaultPositions[index], row))
        return nullptr;
    return &_defaultPositions[index][row];
}

std::string TeamRosterRequest::formattedName(const Slot& slot) const
{
    return shortName(slot.currentPosition) + "  " + withoutTags(slot.name);
}

std::string TeamRosterRequest::playerId(int index, int row) const
{
    const Slot* slot = slotAt(index, row);
    return slot ? slot->playerID : "";
}

std::string TeamRosterRequest::playerName(int index, int row) const
{
    const Slot* slot = slotAt(index, row);
    return slot ? formattedName(*slot) : "";
}

std::string TeamRosterRequest::playerAndPositions(int index, int row) const
{
    if (!slotAt(index, row))
        return "";
    // The status text exists only once `headerAndData` has filled this grid; before that the name
    // is followed by an empty second line. `find` is used because this const method cannot insert
    // an entry.
    const auto statuses = _statusStrings.find(index);
    return playerName(index, row) + "\n" + (statuses == _statusStrings.end() ? "" : elementOr(statuses->second, row));
}

std::vector<std::string> TradeRows::playerIdsOf(const std::vector<ChosenRow>& rows) const
{
    std::vector<std::string> ids;
    for (const ChosenRow& row : rows) {
        // Rows of the other kind are skipped, so the result can be shorter than `rows`. One roster
        // row and one draft row give one id here and one tuple from `draftInfoOf`.
        if (!row.draftYear)
            ids.push_back(hasIndex(playerIds, row.gridId) ? elementOr(playerIds[row.gridId], row.rowId) : "");
    }
    return ids;
}

std::vector<std::string> TradeRows::draftInfoOf(const std::vector<ChosenRow>& rows) const
{
    std::vector<std::string> tuples;
    for (const ChosenRow& row : rows) {
        if (row.draftYear)
            tuples.push_back(elementOr(draftInfo, row.rowId));
    }
    return tuples;
}

TradeRows TeamRosterRequest::tradeRows() const
{
    // The picks are those recorded by the last `draftPicksPerYearData`, so that grid has to be
    // filled first.
    TradeRows rows{.playerIds = {}, .draftInfo = _draftInfo};
    for (int index = 0; index < numberOfGrids(); ++index) {
        std::vector<std::string>& ids = rows.playerIds.emplace_back();
        // Rows without a player still get an entry, since a chosen row is looked up by its number.
        for (const Entry& entry : entries(index))
            ids.push_back(entry.showsPlayer() ? entry.player["id"].text() : "");
    }
    return rows;
}

Value TeamRosterRequest::matchingPlayers(int index, int row)
{
    Value targets = Value::list();
    const Slot* chosen = slotAt(index, row);
    if (!chosen)
        return targets;

    const Value eligibility = data("availablePosStatusPerScorer")[chosen->playerID];
    // The helpers append in the order in which the list is shown, and none of them changes the
    // slots, so `chosen` stays valid throughout. An open slot has no eligible positions and so
    // gets no swaps, but `addBenchPlayers` can still offer players for it.
    addSwaps(targets, _defaultPositions[index], *chosen);
    addActivePositions(targets, eligibility["object1"], *chosen);
    // A player without a position has no place for a bench player to take. The check also keeps
    // the chosen slot out of that list, which holds only slots without a position.
    if (!chosen->currentPosition.empty())
        addBenchPlayers(targets, _defaultPositions[index], *chosen);
    if (eligibility.isRecord())
        addReserveStatuses(targets, eligibility["object2"], *chosen);
    return targets;
}

Value TeamRosterRequest::moveTarget(std::string_view label, int rowIndex, std::string_view position,
                                    std::string_view status) const
{
    // Three kinds of target come out of the two last members: an existing row has both false, an
    // active position without a row has only `empty` true, and a reserve status without a row has
    // both true.
    return Value::record({
        {"label", label},
        {"rowIndex", rowIndex},
        {"position", shortName(position)},
        {"status", status},
        {"positionID", position},
        {"colour", statusColour(status)},
        {"reserve", rowIndex == NO_ROW && position.empty()},
        {"empty", rowIndex == NO_ROW},
    });
}

void TeamRosterRequest::addSwaps(const Value& targets, const std::vector<Slot>& slots, const Slot& chosen) const
{
    Breadcrumb::text("a");
    for (int place = 0; place < countOf(slots); ++place) {
        const Slot& other = slots[place];
        // Compared by address, so `chosen` has to be an element of `slots` and not a copy.
        if (&other == &chosen)
            continue;

        Breadcrumb::text("b");
        // A swap needs both sides to fit. With the chosen player at "5" and eligible for "5" and
        // "7", a player at "7" who may fill "5" is offered, but one at "5" is not, as that swap
        // would change nothing. If the chosen player has no position, the other can go there
        // whatever his eligibility.
        const bool otherFits = chosen.currentPosition.empty() || other.mayFill(chosen.currentPosition);
        const bool chosenFits =
            chosen.mayFill(other.currentPosition) && other.currentPosition != chosen.currentPosition;
        if (!otherFits || !chosenFits || other.isFree())
            continue;

        Breadcrumb::text("c");
        targets.append(moveTarget(formattedName(other), place, other.currentPosition, other.currentStatus));
        Breadcrumb::text("d");
    }
}

void TeamRosterRequest::addActivePositions(const Value& targets, const Value& positions, const Slot& chosen) const
{
    const Value freeSlots = availableActiveSlotsPerPosition();

    Breadcrumb::text("e");
    for (const std::string& position : textsOf(positions)) {
        // Only positions with a free place get the "(EMPTY)" mark in their label.
        if (freeSlots[position].number() > 0)
            targets.append(moveTarget(shortName(position).append(" ").append(EMPTY), NO_ROW, position, ACTIVE_KEY));
    }

    Breadcrumb::text("f");
    if (data("rosterEnforcementRule").text() == "ALL")
        return;
    for (const std::string& position : textsOf(positions)) {
        const Value count = freeSlots[position];
        // Unless the enforcement rule is "ALL", full positions are offered too, without the mark.
        // With counts of 1 for "5" and 0 for "7", "5" comes from the first loop and "7" from this
        // one. A position that has no count is passed over here.
        if (!count.isNone() && count.number() <= 0 && position != chosen.currentPosition)
            targets.append(moveTarget(shortName(position), NO_ROW, position, ACTIVE_KEY));
    }
}

void TeamRosterRequest::addBenchPlayers(const Value& targets, const std::vector<Slot>& slots, const Slot& chosen) const
{
    Breadcrumb::text("g");
    for (int place = 0; place < countOf(slots); ++place) {
        const Slot& other = slots[place];
        if (other.currentPosition.empty() && other.mayFill(chosen.currentPosition) && !other.isFree())
            targets.append(moveTarget(other.name, place, "", other.currentStatus));
    }
}

void TeamRosterRequest::addReserveStatuses(const Value& targets, const Value& statuses, const Slot& chosen)
{
    Breadcrumb::text("h");
    for (const auto& [status, count] : benchSpots().members()) {
        // The count is the live one from `benchSpots`, so places that the caller has already used
        // up are taken into account.
        if (listsId(statuses, status) && count.number() > 0 && status != chosen.currentStatus)
            targets.append(moveTarget(_statusMap[status]["name"].text(), NO_ROW, "", status));
    }
}

std::vector<Rgb> TeamRosterRequest::extractColours(const Value& listData)
{
    // The two head colours come first, so the colour of target n stands at n + 2.
    std::vector<Rgb> colours(std::begin(MOVE_LIST_HEAD_COLOURS), std::end(MOVE_LIST_HEAD_COLOURS));
    for (const Value& target : listData)
        colours.push_back(toUint32(target["colour"].number()));
    return colours;
}

Value TeamRosterRequest::benchSpots()
{
    // The counts are copied on first use into a record of their own, so that the caller's changes
    // do not go into the reply. An empty record counts as copied and is not filled again.
    if (_availableBenchSpotsPerStatus.isNone()) {
        _availableBenchSpotsPerStatus = Value::record();
        for (const auto& [status, count] : data("availableBenchSpotsPerStatus").members())
            _availableBenchSpotsPerStatus.set(status, wholeNumber(count));
    }
    return _availableBenchSpotsPerStatus;
}

Value TeamRosterRequest::availableActiveSlotsPerPosition() const
{
    return data("availableActiveSpotsPerPosition");
}

std::string TeamRosterRequest::availableActiveViewType() const
{
    return data("availableActiveViewType").text();
}

void TeamRosterRequest::addReserveRow(int index, int rowIndex, std::string_view status, std::string_view position)
{
    // A row equal to the number of slots is allowed and appends at the end. Rows from the
    // insertion point on move down by one.
    if (!hasIndex(_defaultPositions, index) || rowIndex < 0 || rowIndex > countOf(_defaultPositions[index]))
        return;
    std::vector<Slot>& slots = _defaultPositions[index];
    slots.insert(slots.begin() + rowIndex, Slot{std::string(status), std::string(position)});
}

void TeamRosterRequest::swapPositions(int index, int rowIndexA, int rowIndexB)
{
    if (!slotAt(index, rowIndexA - 1) || !slotAt(index, rowIndexB - 1) || rowIndexA == rowIndexB)
        return;
    Slot& one = _defaultPositions[index][rowIndexA - 1];
    Slot& other = _defaultPositions[index][rowIndexB - 1];
    // The whole slots change places first, then position and status are swapped back, so the
    // players move and the places stay. With A at "5" in row 1 and B at "7" in row 2, row 1 ends
    // as B at "5" and row 2 as A at "7".
    std::swap(one, other);
    std::swap(one.currentPosition, other.currentPosition);
    std::swap(one.currentStatus, other.currentStatus);
}

void TeamRosterRequest::removePosition(int index, int rowIndex)
{
    // Grid rows count the header as row 0, so the first slot is grid row 1. The rows below the
    // removed one move up.
    if (slotAt(index, rowIndex - 1))
        _defaultPositions[index].erase(_defaultPositions[index].begin() + (rowIndex - 1));
}

Value TeamRosterRequest::fieldMaps() const
{
    Value fieldMap = Value::record();
    for (const auto& slots : _defaultPositions) {
        for (const Slot& slot : slots) {
            // A free slot has no id to serve as the key, so open places are not sent.
            if (!slot.isFree())
                fieldMap.set(slot.playerID,
                             Value::record({{"stId", slot.currentStatus}, {"posId", slot.currentPosition}}));
        }
    }
    return fieldMap;
}

// The grid index is ignored, because `fieldMaps` gathers the players of all grids.
std::string TeamRosterRequest::movePlayersData(int, std::string_view fantasyTeamId,
                                               std::string_view displayedPeriod) const
{
    return JsonMembers()
        .add("rosterLimitPeriod", displayedPeriod)
        .add("txDateTime", Value())
        .add("fantasyTeamId", fantasyTeamId)
        .add("adminMode", false)
        .add("futureLineups", true)
        .add("fieldMap", fieldMaps())
        .add("confirm", false)
        .str();
}

}  // namespace model

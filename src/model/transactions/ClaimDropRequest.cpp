/*
 * Carries a claim, a drop or an exchange through its two kinds of message: the question of what it
 * needs, and the submission. A start method sets the first player, team and league, and a
 * requestConfirm method may add the second player. The reply to the question feeds
 * asFilterGrouped, whose choices come back through actionRequest. Both kinds share one request
 * object, so the method name and _submission are set together before each aim.
 */
#include "model/transactions/ClaimDropRequest.h"

#include "base/Text.h"
#include "model/Replies.h"
#include "model/transport/Changes.h"

namespace model {

namespace {

constexpr std::string_view CONFIRM_METHOD = "getClaimDropConfirmInfo";

Value fixedRow(std::string_view label, std::string_view value)
{
    return Value::record({{"label", label}, {"data", Value()}, {"value", value}});
}

/// The choices for a list of ids, named by that member of a reference map's records.
Value optionsOf(const Value& ids, const Value& map, std::string_view member)
{
    Value options = Value::list();
    // The id becomes the option's key and the map supplies only the shown name.
    for (const std::string& id : textsOf(ids))
        options.append(option(map[id][member].text(), id));
    return options;
}

void addOptionRow(const Value& group, std::string_view label, std::string_view parameter, const Value& options)
{
    // A row starts with its first option selected, so a list without options gets no row.
    if (!options.empty())
        group.append(
            Value::record({{"label", label}, {"data", options}, {"parameter", parameter}, {"key", options[0]["key"]}}));
}

}  // namespace

void ClaimDropRequest::construct(ServerRequestQueue* serverRequestQueue)
{
    JSONRequest::construct(serverRequestQueue, CONFIRM_METHOD);
}

void ClaimDropRequest::setMaps(const Value& positionMap, const Value& statusMap, const Value& actionMap)
{
    // The replies list bare ids; asFilterGrouped takes their names from these maps, so they must
    // be set before it builds the rows.
    _positionMap = positionMap;
    _statusMap = statusMap;
    _actionMap = actionMap;
}

void ClaimDropRequest::startTeamRosterDropClaim(std::string_view dropScorerId, std::string_view dropScorerName,
                                                std::string_view teamId, std::string_view leagueId)
{
    startTransaction({}, {std::string(dropScorerId), std::string(dropScorerName)}, teamId, leagueId);
}

void ClaimDropRequest::startPlayersClaimDropMove(std::string_view claimScorerId, std::string_view claimScorerName,
                                                 std::string_view teamId, std::string_view leagueId)
{
    startTransaction({std::string(claimScorerId), std::string(claimScorerName)}, {}, teamId, leagueId);
}

void ClaimDropRequest::startTransaction(Player claim, Player drop, std::string_view teamId, std::string_view leagueId)
{
    // Both players are replaced, so the one that the caller leaves empty cannot linger from an
    // earlier transaction.
    _claim = std::move(claim);
    _drop = std::move(drop);
    _teamId = teamId;
    // Choices belong to one transaction; kept, they would go out with a later cancelRequest.
    _options.clear();
    // The league is set once here, as the later aims of this class pass parameters only.
    _queryString = leagueQuery(leagueId);
}

void ClaimDropRequest::requestConfirmFromTeamRoster(std::string_view dropScorerId, std::string_view dropScorerName)
{
    _drop = {std::string(dropScorerId), std::string(dropScorerName)};
    confirmRequest();
}

void ClaimDropRequest::requestConfirmFromPlayers(std::string_view claimScorerId, std::string_view claimScorerName)
{
    _claim = {std::string(claimScorerId), std::string(claimScorerName)};
    confirmRequest();
}

void ClaimDropRequest::clear()
{
    // The team and the submitted choices stay until the next start.
    _claim = {};
    _drop = {};
}

JsonMembers ClaimDropRequest::playersAndTeam() const
{
    JsonMembers members;
    // A player without an id is left out altogether, so the members present tell a claim, a drop
    // and an exchange apart.
    if (!_claim.id.empty())
        members.add("claimScorerId", _claim.id);
    if (!_drop.id.empty())
        members.add("dropScorerId", _drop.id);
    return members.add("fantasyTeamId", _teamId);
}

void ClaimDropRequest::confirmRequest()
{
    // An answer still on its way was asked for the players as they stood before: the second player of an exchange
    // tapped again, say. A submission's outcome is never given up so.
    if (!_submission)
        disownEarlierSends();
    _method = CONFIRM_METHOD;
    _submission = false;
    aim(playersAndTeam().str());
}

bool ClaimDropRequest::actionRequest(std::string_view parameters)
{
    // Returns before the choices are stored, so a refused call leaves those of the last submission
    // for cancelRequest.
    if (_claim.id.empty() && _drop.id.empty())
        return false;
    _options = parameters;
    submit(playersAndTeam(), _options);
    return true;
}

void ClaimDropRequest::cancelRequest()
{
    // Sends the same players and the stored choices again, with the two override members added;
    // without an earlier actionRequest the choices are empty.
    submit(playersAndTeam().add("override", true).add("doConfirm", false), _options);
}

void ClaimDropRequest::submit(JsonMembers members, std::string_view options)
{
    _method = changes::CLAIM_OR_DROP;
    // From here changesService answers true, until confirmRequest turns the object back into a
    // question.
    _submission = true;
    aim(members.spliceJson(options).add("future", "true").str());
}

std::string ClaimDropRequest::dropParameters() const
{
    return _drop.id.empty() ? "" : ", " + JsonMembers().add("dropScorerId", _drop.id).add("dropTeamId", _teamId).str();
}

Value ClaimDropRequest::asFilterGrouped(bool canBid) const
{
    const Value claimGroup = Value::list();
    const Value dropGroup = Value::list();
    if (isClaim())
        claimGroup.append(fixedRow("Claim", _claim.name));
    if (hasDropPlayer())
        dropGroup.append(fixedRow("Drop/Move", _drop.name));

    // A drop alone offers no choices: its page is just the fixed "Drop/Move" row.
    if (isClaim() || !hasDropPlayer()) {
        addOptionRow(claimGroup, "Position", "claimPosId", optionsOf(data("positions"), _positionMap, "name"));
        addOptionRow(claimGroup, "Status", "claimStatusId", optionsOf(data("statuses"), _statusMap, "name"));
        // In an exchange the action is listed under the dropped player, otherwise with the claim.
        addOptionRow(hasDropPlayer() ? dropGroup : claimGroup, "Action", "claimRosterActionId",
                     optionsOf(data("claimRosterActionIds"), _actionMap, "shortName"));
    }

    Value groups = Value::list();
    if (isClaim() && canBid)
        groups.append(Value::list().append(fixedRow("Enter Bid", " ")));
    // A claim gives the claim group, an exchange both groups and a drop only its own; with neither
    // player the claim group still holds the choices.
    if (isClaim() || !hasDropPlayer())
        groups.append(claimGroup);
    if (hasDropPlayer())
        groups.append(dropGroup);
    return groups;
}

bool ClaimDropRequest::overrideCode() const
{
    return data("extraCode").text() == "PROMPT_FOR_OVERRIDE";
}

std::optional<std::string> ClaimDropRequest::detailMessage() const
{
    const std::vector<std::string> messages = textsOf(data("detailMessages"));
    if (messages.empty())
        return {};

    const std::string text = percentDecode(messages.front());
    const std::size_t errors = text.find("These are the errors");
    // Cuts off the list of errors unless nothing precedes it: "Claim late. These are the errors:
    // ..." has the heading at 12 and yields "Claim late. ". Without the heading, find gives npos
    // and substr keeps the whole text.
    return errors == 0 ? text : text.substr(0, errors);
}

}  // namespace model

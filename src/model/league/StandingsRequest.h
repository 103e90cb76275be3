#pragma once

#include "base/Colour.h"
#include "model/transport/JSONRequest.h"

#include <optional>
#include <string>
#include <vector>

namespace model {

/// A league's home: the standings, the live matchups and the latest forum threads, as grid data. Team names in cells
/// are `literalLabel`s.
class StandingsRequest : public JSONRequest {
public:
    bool changesService() const override { return false; }

    void construct(ServerRequestQueue* serverRequestQueue, std::string_view leagueId = "");

    /// Aims the request at that league.
    void standingsRequest(std::string_view leagueId);

    std::string method() const override;

    std::vector<std::string> header() const;
    std::vector<std::string> columns() const;

    /// With several parts (divisions), a row of blanks stands before each.
    Value headerAndData() const;
    Value extractData(const std::vector<std::string>& fields, const Value& result = Value::list()) const;
    std::vector<Rgb> extractColours() const;

    /// The parts' names, and the places of their divider rows in `headerAndData`.
    std::vector<std::string> partKeys() const;
    std::vector<int> partKeyPositions() const;
    Value standingsPart(int index, std::string_view key) const;

    /// The teams' records; when divided, they line up with the data rows, an empty record for each divider.
    Value allTeams(bool divided = true) const;

    /// The id of the team with that name, as it is or as a cell holds it; "" when there is none.
    std::string searchTeamId(std::string_view name) const;
    Value teamIdToTeamMap() const;
    Value ownTeamIds() const;
    Value teamLogoIdMap() const;

    bool hasMatchups() const;
    std::string liveScoringTitle() const;
    Value liveScoringHeader() const;
    Value liveScoringGrid() const;

    /// None when the forum table has no rows.
    Value forumHeaderAndData() const;
    std::string threadId(int index) const;

    /// The threads of the forum table as {`id`, `topic`}, each topic as it reads.
    Value forumThreads() const;

    /// A text of the trade wizard, or "".
    std::string message(std::string_view key) const;

protected:
    static constexpr Rgb MY_TEAM_COLOUR = 0xFDE892;
    static constexpr Rgb DIVISION_COLOUR = 0xE4F2FB;
    static constexpr Rgb NOT_MY_TEAM_COLOUR = 0xFFFFFF;

    virtual std::string theParameters() const { return ""; }

private:
    /// A team's record for each data row, and nothing for a divider.
    std::vector<std::optional<Value>> tableRows() const;
};

}  // namespace model

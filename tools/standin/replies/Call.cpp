/*
 * Settles which period a message means and refuses changes to a team that is not the caller's or
 * to a finished season.
 */
#include "standin/replies/Call.h"

#include <algorithm>

namespace standin {

int Call::period(const std::string& key) const
{
    // In a season of 10 periods, 0 becomes 1 and 14 becomes 10. The season needs at least one
    // period, as std::clamp requires ordered bounds.
    return std::clamp(integerOf(data, key, league.period), 1, league.periods);
}

void Call::requireControlOf(const std::string& teamId) const
{
    if (teamId != team.id)
        throw Refusal("That is not your team.");
    if (league.finished)
        throw Refusal("This season is over.");
}

}  // namespace standin

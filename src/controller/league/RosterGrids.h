#pragma once

#include "base/Colour.h"
#include "controller/Namespace.h"

#include <string>

namespace model {
class TeamRosterRequest;
}

namespace controller {

class Context;

/// Fills the data screen with a roster: a grid for each of its parts, then the draft picks and the salaries.
void fillRosterGrids(Context& context, TeamRosterRequest& roster, const std::string& heading, Rgb headingBackground);

}  // namespace controller

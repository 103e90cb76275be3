#pragma once

#include "standin/league/League.h"

#include <list>

namespace standin {

/// Every season of every league in the fixtures, with rosters, pending business and some past. The same each time.
std::list<League> foundLeagues();

}  // namespace standin

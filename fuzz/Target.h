#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Each target defines these two.

/// Sound inputs to start from.
std::vector<std::string> seeds();

/// Feeds one input to the code under test. A finding ends the process.
void run(std::string_view input);

/// Changes one value, number or stretch of an input, mostly so that it still parses.
std::string mutate(std::string input, std::mt19937& random);

/// Ends the process when something that must hold does not.
void require(bool holds, std::string_view what);

}  // namespace fuzz

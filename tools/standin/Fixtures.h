#pragma once

#include "standin/Json.h"

namespace standin {

/// The content of a file in the fixtures folder.
std::string fixtureText(const std::string& fileName);
/// The file of that name with ".json" appended, parsed once.
const Json& fixture(const std::string& name);

}  // namespace standin

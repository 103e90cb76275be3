#pragma once

#include "drive/Driver.h"

namespace drive {

/// Carries out one line of the command language and gives its answer: one line of JSON, without the line end.
std::string answer(Driver& driver, std::string_view line);

/// Answers each line of standard input on standard output, until the input ends.
void serveCommands(Driver& driver);

}  // namespace drive

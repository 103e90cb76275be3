#pragma once

#include <string>
#include <vector>

namespace support {

/// A failure that reaches the uncaught-error handler fails the test, unless one of these is there to collect it.
class ExpectedFailures {
public:
    ExpectedFailures();
    ~ExpectedFailures();

    std::vector<std::string> reports;
};

void failOnUncaughtErrors();

}  // namespace support

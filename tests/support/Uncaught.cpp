/*
 * Sends each uncaught-error report to one of two places: the live ExpectedFailures, found through
 * a file-wide pointer, or, when that is null, a GoogleTest failure.
 */
#include "support/Uncaught.h"

#include "base/Guard.h"

#include <gtest/gtest.h>

namespace support {

namespace {

ExpectedFailures* expected = nullptr;

}  // namespace

ExpectedFailures::ExpectedFailures()
{
    expected = this;
}

ExpectedFailures::~ExpectedFailures()
{
    expected = nullptr;
}

void failOnUncaughtErrors()
{
    base::onUncaughtError([](const std::string& report) {
        if (expected)
            expected->reports.push_back(report);
        else
            ADD_FAILURE() << "Uncaught: " << report;
    });
}

}  // namespace support

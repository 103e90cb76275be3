#pragma once

#include "controller/shared/Flow.h"

#include <set>

namespace platform {
class UncaughtErrorEvent;
}

namespace controller {

/// What the service is told of faults: the member's feedback, and a report of each distinct uncaught error. Neither is
/// ever sent twice, and nobody waits for the reply.
class ReportFlow : public Flow {
public:
    void bugReport();
    void uncaughtErrorHandler(const UncaughtErrorEvent& event);

private:
    bool isNew(const std::string& trace);

    std::set<std::string> _errors;
};

}  // namespace controller

#pragma once

#include "controller/shared/Flow.h"

#include <set>

namespace platform {
class UncaughtErrorEvent;
}

namespace controller {

class UnconfirmedPosts;

/// What the service is told of faults: the member's feedback, and a report of each distinct uncaught error. Neither is
/// ever sent twice, and nobody waits for the reply.
class ReportFlow : public Flow {
public:
    void construct(Context* context);

    void bugReport();
    void uncaughtErrorHandler(const UncaughtErrorEvent& event);

    /// Forgets the member's reports on their way and those that wait to be put back, as when the member signs out.
    void forgetMember() override;

private:
    bool isNew(const std::string& trace);

    std::set<std::string> _errors;
    Ref<UnconfirmedPosts> _unconfirmed;
};

}  // namespace controller

#pragma once

#include "controller/shared/Flow.h"

namespace controller {

/// The service's help pages.
class HelpFlow : public Flow {
public:
    void construct(Context* context);

    void showHelp() { _context->append(_faqRequest); }

private:
    void faqUpdate();

    Ref<JSONRequest> _faqRequest;
};

}  // namespace controller

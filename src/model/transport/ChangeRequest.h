#pragma once

#include "model/transport/JSONRequest.h"

namespace model {

/// A message that changes something on the service, for the calls that need no reply adapter of their own: feedback,
/// error reports, forum posts, line-up changes and the trade actions that the service names.
class ChangeRequest : public JSONRequest {
public:
    bool changesService() const override { return true; }
};

}  // namespace model

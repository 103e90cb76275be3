#pragma once

#include "model/transport/JSONRequest.h"

namespace model {

/// A message that only reads, for the calls that need no reply adapter of their own: the help pages, the menus and the
/// sign-in as another member.
class ReadRequest : public JSONRequest {
public:
    bool changesService() const override { return false; }
};

}  // namespace model

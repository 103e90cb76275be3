#pragma once

#include "platform/system/LocalStore.h"

#include <string>

namespace platform {

/// Keeps the local stores from one run of the program to the next. Each store is one record, read as JSON once a run
/// and written whole after every change; a store that was never written reads as "", and a protected one that has
/// been emptied is written as "", which removes it. A protected store holds secrets, so its keeper must put it where
/// secrets belong, never in a file in the clear.
class StoreKeeper : public Object {
public:
    using Protection = LocalStore::Protection;

    virtual std::string read(const std::string& name, Protection protection) = 0;
    virtual void write(const std::string& name, Protection protection, const std::string& json) = 0;
};

}  // namespace platform

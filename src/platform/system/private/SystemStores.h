#pragma once

#include "platform/system/StoreKeeper.h"

namespace platform {

/// The stores of the desktop program: plain ones in files of the user's data folder, protected ones in the system's key
/// ring, and without one only in memory.
class SystemStores : public StoreKeeper {
public:
    void construct() {}

    std::string read(const std::string& name, Protection protection) override;
    void write(const std::string& name, Protection protection, const std::string& json) override;
};

}  // namespace platform

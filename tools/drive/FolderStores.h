#pragma once

#include "platform/system/StoreKeeper.h"

#include <filesystem>

namespace drive {

using namespace platform;

/// Keeps the client's stores in a folder, so that a run of the driver can start where an earlier one left off: a plain
/// store as NAME.json, as the desktop program keeps it, and a protected one as NAME.protected.json.
///
/// The second is a stand-in for the system's key ring and holds passwords and tokens in the clear. It belongs to this
/// development tool alone: nothing of the driver is linked into the client, whose protected stores never go to a file.
class FolderStores : public StoreKeeper {
public:
    /// The folder is made when a store is first written.
    void construct(std::filesystem::path folder) { _folder = std::move(folder); }

    std::string read(const std::string& name, Protection protection) override;
    void write(const std::string& name, Protection protection, const std::string& json) override;

    std::filesystem::path fileOf(const std::string& name, Protection protection) const;

private:
    std::filesystem::path _folder;
};

}  // namespace drive

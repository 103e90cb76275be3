#include "drive/FolderStores.h"

#include "base/Error.h"
#include "base/Text.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace drive {

std::filesystem::path FolderStores::fileOf(const std::string& name, Protection protection) const
{
    return _folder / (percentEncode(name) + (protection == Protection::PROTECTED ? ".protected.json" : ".json"));
}

std::string FolderStores::read(const std::string& name, Protection protection)
{
    std::ifstream file(fileOf(name, protection), std::ios::binary);
    if (!file)
        return "";
    std::ostringstream json;
    json << file.rdbuf();
    return json.str();
}

/// Written beside the store and then moved over it, so that a store is whole or as it was.
void FolderStores::write(const std::string& name, Protection protection, const std::string& json)
{
    const auto path = fileOf(name, protection);
    std::error_code failure;
    if (json.empty()) {
        std::filesystem::remove(path, failure);
        return;
    }

    std::filesystem::create_directories(_folder, failure);
    auto written = path;
    written += ".new";
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        file << json;
        if (!file.flush())
            return trace("The store \"" + name + "\" cannot be written in " + _folder.string());
    }
    std::filesystem::permissions(written, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 failure);
    std::filesystem::rename(written, path, failure);
    if (failure)
        trace("The store \"" + name + "\" cannot be written in " + _folder.string());
}

}  // namespace drive

#include "drive/FolderStores.h"

#include "base/Error.h"
#include "base/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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

namespace {

/// Makes a file that only its owner can read, under a name of its own beside the path, so that nothing planted there
/// can redirect the secrets; then moves it over the path, which leaves the store whole or as it was.
bool replaceWhole(const std::filesystem::path& path, const std::string& contents)
{
    std::string temporary = path.string() + ".XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0)
        return false;

    bool written = ::fchmod(file, S_IRUSR | S_IWUSR) == 0;
    for (std::size_t done = 0; written && done < contents.size();) {
        const ssize_t count = ::write(file, contents.data() + done, contents.size() - done);
        written = count > 0;
        done += written ? static_cast<std::size_t>(count) : 0;
    }
    written = ::fsync(file) == 0 && written;
    written = ::close(file) == 0 && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace

void FolderStores::write(const std::string& name, Protection protection, const std::string& json)
{
    const auto path = fileOf(name, protection);
    std::error_code failure;
    if (json.empty()) {
        std::filesystem::remove(path, failure);
        return;
    }

    std::filesystem::create_directories(_folder, failure);
    if (!replaceWhole(path, json))
        trace("The store \"" + name + "\" cannot be written in " + _folder.string());
}

}  // namespace drive

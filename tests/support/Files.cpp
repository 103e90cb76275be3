/*
 * Finds files of the source and build trees, reads and writes whole files, and keeps one temporary
 * folder per process.
 */
#include "support/Files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace support {

namespace {

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "korbalt-test-XXXXXX";
        // Fills in the X's in place, so the pattern must be a modifiable string.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("No scratch folder can be made");
        path = pattern;
    }

    ~ScratchFolder()
    {
        // With an error code the removal cannot throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

ScratchFolder& scratch()
{
    // Made at the first use and removed at a normal exit.
    static ScratchFolder folder;
    return folder;
}

}  // namespace

std::filesystem::path sourceFile(std::string_view path)
{
    return std::filesystem::path(KORBALT_SOURCE_DIR) / path;
}

std::filesystem::path program(std::string_view name)
{
    return std::filesystem::path(KORBALT_PROGRAM_DIR) / name;
}

std::filesystem::path scratchFolder()
{
    return scratch().path;
}

void removeScratchFolder()
{
    std::error_code ignored;
    // The path is kept, so later callers still get it, though the folder is gone.
    std::filesystem::remove_all(scratch().path, ignored);
}

std::string readFile(const std::filesystem::path& path)
{
    // A missing or empty file gives "".
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void writeFile(const std::filesystem::path& path, std::string_view contents)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

}  // namespace support

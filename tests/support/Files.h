#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// A file of the checkout, by its path from the root.
std::filesystem::path sourceFile(std::string_view path);

/// A program of the build that the tests belong to.
std::filesystem::path program(std::string_view name);

/// A folder of this process's own, which is also its home, configuration and data folder; empty at the start.
std::filesystem::path scratchFolder();

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace support

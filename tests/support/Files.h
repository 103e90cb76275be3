#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// A file of the checkout, by its path from the root.
std::filesystem::path sourceFile(std::string_view path);

/// A program of the build that the tests belong to.
std::filesystem::path program(std::string_view name);

/// A folder of this process's own, which is also its home, configuration and data folder (and its runtime folder,
/// where the environment names none); empty at the start, and gone when the process ends.
std::filesystem::path scratchFolder();

/// Removes the scratch folder now, for a process that ends without running its destructors.
void removeScratchFolder();

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace support

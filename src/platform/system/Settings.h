#pragma once

#include "platform/Namespace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The settings of `korbalt/settings.ini` in the user's configuration folder. The environment variable `KORBALT_<KEY>`
/// overrides a key.
class Settings {
public:
    static constexpr std::string_view SERVICE_HOST = "SERVICE_HOST";
    static constexpr std::string_view DEVELOPER_HOST = "DEVELOPER_HOST";
    static constexpr std::string_view WEB_HOST = "WEB_HOST";
    /// The administrator's user name, under the shorter key.
    static constexpr std::string_view ADMIN_USERNAME = "ADMIN_USER";
    static constexpr std::string_view ADMIN_PASSWORD = "ADMIN_PASSWORD";
    static constexpr std::string_view TEST_USER = "TEST_USER";
    static constexpr std::string_view TEST_PASSWORD = "TEST_PASSWORD";
    static constexpr std::string_view CA_FILE = "CA_FILE";

    /// Bytes that the file of `CA_FILE` may hold: far more than any file of trusted roots, all of the system's among
    /// them. A larger one is refused unread.
    static constexpr std::uintmax_t CA_FILE_LIMIT = 1 << 20;

    /// "" when the key is not set.
    static std::string value(std::string_view key);

    /// One line that names what is wrong with the file or with a value; none when all is well.
    static std::optional<std::string> problem();
};

}  // namespace platform

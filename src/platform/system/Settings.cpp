/*
 * Looks up settings, first in the environment and then in the user's settings file, and finds the
 * first thing wrong with them. The file is read when SettingsFile is built, and reading stops at
 * the first faulty line. value gives back what it finds without a check, so problem must be asked
 * to learn of a bad line, host or certificate file. It reports a fault of the settings file first,
 * then hosts, then the certificate file.
 */
#include "platform/system/Settings.h"

#include "base/Text.h"
#include "platform/net/Url.h"

#include <QByteArray>
#include <QStandardPaths>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace platform {

namespace {

// A key in neither array is a fault in the settings file. Those in HOST_KEYS are also checked as
// hosts by problem.
constexpr std::array HOST_KEYS{Settings::SERVICE_HOST, Settings::DEVELOPER_HOST, Settings::WEB_HOST};
constexpr std::array OTHER_KEYS{Settings::ADMIN_USERNAME, Settings::ADMIN_PASSWORD, Settings::TEST_USER,
                                Settings::TEST_PASSWORD, Settings::CA_FILE};

bool isKey(std::string_view key)
{
    return std::ranges::count(HOST_KEYS, key) + std::ranges::count(OTHER_KEYS, key) > 0;
}

bool isReadableFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    // A directory can open as a stream on Linux, so the kind of file is tested too.
    return std::filesystem::is_regular_file(path, ignored) && std::ifstream(path).is_open();
}

/// Whether the file holds a PEM certificate whose body decodes to a DER sequence. What the TLS library makes of it is
/// its own affair; this catches a file that names the wrong thing, which would else be blamed on the service later.
bool holdsCertificate(const std::filesystem::path& path)
{
    constexpr std::string_view BEGIN = "-----BEGIN CERTIFICATE-----";
    constexpr std::string_view END = "-----END CERTIFICATE-----";
    constexpr char DER_SEQUENCE = 0x30;

    std::ifstream file(path, std::ios::binary);
    std::string text(Settings::CA_FILE_LIMIT, '\0');
    // A file shorter than the buffer ends the read early; gcount tells how many bytes came, 0 if
    // the file did not open.
    text.resize(static_cast<std::size_t>(file.read(text.data(), std::streamsize(text.size())).gcount()));
    for (std::size_t begin = text.find(BEGIN); begin != std::string::npos; begin = text.find(BEGIN, begin + 1)) {
        const std::size_t body = begin + BEGIN.size();
        const std::size_t end = text.find(END, body);
        // With no end mark after this begin mark, no later block can be complete either.
        if (end == std::string::npos)
            return false;
        QByteArray encoded = QByteArray::fromStdString(text.substr(body, end - body));
        // The strict decoding below would fail on line breaks and blanks.
        encoded.replace('\r', "").replace('\n', "").replace(' ', "").replace('\t', "");
        const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        // 0x30 is 00110000, whose first six bits are 12, so a fitting body starts with "M" in
        // base64.
        if (decoded && !decoded.decoded.isEmpty() && decoded.decoded.front() == DER_SEQUENCE)
            return true;
    }
    return false;
}

std::string_view unquoted(std::string_view value)
{
    // A lone quotation mark is both start and end, hence the length test.
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// `KEY=value` lines, comments and section headings. The problem never quotes a line, which may hold a password.
struct SettingsFile {
    SettingsFile()
    {
        const std::string path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
                                 "/korbalt/settings.ini";
        if (std::error_code ignored; std::filesystem::exists(path, ignored) && !isReadableFile(path))
            problem = path + " cannot be read";

        std::ifstream file(path);
        std::string line;
        for (int number = 1; !problem && std::getline(file, line); ++number) {
            // A byte order mark would else become part of the first key. The line number counts
            // blank lines and comments too.
            if (const auto fault = read(trimmed(replaceAll(line, "\xEF\xBB\xBF", ""))))
                problem = fmt::format("{}, line {}: {}", path, number, *fault);
        }
    }

    std::optional<std::string> read(std::string_view line)
    {
        if (line.empty() || line.starts_with('#') || line.starts_with(';') ||
            (line.starts_with('[') && line.ends_with(']')))
            return {};

        // Only the first "=" divides, so TEST_USER=a=b gives the value "a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return "expected KEY=value";
        const std::string key = toUpper(trimmed(line.substr(0, equals)));
        if (!isKey(key))
            return fmt::format("there is no setting \"{}\"", key);
        // Trimming comes before unquoting, so blanks inside the quotes are kept. A key that is set
        // twice keeps the later value.
        values[key] = unquoted(trimmed(line.substr(equals + 1)));
        return {};
    }

    std::map<std::string, std::string, std::less<>> values;
    std::optional<std::string> problem;
};

}  // namespace

std::string Settings::value(std::string_view key)
{
    // A variable that is set but empty still wins and hides the value in the file.
    if (const char* value = std::getenv(("KORBALT_" + std::string(key)).c_str()))
        return value;
    const auto& values = classWide<SettingsFile>().values;
    const auto found = values.find(key);
    return found != values.end() ? found->second : "";
}

std::optional<std::string> Settings::problem()
{
    if (const auto& problem = classWide<SettingsFile>().problem)
        return problem;
    for (const std::string_view key : HOST_KEYS) {
        if (const std::string host = value(key); !host.empty() && !isHost(host))
            return fmt::format("{} must be a host name with an optional port, not \"{}\"", key, host);
    }
    if (const std::string file = value(CA_FILE); !file.empty()) {
        if (!isReadableFile(file))
            return fmt::format("{} names \"{}\", which cannot be read", CA_FILE, file);
        // A failed size query gives the largest number and is refused too. This test must come
        // before holdsCertificate, which reads no more than the first 1048576 bytes.
        if (std::error_code ignored; std::filesystem::file_size(file, ignored) > CA_FILE_LIMIT)
            return fmt::format("{} names \"{}\", which is larger than 1 MiB", CA_FILE, file);
        if (!holdsCertificate(file))
            return fmt::format("{} names \"{}\", which holds no certificate", CA_FILE, file);
    }
    return {};
}

}  // namespace platform

#include "platform/system/Settings.h"
#include "standin/TlsServer.h"
#include "support/Files.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::HasSubstr;

/// The start refuses a root certificate file that cannot serve, and says which setting names it.
TEST(Settings, ACaFileThatHoldsNoCertificateStopsTheStart)
{
    const standin::TlsServer server([](const standin::HttpRequest&) { return standin::HttpResponse{}; });
    const std::string certificate = support::readFile(server.caFile());
    const std::string body = certificate.substr(certificate.find('\n') + 1);

    const struct {
        const char* name;
        std::string contents;
        const char* problem;
    } cases[] = {
        {"empty", "", "holds no certificate"},
        {"text", "localhost:8443\n", "holds no certificate"},
        {"key", "-----BEGIN PRIVATE KEY-----\n" + body, "holds no certificate"},
        {"garbled", "-----BEGIN CERTIFICATE-----\n%%%\n-----END CERTIFICATE-----\n", "holds no certificate"},
        {"cut", certificate.substr(0, certificate.size() / 2), "holds no certificate"},
        {"huge", certificate + std::string(Settings::CA_FILE_LIMIT, '\n'), "is larger than 1 MiB"},
        {"second", "-----BEGIN CERTIFICATE-----\n-----END CERTIFICATE-----\n" + certificate, nullptr},
        {"certificate", certificate, nullptr},
    };
    for (const auto& given : cases) {
        const auto file = support::scratchFolder() / given.name;
        support::writeFile(file, given.contents);
        setenv("KORBALT_CA_FILE", file.c_str(), 1);
        const auto problem = Settings::problem();
        if (!given.problem) {
            EXPECT_EQ(problem, std::nullopt) << given.name;
            continue;
        }
        ASSERT_TRUE(problem) << given.name;
        EXPECT_THAT(*problem, HasSubstr("CA_FILE names \"" + file.string() + "\"")) << given.name;
        EXPECT_THAT(*problem, HasSubstr(given.problem)) << given.name;
    }

    setenv("KORBALT_CA_FILE", (support::scratchFolder() / "missing").c_str(), 1);
    EXPECT_THAT(Settings::problem().value_or(""), HasSubstr("which cannot be read"));
}

}  // namespace
}  // namespace platform

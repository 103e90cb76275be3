#include "Journey.h"

#include <cstdlib>

namespace journeys {
namespace {

/// A stand-in on a port of its own choosing, which a client kept running reaches again after the stand-in restarts.
class ServiceRestart : public Journey {
protected:
    void SetUp() override
    {
        _port = [] {
            const standin::Service probe;  // Finds a port that is free.
            return std::stoi(probe.host().substr(probe.host().rfind(':') + 1));
        }();
        _fixed = std::make_unique<standin::Service>(_port);
        setenv("KORBALT_SERVICE_HOST", _fixed->host().c_str(), 1);
        setenv("KORBALT_CA_FILE", _fixed->caFile().c_str(), 1);
        start();
    }

    int _port = 0;
    std::unique_ptr<standin::Service> _fixed;
};

TEST_F(ServiceRestart, AClientKeptRunningReachesTheRestartedServiceOnItsPort)
{
    signIn(standin::account::DEMO);
    ASSERT_THAT(_fixed->messages("login"), SizeIs(1));
    const std::string caFile = _fixed->caFile();

    _fixed.reset();
    _fixed = std::make_unique<standin::Service>(_port);
    EXPECT_EQ(_fixed->host(), "localhost:" + std::to_string(_port));
    EXPECT_EQ(_fixed->caFile(), caFile);

    tapText("Harbour Lights League");
    EXPECT_FALSE(shows("Your device cannot connect to Korbalt.")) << screen();
    EXPECT_THAT(_fixed->messages("getLeagueHomeInfo"), SizeIs(1));
}

TEST_F(ServiceRestart, ATakenPortIsRefusedAndTheServerThereKeepsItsCertificate)
{
    EXPECT_THROW(standin::Service{_port}, std::runtime_error);
    signIn(standin::account::DEMO);
    EXPECT_THAT(_fixed->messages("login"), SizeIs(1));
}

}  // namespace
}  // namespace journeys

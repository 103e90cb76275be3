#include "platform/system/private/KeyRing.h"

#include "platform/hosts/private/EventLoop.h"

#include <qt6keychain/keychain.h>

#include <list>
#include <memory>

namespace platform {

namespace {

constexpr const char* SERVICE = "Korbalt";

/// Long enough for the member to unlock the key ring.
constexpr int READ_LIMIT = 120'000;
constexpr int WRITE_LIMIT = 3'000;

struct State {
    std::list<std::unique_ptr<QKeychain::Job>> jobs;
    int unfinished = 0;
};

/// The job stays with the class until all have finished.
template <class Job>
Job& prepare(const std::string& name)
{
    State& state = classWide<State>();
    if (state.unfinished++ == 0)
        state.jobs.clear();

    auto job = std::make_unique<Job>(SERVICE);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(name));
    QObject::connect(job.get(), &QKeychain::Job::finished, [&state] { --state.unfinished; });
    return static_cast<Job&>(*state.jobs.emplace_back(std::move(job)));
}

bool waitForJobs(int milliseconds)
{
    return runEventsUntil([] { return classWide<State>().unfinished == 0; }, milliseconds);
}

}  // namespace

std::string KeyRing::read(const std::string& name)
{
    auto& job = prepare<QKeychain::ReadPasswordJob>(name);
    job.start();
    return waitForJobs(READ_LIMIT) && job.error() == QKeychain::NoError ? job.textData().toStdString() : "";
}

void KeyRing::write(const std::string& name, const std::string& secret)
{
    if (secret.empty())
        return prepare<QKeychain::DeletePasswordJob>(name).start();

    auto& job = prepare<QKeychain::WritePasswordJob>(name);
    job.setTextData(QString::fromStdString(secret));
    job.start();
}

void KeyRing::finishWrites()
{
    waitForJobs(WRITE_LIMIT);
}

}  // namespace platform

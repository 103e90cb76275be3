#include "platform/system/private/KeyRing.h"

#include "platform/hosts/private/EventLoop.h"

#include <qt6keychain/keychain.h>

#include <list>
#include <map>
#include <memory>

namespace platform {

namespace {

constexpr const char* SERVICE = "Korbalt";

/// Long enough for the member to unlock the key ring.
constexpr int READ_LIMIT = 120'000;
constexpr int WRITE_LIMIT = 3'000;

/// What was last asked of the key ring under one name, until the key ring has it.
struct Wanted {
    std::string secret;  ///< "" to remove the entry.
    int asked = 0;       ///< Counts the asks, so that only the answer to the latest settles it.
    bool underWay = false;
};

struct State {
    std::list<std::unique_ptr<QKeychain::Job>> jobs;
    int unfinished = 0;
    std::map<std::string, Wanted> unsettled;
};

State& state()
{
    return classWide<State>();
}

/// The job stays with the class until all have finished.
template <class Job>
Job& prepare(const std::string& name)
{
    State& s = state();
    if (s.unfinished++ == 0)
        s.jobs.clear();

    auto job = std::make_unique<Job>(SERVICE);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(name));
    QObject::connect(job.get(), &QKeychain::Job::finished, [&s] { --s.unfinished; });
    return static_cast<Job&>(*s.jobs.emplace_back(std::move(job)));
}

bool waitForJobs(int milliseconds)
{
    return runEventsUntil([] { return state().unfinished == 0; }, milliseconds);
}

/// A removal of what is not there has what it asked for.
bool settles(const QKeychain::Job& job, bool removal)
{
    return job.error() == QKeychain::NoError || (removal && job.error() == QKeychain::EntryNotFound);
}

void ask(const std::string& name)
{
    Wanted& wanted = state().unsettled[name];
    wanted.underWay = true;
    const bool removal = wanted.secret.empty();
    QKeychain::Job* job = nullptr;
    if (removal) {
        job = &prepare<QKeychain::DeletePasswordJob>(name);
    } else {
        auto& write = prepare<QKeychain::WritePasswordJob>(name);
        write.setTextData(QString::fromStdString(wanted.secret));
        job = &write;
    }
    QObject::connect(job, &QKeychain::Job::finished, [name, asked = wanted.asked, removal](QKeychain::Job* done) {
        auto& unsettled = state().unsettled;
        const auto found = unsettled.find(name);
        if (found == unsettled.end() || found->second.asked != asked)
            return;
        found->second.underWay = false;
        if (settles(*done, removal))
            unsettled.erase(found);
    });
    job->start();
}

/// Asks again for what the key ring refused or could not be reached for.
void retryUnsettled()
{
    for (const auto& [name, wanted] : state().unsettled) {
        if (!wanted.underWay)
            ask(name);
    }
}

}  // namespace

std::string KeyRing::read(const std::string& name)
{
    retryUnsettled();
    if (const auto found = state().unsettled.find(name); found != state().unsettled.end())
        return found->second.secret;

    auto& job = prepare<QKeychain::ReadPasswordJob>(name);
    job.start();
    return waitForJobs(READ_LIMIT) && job.error() == QKeychain::NoError ? job.textData().toStdString() : "";
}

void KeyRing::write(const std::string& name, const std::string& secret)
{
    Wanted& wanted = state().unsettled[name];
    wanted.secret = secret;
    ++wanted.asked;
    ask(name);
    retryUnsettled();
}

void KeyRing::finishWrites()
{
    retryUnsettled();
    waitForJobs(WRITE_LIMIT);
}

}  // namespace platform

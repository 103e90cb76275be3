#include "platform/system/private/KeyRing.h"

#include "base/Error.h"
#include "platform/hosts/private/EventLoop.h"
#include "platform/system/private/Library.h"
#include "platform/system/private/keyring/KeyRingModule.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string_view>

namespace platform {

namespace {

constexpr const char* SERVICE = "Korbalt";

/// Long enough for the member to unlock the key ring.
constexpr int READ_LIMIT = 120'000;
constexpr int WRITE_LIMIT = 3'000;

/// The module beside the program that speaks to the key ring, loaded by the first job; without it, the key ring is out
/// of reach for the run.
struct Module {
    Module()
    {
        Library library("korbalt_keyring");
        complete = library.resolve(read, KEY_RING_READ) && library.resolve(write, KEY_RING_WRITE) &&
                   library.resolve(remove, KEY_RING_REMOVE) && library.resolve(close, KEY_RING_CLOSE);
        if (!complete)
            trace("The key ring's module cannot be loaded, so secrets are kept for this run only");
    }

    bool complete = false;
    KeyRingRead read = nullptr;
    KeyRingWrite write = nullptr;
    KeyRingRemove remove = nullptr;
    KeyRingClose close = nullptr;
};

/// Null when the module cannot be loaded.
const Module* module()
{
    static const Module loaded;
    return loaded.complete ? &loaded : nullptr;
}

using Ending = std::function<void(KeyRingOutcome outcome, std::string_view text)>;

/// A job that the module runs, and what its end does.
struct Job {
    explicit Job(Ending ending) : ending(std::move(ending)) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    ~Job()
    {
        if (handle)
            module()->close(handle);
    }

    Ending ending;
    void* handle = nullptr;
};

/// What was last asked of the key ring under one name, until the key ring has it.
struct Wanted {
    std::string secret;  ///< "" to remove the entry.
    int asked = 0;       ///< Counts the asks, so that only the answer to the latest settles it.
    bool underWay = false;
};

struct State {
    std::list<Job> jobs;
    int unfinished = 0;
    std::map<std::string, Wanted> unsettled;
};

State& state()
{
    return classWide<State>();
}

void ended(void* job, KeyRingOutcome outcome, const char* text, std::size_t size)
{
    --state().unfinished;
    static_cast<Job*>(job)->ending(outcome, std::string_view(text, size));
}

/// A job for the module to start, or null without the module. The job stays with the class until all have finished.
Job* prepare(Ending ending)
{
    if (!module())
        return nullptr;
    State& s = state();
    if (s.unfinished++ == 0)
        s.jobs.clear();
    return &s.jobs.emplace_back(std::move(ending));
}

bool waitForJobs(int milliseconds)
{
    return runEventsUntil([] { return state().unfinished == 0; }, milliseconds);
}

/// A removal of what is not there has what it asked for.
bool settles(KeyRingOutcome outcome, bool removal)
{
    return outcome == KEY_RING_DONE || (removal && outcome == KEY_RING_NO_ENTRY);
}

void ask(const std::string& name)
{
    Wanted& wanted = state().unsettled[name];
    const bool removal = wanted.secret.empty();
    Job* job = prepare([name, asked = wanted.asked, removal](KeyRingOutcome outcome, std::string_view) {
        auto& unsettled = state().unsettled;
        const auto found = unsettled.find(name);
        if (found == unsettled.end() || found->second.asked != asked)
            return;
        found->second.underWay = false;
        if (settles(outcome, removal))
            unsettled.erase(found);
    });
    if (!job)
        return;
    wanted.underWay = true;
    job->handle = removal
                      ? module()->remove(SERVICE, name.c_str(), ended, job)
                      : module()->write(SERVICE, name.c_str(), wanted.secret.data(), wanted.secret.size(), ended, job);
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

    const auto secret = std::make_shared<std::string>();
    Job* job = prepare([secret](KeyRingOutcome outcome, std::string_view text) {
        if (outcome == KEY_RING_DONE)
            secret->assign(text);
    });
    if (!job)
        return "";
    job->handle = module()->read(SERVICE, name.c_str(), ended, job);
    return waitForJobs(READ_LIMIT) ? *secret : "";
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

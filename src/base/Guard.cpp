#include "base/Guard.h"

#include "base/Error.h"

#include <vector>

namespace base {

namespace {

struct State {
    int depth = 0;
    bool reporting = false;
    std::vector<Ref<Object>> retained;
    std::vector<std::function<void(const std::string&)>> handlers;
};

void report(const std::string& text)
{
    State& state = classWide<State>();
    trace(text);
    if (state.reporting)
        return;

    state.reporting = true;
    for (const auto& handler : std::vector(state.handlers))
        guarded([&] { handler(text); });
    state.reporting = false;
}

bool callAndReport(const std::function<void()>& callback)
{
    try {
        callback();
        return true;
    } catch (const Error& error) {
        report(error.report());
    } catch (const std::exception& error) {
        report(std::string("Error: ") + error.what());
    }
    return false;
}

}  // namespace

bool guarded(const std::function<void()>& callback)
{
    State& state = classWide<State>();
    ++state.depth;
    const bool succeeded = callAndReport(callback);

    // Freeing an object may run guarded calls of its own, so the list is taken out first.
    if (--state.depth == 0 && !state.retained.empty())
        std::exchange(state.retained, {}).clear();
    return succeeded;
}

void retainWhileGuarded(Object* object)
{
    State& state = classWide<State>();
    if (state.depth > 0 && object && (state.retained.empty() || state.retained.back() != object))
        state.retained.emplace_back(object);
}

void onUncaughtError(std::function<void(const std::string&)> handler)
{
    classWide<State>().handlers.push_back(std::move(handler));
}

}  // namespace base

/*
 * Keeps each named store as one record in memory and writes it whole through the host's keeper
 * when a key changes. Every access goes through valuesOf, which first lets state drop the records
 * of an earlier keeper and then reads the store if that has not been done. Without a keeper the
 * records live in memory only.
 */
#include "platform/system/LocalStore.h"

#include "base/ClassWide.h"
#include "base/Json.h"
#include "platform/hosts/Host.h"
#include "platform/system/StoreKeeper.h"

#include <map>

namespace platform {

namespace {

using Protection = LocalStore::Protection;

struct State {
    /// Each store is one record, kept as JSON by the host's keeper.
    std::map<std::pair<std::string, Protection>, Value> stores;

    /// The keeper that the records were read from. Another one, of a new host, starts afresh.
    Weak<StoreKeeper> keeper;
    bool kept = false;
};

Ref<StoreKeeper> keeper()
{
    return Host::exists() ? Host::current().storeKeeper() : nullptr;
}

State& state()
{
    State& state = resettable<State>();
    const auto current = keeper();
    // Two absent keepers compare equal, so kept is what shows that a real one has gone. Records
    // made before there was a keeper stay until one appears, and are then dropped.
    if (state.keeper.get() != current.get() || (state.kept && !current)) {
        state.stores.clear();
        state.keeper = current;
        state.kept = current != nullptr;
    }
    return state;
}

Value valuesOf(const std::string& name, Protection protection)
{
    Value& values = state().stores[{name, protection}];
    if (values.isNone()) {
        if (const auto kept = keeper())
            values = parseJson(kept->read(name, protection)).value_or(Value());
    }
    // From here on the value is a record, not none, so the keeper is not asked again. Text that
    // cannot be parsed ends as an empty store.
    if (!values.isRecord())
        values = Value::record();
    return values;
}

void save(const std::string& name, Protection protection, const Value& values)
{
    if (const auto kept = keeper())
        kept->write(name, protection, values.empty() && protection == Protection::PROTECTED ? "" : toJson(values));
}

}  // namespace

std::optional<std::string> LocalStore::read(std::string_view key) const
{
    const Value value = valuesOf(_name, _protection)[key];
    if (!value.isText())
        return {};
    return value.text();
}

void LocalStore::write(std::string_view key, std::string_view value) const
{
    // A missing key differs from "" too, so writing "" creates it. An equal value costs no write.
    if (read(key) != value)
        save(_name, _protection, valuesOf(_name, _protection).set(key, value));
}

void LocalStore::remove(std::string_view key) const
{
    if (read(key))
        save(_name, _protection, valuesOf(_name, _protection).remove(key));
}

}  // namespace platform

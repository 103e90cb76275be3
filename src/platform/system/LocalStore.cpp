#include "platform/system/LocalStore.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Text.h"
#include "platform/hosts/Host.h"
#include "platform/system/private/KeyRing.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <map>

namespace platform {

namespace {

using Protection = LocalStore::Protection;

struct State {
    /// Each store is one record, kept as JSON in one file or one entry of the key ring.
    std::map<std::pair<std::string, Protection>, Value> stores;
};

bool persists()
{
    return Host::exists() && Host::current().persistsStores();
}

QString pathOf(const std::string& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QString::fromStdString("/korbalt/" + percentEncode(name) + ".json");
}

std::string readFile(const std::string& name)
{
    QFile file(pathOf(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
}

bool writeFile(const std::string& name, const std::string& json)
{
    QSaveFile file(pathOf(name));
    return QFileInfo(file.fileName()).dir().mkpath(".") && file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(json.c_str()) >= 0 && file.commit();
}

Value valuesOf(const std::string& name, Protection protection)
{
    Value& values = classWide<State>().stores[{name, protection}];
    if (values.isNone() && persists())
        values = parseJson(protection == Protection::PLAIN ? readFile(name) : KeyRing::read(name)).value_or(Value());
    if (!values.isRecord())
        values = Value::record();
    return values;
}

void save(const std::string& name, Protection protection, const Value& values)
{
    if (!persists())
        return;
    if (protection == Protection::PROTECTED)
        KeyRing::write(name, values.empty() ? "" : toJson(values));
    else if (!writeFile(name, toJson(values)))
        trace("The store \"" + name + "\" cannot be written");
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
    if (read(key) != value)
        save(_name, _protection, valuesOf(_name, _protection).set(key, value));
}

void LocalStore::remove(std::string_view key) const
{
    if (read(key))
        save(_name, _protection, valuesOf(_name, _protection).remove(key));
}

}  // namespace platform

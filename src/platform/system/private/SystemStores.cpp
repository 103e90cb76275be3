/*
 * Sends each store either to a JSON file in the user's data folder or to the key ring, as its
 * protection says. A file that cannot be opened reads as "", and a failed file write is only
 * traced.
 */
#include "platform/system/private/SystemStores.h"

#include "base/Error.h"
#include "base/Text.h"
#include "platform/system/private/KeyRing.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {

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
    // The folder must exist before the file opens, and access narrows to the owner before any
    // content goes in. Only commit() replaces the old file, so an earlier failure leaves that one
    // whole.
    return QFileInfo(file.fileName()).dir().mkpath(".") && file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(json.c_str()) >= 0 && file.commit();
}

}  // namespace

std::string SystemStores::read(const std::string& name, Protection protection)
{
    return protection == Protection::PLAIN ? readFile(name) : KeyRing::read(name);
}

void SystemStores::write(const std::string& name, Protection protection, const std::string& json)
{
    if (protection == Protection::PROTECTED)
        KeyRing::write(name, json);
    else if (!writeFile(name, json))
        trace("The store \"" + name + "\" cannot be written");
}

}  // namespace platform

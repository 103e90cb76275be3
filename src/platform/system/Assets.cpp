/*
 * Reads from the Qt resources built into the program; an empty asset and a missing one both give
 * "".
 */
#include "platform/system/Assets.h"

#include <QFile>

namespace platform {

std::string readAsset(std::string_view path)
{
    QFile file(QString::fromStdString(":/assets/" + std::string(path)));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
}

}  // namespace platform

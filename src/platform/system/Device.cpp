/*
 * Asks the host about the screen and Qt about the system.
 */
#include "platform/system/Device.h"

#include "platform/hosts/Host.h"

#include <QString>
#include <QSysInfo>

namespace platform {

Device Device::current()
{
    // Without a host the defaults stand: 360 by 640 pixels at 160 dpi, no desktop.
    return Host::exists() ? Host::current().device() : Device();
}

std::string Device::operatingSystem()
{
    QString name = QSysInfo::kernelType();
    // "linux" becomes "Linux".
    return name.replace(0, 1, name.left(1).toUpper()).toStdString();
}

std::string Device::runtimeVersion()
{
    return qVersion();
}

}  // namespace platform

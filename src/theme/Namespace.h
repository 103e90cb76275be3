#pragma once

#include "platform/Namespace.h"

namespace theme {

using namespace platform;

}  // namespace theme

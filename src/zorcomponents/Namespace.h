#pragma once

#include "platform/Namespace.h"

namespace zorcomponents {

using namespace platform;

}  // namespace zorcomponents

#pragma once

#include "extendedZorness/Namespace.h"
#include "theme/Namespace.h"

namespace korbalt {

using namespace extendedZorness;
using namespace theme;

}  // namespace korbalt

#pragma once

#include "theme/Namespace.h"

namespace model {

using namespace theme;

}  // namespace model

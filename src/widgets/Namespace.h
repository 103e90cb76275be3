#pragma once

#include "zorcomponents/Namespace.h"

namespace widgets {

using namespace zorcomponents;

}  // namespace widgets

#pragma once

#include "widgets/Namespace.h"

namespace extendedZorness {

using namespace widgets;

}  // namespace extendedZorness

#pragma once

#include "korbalt/Namespace.h"
#include "model/Namespace.h"

namespace views {

using namespace korbalt;
using namespace model;

}  // namespace views

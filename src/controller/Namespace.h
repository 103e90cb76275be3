#pragma once

#include "views/Namespace.h"

namespace controller {

using namespace views;

}  // namespace controller

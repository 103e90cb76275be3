#pragma once

#include "base/Xml.h"
#include "views/Namespace.h"

namespace views {

/// The whole interface as one layout, with its pages in the order of `Pages::Page` and `Pages::TabPage`.
/// The client's tags and pictures must be registered before it is built.
Xml PAGES();

}  // namespace views

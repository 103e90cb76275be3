#pragma once

#include "model/Namespace.h"

#include <string>
#include <string_view>

namespace model {

/// A short progress mark that long reply adapters leave, so that an error report shows how far they got.
class Breadcrumb {
public:
    Breadcrumb() = delete;

    static std::string text();
    static void text(std::string_view mark);
};

}  // namespace model

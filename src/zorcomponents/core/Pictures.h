#pragma once

#include "platform/display/Picture.h"
#include "zorcomponents/Namespace.h"

#include <string_view>

namespace zorcomponents {

/// The carried picture of that name; an `Error` when there is none.
Ref<PictureClass> pictureNamed(std::string_view name);

}  // namespace zorcomponents

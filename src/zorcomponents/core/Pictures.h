#pragma once

#include "platform/display/Picture.h"
#include "zorcomponents/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorcomponents {

/// The carried picture of that name; an `Error` when there is none.
Ref<PictureClass> pictureNamed(std::string_view name);

/// The sizes and names that a picture's element lists: its text without any white space, split at the commas.
std::vector<std::string> pictureEntries(std::string_view text);

}  // namespace zorcomponents

#pragma once

#include "platform/text/private/ShapedText.h"

namespace platform {

/// Appends one paragraph as the shaping engine sets it: joined, in both directions and with fallback fonts. Results
/// are shared through a bounded cache.
void appendAnyScript(ShapedText& shaped, const RichText& text, int begin, int end, TextDirection direction);

}  // namespace platform

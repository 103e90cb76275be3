#pragma once

#include "korbalt/Namespace.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/core/Attributes.h"

// What the components that wrap a label have in common.

namespace korbalt {

/// Shows markup as rich text, an empty text as a blank and any other as it is. True when it was markup.
bool showText(UILabel& label, std::string_view text);

/// Applies the element's `height` and `autosize`.
void applyHeight(UILabel& label, const Xml& xml);

/// Fixes the width where the cell or the element asks for that. The alignment then governs later texts.
void applyWidth(UILabel& label, const Xml& xml, const Attributes& attributes);

}  // namespace korbalt

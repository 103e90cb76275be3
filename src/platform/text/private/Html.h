#pragma once

#include "platform/text/private/RichText.h"

namespace platform {

/// Reads the HTML subset over a complete format. Any input gives a text: unknown tags and stray end tags are skipped,
/// and a "<" that opens no tag is a character.
RichText readHtml(std::string_view html, const TextFormat& format);

/// Markup that reads back as the same text in the same formats.
std::string writeHtml(const RichText& text);

}  // namespace platform

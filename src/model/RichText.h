#pragma once

#include "base/Markup.h"
#include "model/Namespace.h"

#include <string>
#include <string_view>

namespace model {

// A label or a cell shows its text as markup only when the whole of it is well-formed. These make any text of a reply
// fit to be part of one.

inline constexpr std::string_view CONDENSED = "RobotoCondensedRegular";

/// A builder that starts inside a `font` element of that face, colour and size.
Markup inFont(std::string_view face, Rgb colour, int size);

/// A forum post or a chat line. It shows as it was typed, except that "<br/>" and well-formed entities work.
std::string messageMarkup(std::string_view text);

/// One of the service's own rich texts, with stray ampersands and open line breaks mended. What is still ill-formed
/// then is taken as a message.
std::string serviceMarkup(std::string_view text);

/// The same as a whole label or cell: a text without tags stays as it is.
std::string serviceLabel(std::string_view text);

/// A whole label or cell that shows the text exactly as it is: the text itself, unless that would count as markup.
/// Join it to other markup with `Markup::markupOrText`.
std::string literalLabel(std::string_view text);

}  // namespace model

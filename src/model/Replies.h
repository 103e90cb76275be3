#pragma once

#include "base/Value.h"
#include "model/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

namespace model {

// Readers for the shapes that recur in replies. The lists that they make share nothing with the reply, as grids consume
// what they are given.

/// The items of a list as texts.
std::vector<std::string> textsOf(const Value& list);

/// A grid row of a list's items as texts.
Value textRow(const Value& cells);

/// Grid data: the header row, then the rows.
Value textGrid(const Value& header, const Value& rows);

/// A copy of a list; an empty list for anything else.
Value listCopy(const Value& list);

/// Whether a list names the id, as a text or as a number. No list names "".
bool listsId(const Value& list, std::string_view id);

/// The first record of a list whose member reads as that text, or none.
Value findBy(const Value& list, std::string_view member, std::string_view text);

/// The whole number with which a value's text starts, or 0.
int wholeNumber(const Value& value);

/// The place, from 0, of what the service numbers from 1; -1 when there is no such number.
int placeOf(const Value& number);

/// Replaces what is kept from earlier replies, unless this reply leaves it out.
void refresh(Value& kept, const Value& sent);

/// A choice of a filter page.
Value option(std::string_view label, std::string_view key);

}  // namespace model

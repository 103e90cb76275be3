/*
 * Merges and intersects partial formats member by member, through one list of member pairs that
 * both operations share. A member left out of that list would be neither applied nor reset.
 */
#include "platform/text/TextFormat.h"

namespace platform {

namespace {

/// Calls the function with each member of one format and the same member of another.
template <class Function>
void pairMembers(TextFormat& one, const TextFormat& other, Function function)
{
    function(one.face, other.face);
    function(one.size, other.size);
    function(one.colour, other.colour);
    function(one.bold, other.bold);
    function(one.italic, other.italic);
    function(one.align, other.align);
    function(one.leftMargin, other.leftMargin);
    function(one.rightMargin, other.rightMargin);
    function(one.leading, other.leading);
    function(one.tabStops, other.tabStops);
}

}  // namespace

TextFormat TextFormat::with(const TextFormat& other) const
{
    TextFormat result = *this;
    result.apply(other);
    return result;
}

void TextFormat::apply(const TextFormat& other)
{
    pairMembers(*this, other, [](auto& mine, const auto& theirs) {
        if (theirs)
            mine = theirs;
    });
}

void TextFormat::keepCommon(const TextFormat& other)
{
    // Two unset members are equal and stay unset, while a set one differs from an unset one, so a
    // size of 12 against none becomes none.
    pairMembers(*this, other, [](auto& mine, const auto& theirs) {
        if (mine != theirs)
            mine.reset();
    });
}

}  // namespace platform

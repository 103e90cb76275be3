/*
 * Divides the area of a form among its children in a single pass. The mode picks one of five
 * kinds; columns and rows get their sizes up front, while the horizontal and vertical kinds use
 * the measured size of each child to place the next. For each child the caller takes its cell,
 * places the child, calls `advance` and only then `next`, because the listed sizes are looked up
 * by the current index.
 */
#include "zorcomponents/forms/Arrangement.h"

#include "base/Number.h"
#include "base/Text.h"
#include "zorcomponents/core/ZorSprite.h"

#include <algorithm>
#include <cmath>

namespace zorcomponents {

namespace {

// An entry without a leading number counts as 0.
double sizeOf(std::string_view entry)
{
    const double size = leadingNumber(trimmed(entry));
    return std::isnan(size) ? 0 : size;
}

// The sign must follow at least one character, so a lone "%" is a fixed size of 0.
bool isPercentage(std::string_view entry)
{
    return indexOf(entry, "%") > 0;
}

/// The sizes of a list such as "40,100%". Percentages are of the room that the fixed sizes leave.
std::vector<double> resolveSizes(std::string_view list, double room)
{
    // Two passes are needed, since a percentage may stand before a fixed size. With a room of 240,
    // "50%,40,50%" leaves 200 to share and gives 100, 40 and 100.
    const auto entries = split(list, ",");
    for (const auto& entry : entries) {
        if (!isPercentage(entry))
            room -= sizeOf(entry);
    }
    // Fixed sizes that take more than there is leave nothing to share, never less.
    room = std::max(0.0, room);
    std::vector<double> sizes;
    sizes.reserve(entries.size());
    for (const auto& entry : entries)
        sizes.push_back(isPercentage(entry) ? sizeOf(entry) / 100 * room : sizeOf(entry));
    return sizes;
}

bool startsAtTop(std::string_view mode)
{
    return mode == Arrangement::VERTICAL || mode == Arrangement::ROWS || contains(mode, "Panel") ||
           contains(mode, "scroll");
}

}  // namespace

// `widths` wins when a form has both attributes, and a "table" is arranged as rows even without
// `heights`.
std::string Arrangement::modeOf(const Xml& form, std::string_view name)
{
    if (form.has("widths"))
        return std::string(COLUMNS);
    return std::string(form.has("heights") || name == "table" ? ROWS : name);
}

// Data and model elements describe content and take no room, so they must not count towards the
// shares either.
bool Arrangement::isLaidOut(const Xml& node)
{
    return node.isElement() && node.name() != "data" && node.name() != "model" && node.name() != "sendModel";
}

int Arrangement::numberOfColumns(const Xml& form)
{
    return static_cast<int>(std::ranges::count_if(form.children(), isLaidOut));
}

Arrangement::Kind Arrangement::kindOf(std::string_view mode)
{
    if (mode == HORIZONTAL)
        return Kind::HORIZONTAL;
    if (mode == COLUMNS)
        return Kind::COLUMNS;
    if (mode == ROWS)
        return Kind::ROWS;
    return mode == FRAME ? Kind::FRAME : Kind::VERTICAL;
}

// `_count` has to be set before the body runs, as the equal shares are derived from it.
Arrangement::Arrangement(const Xml& form, const Attributes& area, std::string_view mode)
    : _area(area)
    , _kind(kindOf(mode))
    , _count(numberOfColumns(form))
    , _position(startsAtTop(mode) ? area.y : area.x)
{
    if (_kind == Kind::COLUMNS)
        customWidths(form);
    else if (_kind == Kind::ROWS)
        customHeights(form);
}

void Arrangement::customWidths(const Xml& form)
{
    divide(form, "widths", _area.width, _area.paddingH());
}

void Arrangement::customHeights(const Xml& form)
{
    divide(form, "heights", _area.height, _area.paddingV());
}

void Arrangement::divide(const Xml& form, std::string_view attribute, double length, double gap)
{
    // Three columns in a length of 320 with gaps of 10 get (320 - 20) / 3 = 100 each. The check
    // avoids dividing by zero in an empty form.
    if (_count > 0)
        _equalShare = (length - (_count - 1) * gap) / _count;
    if (form.has(attribute))
        _shares = resolveSizes(form.attribute(attribute), length - (countOf(form.children()) - 1) * gap);
}

double Arrangement::share() const
{
    // An index past the end of the list falls back on the equal share, which also serves when the
    // attribute is missing.
    return elementOr(_shares, _index, _equalShare);
}

Attributes Arrangement::cell(const Xml& element) const
{
    Attributes cell = _area.copy(element, true);
    // Rows and the vertical kind set their own `y` below; for the others it stays 0.
    cell.y = 0;
    switch (_kind) {
    case Kind::COLUMNS:
        cell.x = _position;
        cell.width = share();
        break;
    case Kind::ROWS:
        cell.y = _position;
        cell.height = share();
        break;
    case Kind::HORIZONTAL:
        // With a right edge of 320, a position of 110 and a reserve of 60, the child gets 150. A
        // row that is already full gives 0, never a negative width.
        cell.width = std::max(0.0, cell.right() - _position - _reserve);
        cell.x = _position;
        break;
    case Kind::VERTICAL:
        cell.height = std::max(0.0, cell.height - _position - _reserve);
        cell.y = _position;
        break;
    case Kind::FRAME:
        break;
    }
    return cell;
}

// Columns and rows move on by the share, whatever the size of the child, while the flowing kinds
// measure it. The child must therefore have its final size and place before this call.
void Arrangement::advance(DisplayObject& child, const Xml& element)
{
    switch (_kind) {
    case Kind::COLUMNS:
        _position += share() + _area.paddingH();
        break;
    case Kind::ROWS:
        _position += share() + _area.paddingV();
        break;
    case Kind::HORIZONTAL:
        flow(element.attribute("alignH") == Attributes::RIGHT, child.x(), layoutWidth(&child), _area.paddingH());
        break;
    case Kind::VERTICAL:
        flow(element.attribute("alignV") == Attributes::BOTTOM, child.y(), layoutHeight(&child), _area.paddingV());
        break;
    case Kind::FRAME:
        child.moveTo(element.number("x"), element.number("y"));
        break;
    }
}

// A child aligned to the far end leaves the position alone and shrinks the cells that follow: with
// a size of 50 and a gap of 10 it reserves 60. Any other child moves the position just past
// itself, so one at 20 with that size and gap puts the next at 80.
void Arrangement::flow(bool fromEnd, double start, double size, double gap)
{
    if (fromEnd)
        _reserve += size + gap;
    else
        _position = start + size + gap;
}

// For rows this reads the current share, so it has to be called before `next`.
double Arrangement::heightOf(const DisplayObject& child) const
{
    return _kind == Kind::ROWS ? share() : layoutHeight(&child);
}

}  // namespace zorcomponents

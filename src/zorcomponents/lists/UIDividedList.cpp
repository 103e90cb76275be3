/*
 * Draws the groups as full-width rows with a band above each group. In a redraw `headingChrome`
 * paints the band and its lines first, then `drawCell` draws the rows as a plain list does. Both
 * paint on the slider's graphics and go by `_cellTop`, the height reached so far.
 */
#include "zorcomponents/lists/UIDividedList.h"

#include "base/Number.h"

namespace zorcomponents {

namespace {

constexpr int SPACING = 10;
constexpr int BAND_LIGHTENING = 64;
constexpr int EDGE_DARKENING = -32;

/// A band no higher than this has its line at the bottom.
constexpr double THIN_BAND = 2;

}  // namespace

void UIDividedList::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // A later `headingColour` call changes the visible groups' colour alone; the off colour keeps
    // this value.
    _headingOffColour = _headingColour = colourAttribute(xml, "headingColour", attributes.colour());
    UIGroupedList::construct(screen, xml, attributes);
}

int UIDividedList::defaultGroupSpacing() const
{
    return SPACING;
}

void UIDividedList::drawComponent()
{
    // Passes over the grouped list's background for that of the plain list.
    UIList::drawComponent();
}

void UIDividedList::drawCell(double position, int count, const Value& record)
{
    UIList::drawCell(position, count, record);
    _cellTop = toInt32(position);
}

void UIDividedList::headingChrome()
{
    // This is the state that `clear` leaves: one empty group without a heading, which gets no
    // band.
    const bool cleared = _groupPositions.size() == 1 && _length == 0 && !named("heading_0");
    if (cleared)
        return;
    const Rgb colour = currentGroup()->visible ? _headingColour : _headingOffColour;
    const Rect band = headingBand();
    fillBand(band, colour);

    Graphics& shape = _slider->graphics();
    const bool lineOnTop = _group == 0 || band.height > THIN_BAND;
    // For a band from 100 to 130 the line is at 129 with own row heights, and otherwise at 100.
    const double line = _autoLayoutGroup ? band.bottom() - 1 : lineOnTop ? band.y : band.bottom();
    shape.fillRect(_colour, {0, line, _width, 1});

    if (_attributes.style7())
        shape.fillRect(colour, {0, _cellTop - 1.0, _width, 2});
    else
        shape.fillRect(Colour::darken(_colour, EDGE_DARKENING), {0, _cellTop - 1.0, _width, 1});
}

/// From the last row of the group above to the first of this one.
Rect UIDividedList::headingBand() const
{
    // With own row heights `bottom` includes the spacing: rows ending at 190 with a spacing of 10
    // give a bottom of 200, so the band starts at 190.
    const double top = _group == 0 ? 0 : _groupPositions[_group - 1].bottom - (_autoLayoutGroup ? _groupSpacing : 0);
    return {0, top, _width, currentGroup()->top - top};
}

void UIDividedList::fillBand(const Rect& band, Rgb colour)
{
    Graphics& shape = _slider->graphics();
    const Rgb light = Colour::lighten(colour, BAND_LIGHTENING);
    if (_attributes.style7())
        shape.beginFill(colour);
    else if (_autoLayoutGroup)
        shape.beginGradientFill(Gradient::vertical(light, colour, band.height, band.y));
    else
        shape.beginGradientFill(Gradient::vertical(colour, light, band.height, band.y));
    shape.drawRect(band.x, band.y, band.width, band.height);
    shape.endFill();
}

void UIDividedList::drawHighlight()
{
    const auto band = highlightBand();
    if (!band)
        return;
    _highlightIsOn = true;
    _highlight->graphics().clear();
    _highlight->graphics().fillRect(_highlightColour, {0, band->y + 1, band->width, band->height - 1});
}

}  // namespace zorcomponents

/*
 * Draws the search bar in two layers around the text field: this component's own graphics lie
 * beneath it, and the `_over` shape lies above it with a hole where the field shows. Both are
 * redrawn by `drawOutline` from the width in `_attributes` and the stored colours, so a new width
 * has to be stored there before drawing. The optional clear button is a separate child that keeps
 * its own drawing and only moves when the width changes.
 */
#include "zorcomponents/controls/UISearch.h"

#include "base/Number.h"
#include "platform/display/Shape.h"

#include <algorithm>

namespace zorcomponents {

namespace {

enum ColourEntry { BAR, WINDOW, ICONS };

constexpr int SHADE = 64;
constexpr Point FIELD_CORNER{35, 8.5};
constexpr double COMPACT_NARROWING = 10;

/// How far the centres of the magnifier and of the clear button lie from the ends of the bar.
constexpr double ICON_INSET = 22.5;
constexpr double MAGNIFIER_Y = 19;

/// Turning the whole button instead would widen its bounds, and a list would leave that much more room for the bar.
void drawDiagonally(Graphics& shape, const Rect& bar)
{
    // An eighth of a turn makes a diagonal cross out of upright and level bars.
    const Matrix turn = Matrix().rotate(PI / 4);
    const Point start = turn.map(bar.topLeft());
    shape.moveTo(start.x, start.y);
    for (const Point corner : {Point{bar.right(), bar.y}, bar.bottomRight(), Point{bar.x, bar.bottom()}})
        shape.lineTo(turn.map(corner).x, turn.map(corner).y);
}

}  // namespace

void UISearch::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _attributes = attributes;
    // `drawOutline` needs this shape and the attributes, so both are set before the base class is
    // constructed.
    _over = addNew<Shape>();
    _iconColour = elementOr(attributes.backgroundColours(), ICONS, ICON_COLOUR);
    UIInput::construct(screen, attributes.x, attributes.y, xml.content(), attributes.backgroundColours(),
                       xml.isTrue("alt"));
    // The shape was added before the base class was constructed, so the field has to go to the
    // bottom to lie under it.
    setChildIndex(_label, 0);
    if (xml.isTrue("clearButton"))
        makeClearButton();
}

void UISearch::fixwidth(double value)
{
    _attributes.width = value;
    if (_clear)
        _clear->x(value - ICON_INSET);
    drawOutline();
}

void UISearch::layout(const Attributes& attributes)
{
    UIInput::layout(attributes);
    fixwidth(attributes.width);
}

Rect UISearch::window() const
{
    // A bar 300 wide gives a window at (10, 7.5) of 280 by 25.
    return {GAP, (HEIGHT - WINDOW_HEIGHT) / 2, _attributes.width - 2 * GAP, WINDOW_HEIGHT};
}

double UISearch::windowCorner() const
{
    // Outside style7 the corner is as large as the window is high, which rounds its ends
    // completely.
    return _attributes.style7() ? CURVE7 : WINDOW_HEIGHT;
}

void UISearch::drawOutline(bool)
{
    const Rgb barColour = elementOr(_colours, BAR, _attributes.colour());
    const Rgb windowColour = elementOr(_colours, WINDOW, Colour::WHITE);
    _over->graphics().clear();
    if (!_alt)
        drawBar(barColour);
    drawMagnifier({ICON_INSET, MAGNIFIER_Y});

    graphics().clear();
    // The window is filled one unit right of and below the hole, so a dark edge of this backing
    // shows inside the hole at the top and left. In style7 the backing has the window's colour and
    // no edge shows.
    graphics().fillRect(_attributes.style7() ? windowColour : Colour::darken(barColour, -SHADE),
                        {0, 0, _attributes.width, HEIGHT});
    graphics().fillRoundRect(windowColour, window().translated(1, 1), windowCorner());

    _label->moveTo(FIELD_CORNER.x, FIELD_CORNER.y);
    // A width of 300 leaves the field 255, or 245 when compact; a very narrow bar gives 0 and not
    // a negative width.
    _label->fixwidth(std::max(0.0, _attributes.width - RIGHT_GAP - (_alt ? COMPACT_NARROWING : 0)));
}

void UISearch::drawBar(Rgb colour)
{
    const Rgb light = Colour::lighten(colour, SHADE);
    const Rgb dark = Colour::darken(colour, -SHADE);
    Graphics& over = _over->graphics();
    if (_attributes.style7())
        over.beginFill(colour);
    else
        over.beginGradientFill(Gradient::vertical(light, dark, HEIGHT));

    // Two figures in one fill: the window is a hole in the bar.
    const Rect hole = window();
    over.drawRect(0, 0, _attributes.width, HEIGHT);
    over.drawRoundRect(hole.x, hole.y, hole.width, hole.height, windowCorner());
    over.endFill();
    if (_attributes.style7())
        return;
    over.fillRect(light, {0, 0, _attributes.width, 1});
    // This line starts at `HEIGHT`, below the bar, so the drawing reaches down to 42.
    over.fillRect(dark, {0, HEIGHT, _attributes.width, 2});
}

void UISearch::drawMagnifier(Point lens)
{
    Graphics& over = _over->graphics();
    over.lineStyle(2, _iconColour);
    over.drawCircle(lens.x, lens.y, LINE);
    // The handle starts where the outer edge of the ring crosses the diagonal: radius 6 plus half
    // the line is 7, about 5 along each axis.
    over.moveTo(lens.x + LINE - 1, lens.y + LINE - 1);
    over.lineTo(lens.x + LINE + 2, lens.y + LINE + 2);
    over.noLine();
}

void UISearch::makeClearButton()
{
    _clear = addNew<Sprite>();
    _clear->moveTo(_attributes.width - ICON_INSET, HEIGHT / 2);
    _clear->addEventListener(PointerEvent::UP, this, &UISearch::clearText);

    Graphics& button = _clear->graphics();
    // An invisible disc of twice the radius enlarges the area that takes a touch.
    button.beginFill(Colour::BLACK, 0);
    button.drawCircle(0, 0, 2 * RADIUS);
    button.beginFill(_iconColour);
    button.drawCircle(0, 0, RADIUS);
    button.beginFill(elementOr(_colours, WINDOW, _attributes.colour()));
    // The upright stroke comes in two halves that meet the level one without overlapping, since
    // overlapping figures in one fill can cut holes.
    for (const Rect& bar : {Rect{-1, -LINE, 2, LINE - 1}, Rect{-1, 1, 2, LINE - 1}, Rect{-LINE, -1, 2 * LINE, 2}})
        drawDiagonally(button, bar);
    button.endFill();
}

void UISearch::clearText()
{
    _label->text("");
    _label->focus();
}

void UISearch::destructor()
{
    UIInput::destructor();
    if (_clear)
        _clear->removeEventListeners(this);
}

}  // namespace zorcomponents

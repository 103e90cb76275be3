/*
 * Records drawing calls as a flat list of figures and replays that list for painting, hit tests
 * and the shapes that masks need. Lines and curves grow up to two open figures at once, one filled
 * and one stroked, which end when the pen is moved. Figures refer to their fill and line style by
 * index, and those of one fill lie next to each other in the list. The queries first ask a box
 * index, brought up to date on demand, for the figures nearby, then sort them into runs of one
 * fill. Overlapping figures of one fill cut holes in each other by the even-odd rule.
 */
#include "platform/display/private/Drawing.h"

#include "base/Number.h"
#include "platform/display/private/Canvas.h"
#include "platform/display/private/Frames.h"

#include <QPainterPathStroker>

#include <cmath>

namespace platform {

namespace {

/// How far a mitre may reach from its joint, in thicknesses.
constexpr double MITRE_LIMIT = 2;

/// Up to this many device pixels, a stroke's round ends and joints cannot be told from square ones.
constexpr double THICKEST_SQUARED_STROKE = 3.5;

constexpr double ROUNDING_ERROR = 1e-6;

QPointF toQt(Point point)
{
    return {point.x, point.y};
}

QPainterPath stroked(const QPainterPath& path, double thickness, Graphics::Joints joints)
{
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(joints == Graphics::Joints::MITRE ? Qt::MiterJoin : Qt::RoundJoin);
    stroker.setMiterLimit(MITRE_LIMIT);
    return stroker.createStroke(path);
}

/// The segments of a path that runs only along the axes; none for any other.
std::vector<Box> uprightSegments(const QPainterPath& path)
{
    // An empty result tells the caller to stroke the path instead. A diagonal, a curve or a second
    // subpath causes that, while (0,0) to (10,0) to (10,5) gives two flat boxes.
    std::vector<Box> segments;
    for (int index = 1; index < path.elementCount(); ++index) {
        const QPainterPath::Element from = path.elementAt(index - 1);
        const QPainterPath::Element to = path.elementAt(index);
        if (!to.isLineTo() || (from.x != to.x && from.y != to.y))
            return {};
        segments.push_back(toBox(QRectF(from, to)));
    }
    return segments;
}

/// A device path with the ends of its lines and curves on the pixel grid, so that a stroke of that whole number of
/// pixels covers whole pixels: the centres of pixels for an odd width, their edges for an even one. The controls of a
/// curve move with its end.
QPainterPath snappedToPixels(QPainterPath path, double width)
{
    const bool odd = std::fmod(width, 2) == 1;
    // An x of 10.2 becomes 10.5 at width 3, so the stroke covers 9 to 12. At width 2 it becomes 10
    // and the stroke covers 9 to 11.
    const auto snap = [odd](double coordinate) { return odd ? std::floor(coordinate) + 0.5 : std::round(coordinate); };
    for (int index = 0; index < path.elementCount(); ++index) {
        // Qt stores a curve as one element followed by two data elements, the last being its end.
        // The shift is worked out from that end before anything moves, then applied to all three.
        const int end = path.elementAt(index).isCurveTo() ? std::min(index + 2, path.elementCount() - 1) : index;
        const QPainterPath::Element at = path.elementAt(end);
        const QPointF shift(snap(at.x) - at.x, snap(at.y) - at.y);
        for (; index <= end; ++index)
            path.setElementPositionAt(index, path.elementAt(index).x + shift.x(), path.elementAt(index).y + shift.y());
        // The inner loop stops one past the end, and the outer loop steps on again, so without
        // this an element would be skipped.
        --index;
    }
    return path;
}

}  // namespace

QPainterPath Drawing::Figure::outline() const
{
    return path.isEmpty() ? devicePath(box, {}) : path;
}

void Drawing::beginFill(Paint paint)
{
    _fill = countOf(_fills);
    // The fill's figures start at the next free place in the list. The count covers filled figures
    // and leaves out strokes, which carry the fill's index too.
    _fills.push_back({std::move(paint), countOf(_figures), 0, {}});
}

bool Drawing::endFill()
{
    // After (0,0), (10,0), (10,10) the pen is away from the start, so a line back to (0,0) is
    // added. It also extends a stroke that is open. This has to come before the fill is let go,
    // since extending resets the fill's cached separability.
    const bool open = _openFilled != NONE && _pen != _start;
    if (open)
        lineTo(_start);
    moveTo(_pen);
    _fill = NONE;
    return open;
}

std::optional<Drawing::LineStyle> Drawing::lineStyle() const
{
    return _line == NONE ? std::nullopt : std::optional(_lines[_line]);
}

void Drawing::lineStyle(std::optional<LineStyle> style)
{
    // A stroke has one style, so a change ends the open stroke, and the next line begins another
    // at the pen. The filled figure stays open across the change.
    _openStroke = NONE;
    _line = style ? countOf(_lines) : NONE;
    if (!style)
        return;
    // The reach never shrinks: it is one margin for the whole drawing, and earlier mitred strokes
    // still need theirs. A thickness of 4 gives 8.
    if (style->joints == Graphics::Joints::MITRE)
        _mitreReach = std::max(_mitreReach, style->thickness * MITRE_LIMIT);
    _lines.push_back(std::move(*style));
}

void Drawing::moveTo(Point point)
{
    _openFilled = _openStroke = NONE;
    _pen = point;
}

void Drawing::lineTo(Point point)
{
    extend(Box::of(Rect::between(_pen, point)), point, [&](QPainterPath& path) { path.lineTo(toQt(point)); });
}

void Drawing::curveTo(Point control, Point point)
{
    const auto addCurve = [&](QPainterPath& path) { path.quadTo(toQt(control), toQt(point)); };
    // The box follows the curve itself and not its control point. From (0,0) by (5,10) to (10,0)
    // it reaches down to 5, not 10.
    QPainterPath curve(toQt(_pen));
    addCurve(curve);
    extend(toBox(curve.boundingRect()), point, addCurve);
}

void Drawing::addFigure(const Box& box, const QPainterPath& path)
{
    // Ends open figures and leaves the pen at the top left corner, even where there is neither
    // fill nor line and nothing is recorded.
    moveTo({box.left, box.top});
    if (_fill != NONE)
        append(box, path, NONE);
    if (_line != NONE)
        append(box, path, _line);
}

int Drawing::append(const Box& box, const QPainterPath& path, int line)
{
    // Without a line the figure is a filled one, so a fill must be open here. One more figure may
    // overlap the others, which makes the cached answer stale.
    if (line == NONE) {
        ++_fills[_fill].figureCount;
        _fills[_fill].separable.reset();
    }
    _figures.push_back({box, path, _fill, line});
    return countOf(_figures) - 1;
}

template <class Extend>
void Drawing::extend(const Box& box, Point end, const Extend& extension)
{
    // Figures are opened by the first line or curve, so a bare move records nothing. The filled
    // one goes in before the stroked one.
    if (_fill != NONE && _openFilled == NONE) {
        _openFilled = append(box, QPainterPath(toQt(_pen)), NONE);
        _start = _pen;
    }
    if (_line != NONE && _openStroke == NONE)
        _openStroke = append(box, QPainterPath(toQt(_pen)), _line);
    for (int open : {_openFilled, _openStroke}) {
        if (open == NONE)
            continue;
        extension(_figures[open].path);
        _figures[open].box.add(box);
        // The box of a figure already in the list has changed, which its count alone would not
        // reveal to the index.
        _index.shifted(open);
    }
    if (_fill != NONE)
        _fills[_fill].separable.reset();
    // The pen moves last because new figures start their paths at its old place.
    _pen = end;
}

const BoxTree& Drawing::index() const
{
    _index.refresh(countOf(_figures), [this](int index) { return boxOf(_figures[index]); });
    return _index;
}

Box Drawing::boxOf(const Figure& figure) const
{
    // A stroke runs along the middle of its line: 4 thick on 0 to 10, it covers -2 to 12. Mitres
    // are not included, so searches for strokes widen their area by the mitre reach instead.
    return figure.isStroke() ? figure.box.inflated(_lines[figure.line].thickness / 2) : figure.box;
}

std::vector<Box> Drawing::inkBoxes(std::size_t most) const
{
    std::vector<Box> boxes;
    if (_figures.size() <= most) {
        for (const Figure& figure : _figures)
            boxes.push_back(boxOf(figure).inflated(_mitreReach));
    }
    return boxes;
}

std::vector<Drawing::Indices> Drawing::byFill(const std::vector<int>& figures) const
{
    std::vector<Indices> groups;
    // Groups are runs of neighbours, so indices must come with those of one fill together: 2, 3, 7
    // with fills 0, 0, 1 give {2, 3} and {7}. The spans point into the caller's vector, which has
    // to outlive them.
    for (auto from = figures.begin(); from != figures.end();) {
        const int fill = _figures[*from].fill;
        const auto to = std::find_if(from, figures.end(), [&](int index) { return _figures[index].fill != fill; });
        groups.emplace_back(from, to);
        from = to;
    }
    return groups;
}

bool Drawing::hits(Point point) const
{
    // Paint is not looked at, so a figure with an alpha of 0 is hit as well. A line without
    // thickness is tested as if 1 thick.
    return fills(point) || std::ranges::any_of(index().touching(Box::at(point).inflated(_mitreReach)), [&](int index) {
               const Figure& figure = _figures[index];
               if (!figure.isStroke())
                   return false;
               const LineStyle& line = _lines[figure.line];
               return stroked(figure.outline(), line.thickness > 0 ? line.thickness : 1, line.joints)
                   .contains(toQt(point));
           });
}

bool Drawing::fills(Point point) const
{
    const auto encloses = [&](int index) {
        const Figure& figure = _figures[index];
        return !figure.isStroke() && figure.box.rect()->contains(point) &&
               (figure.path.isEmpty() || figure.path.contains(toQt(point)));
    };
    const auto near = index().touching(Box::at(point));
    // Each fill is counted on its own. A point within two figures of one fill lies in a hole, but
    // within one figure each of two fills it is inside.
    return std::ranges::any_of(byFill(near),
                               [&](Indices group) { return std::ranges::count_if(group, encloses) % 2 == 1; });
}

std::optional<Box> Drawing::soleRectangle() const
{
    if (_figures.size() == 1 && !_figures[0].isStroke() && _figures[0].path.isEmpty())
        return _figures[0].box;
    return {};
}

bool Drawing::looksLike(const Drawing& other) const
{
    const auto samePaint = [](const Paint& one, const Paint& another) {
        return one.colour == another.colour && one.alpha == another.alpha && one.pattern == another.pattern;
    };
    const auto sameBox = [](const Box& one, const Box& another) {
        return one.left == another.left && one.top == another.top && one.right == another.right &&
               one.bottom == another.bottom;
    };
    // Compares what was recorded, in order, and not the pixels, so the same picture built from
    // other figures counts as different. The pen and open figures play no part.
    return _mitreReach == other._mitreReach &&
           std::ranges::equal(_figures, other._figures,
                              [&](const Figure& one, const Figure& another) {
                                  return sameBox(one.box, another.box) && one.fill == another.fill &&
                                         one.line == another.line && one.path == another.path;
                              }) &&
           std::ranges::equal(_fills, other._fills,
                              [&](const Fill& one, const Fill& another) {
                                  return samePaint(one.paint, another.paint) &&
                                         one.firstFigure == another.firstFigure &&
                                         one.figureCount == another.figureCount;
                              }) &&
           std::ranges::equal(_lines, other._lines, [&](const LineStyle& one, const LineStyle& another) {
               return samePaint(one.paint, another.paint) && one.thickness == another.thickness &&
                      one.joints == another.joints && one.pixelHinting == another.pixelHinting;
           });
}

std::optional<Box> Drawing::soleSolidRectangle() const
{
    const auto rectangle = soleRectangle();
    const int fill = _figures.empty() ? NONE : _figures[0].fill;
    // Alpha is not checked: the pixels look alike, but they may be translucent.
    return rectangle && fill != NONE && !_fills[fill].paint.pattern ? rectangle : std::nullopt;
}

std::vector<Box> Drawing::opaqueBoxes(std::size_t most) const
{
    std::vector<Box> boxes;
    for (int fill = 0; fill < countOf(_fills) && boxes.size() < most; ++fill) {
        const Paint& paint = _fills[fill].paint;
        // Written as a negation so that an alpha that is not a number is turned down too. The
        // search for overlaps comes last, as it costs the most.
        if (paint.pattern || !(paint.alpha >= 1) || !isSeparable(fill))
            continue;
        for (int own = _fills[fill].firstFigure; hasIndex(_figures, own) && _figures[own].fill == fill; ++own) {
            const Figure& figure = _figures[own];
            if (!figure.isStroke() && figure.path.isEmpty() && boxes.size() < most)
                boxes.push_back(figure.box);
        }
    }
    return boxes;
}

std::vector<QPainterPath> Drawing::fillPaths(const Box& area) const
{
    std::vector<QPainterPath> paths;
    const auto near = index().touching(area);
    // A group may consist of strokes alone, and then gives an empty path.
    for (Indices group : byFill(near))
        paths.push_back(fillPath(group));
    return paths;
}

QPainterPath Drawing::fillPath(Indices figures) const
{
    QPainterPath path;
    for (int index : figures) {
        if (!_figures[index].isStroke()) {
            // All figures go into one path, whose default even-odd rule turns their overlaps into
            // holes.
            path.addPath(_figures[index].outline());
            path.closeSubpath();
        }
    }
    return path;
}

bool Drawing::isSeparable(int fill) const
{
    const Fill& style = _fills[fill];
    if (style.figureCount == 1)
        return true;
    if (style.separable)
        return *style.separable;
    bool separable = true;
    for (int own = style.firstFigure; separable && hasIndex(_figures, own) && _figures[own].fill == fill; ++own) {
        if (_figures[own].isStroke())
            continue;
        // Boxes are compared, not shapes, so two circles whose corners overlap count as touching.
        // The slight shrinking keeps rectangles that share an edge, such as 0 to 10 and 10 to 20,
        // apart.
        index().search(_figures[own].box.inflated(-ROUNDING_ERROR), [&](int other) {
            separable = separable && (other == own || _figures[other].fill != fill || _figures[other].isStroke());
        });
    }
    style.separable = separable;
    return separable;
}

void Drawing::paint(Canvas& canvas) const
{
    // The index knows strokes without their mitres, so a joint could reach into view from a figure
    // just outside it.
    const auto visible = index().touching(canvas.visibleBox().inflated(_mitreReach));
    for (Indices group : byFill(visible)) {
        paintFill(canvas, group);
        for (int index : group) {
            if (_figures[index].isStroke())
                paintStroke(canvas, _figures[index]);
        }
    }
}

void Drawing::paintFill(Canvas& canvas, Indices figures) const
{
    const int fill = _figures[figures.front()].fill;
    if (fill == NONE || _fills[fill].paint.alpha <= 0)
        return;
    const Paint& paint = _fills[fill].paint;
    if (!isSeparable(fill)) {
        // Painted one by one, overlapping figures would fill their holes, so they go to the canvas
        // as a single path.
        canvas.fillDevicePath(toTransform(canvas.matrix()).map(fillPath(figures)), paint);
        return;
    }
    for (int index : figures) {
        const Figure& figure = _figures[index];
        if (figure.isStroke())
            continue;
        if (figure.path.isEmpty())
            canvas.fillRect(figure.box, paint);
        else
            canvas.fillDevicePath(toTransform(canvas.matrix()).map(figure.path), paint);
    }
}

void Drawing::paintStroke(Canvas& canvas, const Figure& figure) const
{
    const LineStyle& line = _lines[figure.line];
    const Matrix& matrix = canvas.matrix();
    const double weight = line.thickness * largestScale(matrix);

    // Upright strokes are painted as rectangles, unless their overlaps would show.
    const auto paintsAsRectangles = [&](const QPainterPath& path, double width) {
        const auto segments =
            keepsAxes(matrix) && width <= THICKEST_SQUARED_STROKE ? uprightSegments(path) : std::vector<Box>();
        // Segments overlap at their joints. With an alpha of 0.5 a corner painted twice would come
        // out at 0.75, so several segments need opaque, plain paint.
        return !segments.empty() && (segments.size() == 1 || (line.paint.alpha >= 1 && !line.paint.pattern))
                   ? segments
                   : std::vector<Box>();
    };

    if (line.pixelHinting) {
        // Rounded to whole pixels and at least one: 0.4 gives 1, 2.6 gives 3. The path is mapped
        // before it is stroked, so the width stays the same in all directions.
        const double width = std::max(1.0, std::round(weight));
        const QPainterPath path = snappedToPixels(toTransform(matrix).map(figure.outline()), width);
        const auto rectangles = paintsAsRectangles(path, width);
        for (const Box& segment : rectangles)
            canvas.fillDeviceRect(segment.inflated(width / 2), line.paint);
        if (rectangles.empty())
            canvas.fillDevicePath(stroked(path, width, line.joints), line.paint);
        return;
    }

    const QPainterPath path = figure.outline();
    const auto rectangles = paintsAsRectangles(path, weight);
    if (!rectangles.empty()) {
        // A segment is mapped first and widened afterwards, so that the minimum of one pixel is
        // measured on the device. It grows lengthwise too, which stands in for the round ends.
        const double half = std::max(1.0, line.thickness * smallestScale(matrix)) / 2;
        for (const Box& segment : rectangles)
            canvas.fillDeviceRect(segment.mapped(matrix).inflated(half), line.paint);
    } else if (weight <= 1) {
        // Stroking after the mapping keeps thin lines one pixel wide at any scale. Thicker ones
        // are stroked before it, so that uneven scaling shapes the stroke as well.
        canvas.fillDevicePath(stroked(toTransform(matrix).map(path), 1, Graphics::Joints::ROUND), line.paint);
    } else {
        canvas.fillDevicePath(toTransform(matrix).map(stroked(path, line.thickness, line.joints)), line.paint);
    }
}

}  // namespace platform

#include "platform/display/private/Shade.h"

#include "base/Number.h"
#include "platform/display/private/Limits.h"
#include "platform/display/private/Spans.h"

#include <climits>

namespace platform {

namespace {

/// Entries in the table of a gradient's colours, as many as Qt's.
constexpr int TABLE_SIZE = 1024;
constexpr int LAST_ENTRY = TABLE_SIZE - 1;

/// A change along a row of less than this, in entries of the table a pixel, is none.
constexpr double FLAT = 1e-5;

constexpr double PIXEL_CENTRE = 0.5;

/// Places along a gradient in fixed point, as Qt's raster engine keeps them.
constexpr int FIXED_BITS = 8;
constexpr int FIXED_ONE = 1 << FIXED_BITS;
constexpr double FIXED_LIMIT = INT_MAX >> (FIXED_BITS + 1);

/// More rows than any picture has.
constexpr double MOST_ROWS = 1 << 16;

/// How far off the grid of the device gradients are, in parts of a pixel.
constexpr double NUDGE = 65536;

/// A colour's opacity with the painter's, as Qt's raster engine combines them: the painter's in 256ths.
double opacityWith(const QColor& colour, double opacity)
{
    constexpr double STEPS = 256;
    constexpr double WHOLE = 0xFFFF;
    const auto painters = static_cast<unsigned>(std::lround(std::clamp(opacity, 0.0, 1.0) * STEPS));
    return (colour.rgba64().alpha() * painters >> 8) / WHOLE;
}

int toFixed(double place)
{
    return static_cast<int>(place * FIXED_ONE);
}

Pixel rounded(double alpha, double red, double green, double blue)
{
    // Rounded half away from zero as `std::lround` rounds, without the call: a table has thousands of channels.
    const auto channel = [](double value) {
        if (!(value > 0))
            return Pixel{0};
        if (value >= OPAQUE)
            return Pixel{OPAQUE};
        const auto whole = static_cast<Pixel>(value);
        constexpr double HALF = 0.5;
        return whole + (value - whole >= HALF ? 1 : 0);
    };
    return channel(alpha) << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

/// The colours of a gradient from its first stop to its last, with the opacity, in the way between two stops that
/// it names: the premultiplied channels or each alone. Entries lie where Qt's lie: between two stops, evenly from
/// the entry nearest the first to that nearest the second; among more, at the middle of each 1024th, with the share
/// of the further stop in 256ths.
std::vector<Pixel> tableOf(const QGradient& gradient, double opacity)
{
    constexpr double SHARES = 256;
    struct Colour {
        double alpha;
        double red;
        double green;
        double blue;
    };
    const bool premultiplied = gradient.interpolationMode() == QGradient::ColorInterpolation;
    const auto colourOf = [&](const QColor& colour) {
        const double alpha = opacityWith(colour, opacity);
        const double weight = premultiplied ? alpha : 1;
        return Colour{alpha * OPAQUE, colour.redF() * OPAQUE * weight, colour.greenF() * OPAQUE * weight,
                      colour.blueF() * OPAQUE * weight};
    };
    const auto mixed = [&](const Colour& from, const Colour& to, double share) {
        const Colour colour{std::lerp(from.alpha, to.alpha, share), std::lerp(from.red, to.red, share),
                            std::lerp(from.green, to.green, share), std::lerp(from.blue, to.blue, share)};
        const double weight = premultiplied ? 1 : colour.alpha / OPAQUE;
        return rounded(colour.alpha, colour.red * weight, colour.green * weight, colour.blue * weight);
    };

    const QGradientStops stops = gradient.stops();
    std::vector<Colour> colours;
    for (const auto& [position, colour] : stops)
        colours.push_back(colourOf(colour));
    std::vector<Pixel> table(TABLE_SIZE, mixed(colours.back(), colours.back(), 0));
    table.front() = mixed(colours.front(), colours.front(), 0);
    if (stops.size() == 2) {
        const auto first = static_cast<int>(std::lround(stops.front().first * LAST_ENTRY));
        const auto last = static_cast<int>(std::lround(stops.back().first * LAST_ENTRY));
        for (int entry = 0; entry < std::min(last, TABLE_SIZE); ++entry)
            table[entry] =
                mixed(colours.front(), colours.back(), std::max(0.0, 1.0 * (entry - first) / (last - first)));
        return table;
    }
    qsizetype after = 0;
    for (int entry = 1; entry < LAST_ENTRY && stops.size() > 1; ++entry) {
        const double position = (entry + PIXEL_CENTRE) / TABLE_SIZE;
        while (after < stops.size() && stops[after].first < position)
            ++after;
        if (after == stops.size())
            break;
        const double before = after > 0 ? stops[after - 1].first : position;
        const double gap = stops[after].first - before;
        const double share = gap > 0 ? std::round((position - before) * SHARES / gap) / SHARES : 1;
        table[entry] = after > 0 ? mixed(colours[after - 1], colours[after], share) : table.front();
    }
    return table;
}

/// Where the rows of a radial gradient meet its circles, for one whose circles each pass through a point once.
struct Circles {
    QPointF first;
    QPointF step;
    QPointF along;
    double growth;
    double focalRadius;
    double a;
};

// The gradients of a full screen have hundreds of thousands of pixels, so their places and colours are worked out
// several at a time in vector lanes, each exactly as it would be alone.

/// How far along the gradient each pixel of a run lies, in entries of the table.
WITH_WIDEST_VECTORS
void placesOnCircles(double* places, int count, const Circles& circles)
{
    // Held apart from what is written, which the compiler could not otherwise tell from them.
    const auto [first, step, along, growth, focalRadius, a] = circles;
    const double inverse = LAST_ENTRY / (2 * a);
    const double focalSquare = focalRadius * focalRadius;
    const double lift = growth * focalRadius;
    for (int x = 0; x < count; ++x) {
        // The quadratic has one root that is not negative.
        const double across = first.x() + x * step.x();
        const double down = first.y() + x * step.y();
        const double b = 2 * (lift + across * along.x() + down * along.y());
        const double determinant = b * b - 4 * a * (focalSquare - across * across - down * down);
        places[x] = (std::sqrt(std::max(determinant, 0.0)) - b) * inverse;
    }
}

/// The colours of a padded table at places along it, each at the entry that `Shade::entry` finds.
WITH_WIDEST_VECTORS
void paddedColours(Pixel* colours, const double* places, int count, const Pixel* table)
{
    for (int x = 0; x < count; ++x) {
        const double shifted = places[x] + PIXEL_CENTRE;
        colours[x] = table[static_cast<int>(shifted > 0 ? std::min(shifted, 1.0 * LAST_ENTRY) : 0.0)];
    }
}

/// Lays one premultiplied colour over pixels, to a degree.
void blendRun(Pixel* pixels, int count, Pixel colour, unsigned coverage)
{
    const Pixel front = coverage == OPAQUE ? colour : faded(colour, coverage);
    if (opacityOf(front) == OPAQUE)
        fillRow(pixels, count, front);
    else if (front != 0)
        blendOver(pixels, count, front);
}

}  // namespace

std::optional<Shade> Shade::of(const QBrush& brush, double opacity, const QTransform& gradientToDevice)
{
    Shade shade;
    if (brush.style() == Qt::SolidPattern) {
        const QColor& colour = brush.color();
        const double alpha = opacityWith(colour, opacity);
        shade._colour = rounded(alpha * OPAQUE, colour.red() * alpha, colour.green() * alpha, colour.blue() * alpha);
        return shade;
    }
    // As Qt, a little off the device's grid, so that a pixel's centre that lies on a boundary falls on one side.
    bool invertible = false;
    shade._fromDevice = (QTransform::fromTranslate(1.0 / NUDGE, 1.0 / NUDGE) * gradientToDevice).inverted(&invertible);
    const QGradient* gradient = brush.gradient();
    if (!invertible || !gradient ||
        (brush.style() != Qt::LinearGradientPattern && brush.style() != Qt::RadialGradientPattern))
        return {};
    shade._table = tableOf(*gradient, opacity);
    shade._spread = gradient->spread();
    if (brush.style() == Qt::LinearGradientPattern) {
        const auto& linear = static_cast<const QLinearGradient&>(*gradient);
        const QPointF along = linear.finalStop() - linear.start();
        const double squared = QPointF::dotProduct(along, along);
        shade._kind = Kind::LINEAR;
        shade._start = linear.start();
        shade._along = squared > 0 ? along / squared : QPointF();
        const QTransform& back = shade._fromDevice;
        const double down = shade._along.y() * LAST_ENTRY;
        const double rowStep = down * back.m22();
        const double firstRow = down * (back.m22() * PIXEL_CENTRE + back.dy() - linear.start().y());
        if (along.x() == 0 && back.type() <= QTransform::TxScale &&
            (std::abs(rowStep) * MOST_ROWS + std::abs(firstRow)) * FIXED_ONE < INT_MAX) {
            shade._rowStep = toFixed(rowStep);
            shade._firstRow = toFixed(firstRow);
        }
        return shade;
    }
    const auto& radial = static_cast<const QRadialGradient&>(*gradient);
    shade._kind = Kind::RADIAL;
    shade._start = radial.focalPoint();
    shade._along = radial.center() - radial.focalPoint();
    shade._focalRadius = radial.focalRadius();
    shade._growth = radial.centerRadius() - radial.focalRadius();
    shade._a = shade._growth * shade._growth - QPointF::dotProduct(shade._along, shade._along);
    shade._wide = !qFuzzyIsNull(shade._focalRadius) || shade._a <= 0;
    if (qFuzzyIsNull(shade._a))
        shade._colour = shade._table.front();
    return shade;
}

void Shade::blend(Pixel* row, const Scanlines::Run& run, int y) const
{
    Pixel* pixels = row + run.x;
    if (_table.empty() || (_kind == Kind::RADIAL && qFuzzyIsNull(_a))) {
        blendRun(pixels, run.length, _colour, run.coverage);
        return;
    }
    const QPointF first = _fromDevice.map(QPointF(run.x + PIXEL_CENTRE, y + PIXEL_CENTRE)) - _start;
    const QPointF step(_fromDevice.m11(), _fromDevice.m12());
    if (_kind == Kind::LINEAR) {
        blendLinear(pixels, run, first, step, y);
        return;
    }
    blendRadial(pixels, run, first, step);
}

/// Steps along the gradient as Qt's raster engine does, in 256ths of an entry cut towards zero, since their error adds
/// up over a row, or down the rows of a gradient that runs straight down.
void Shade::blendLinear(Pixel* pixels, const Scanlines::Run& run, QPointF first, QPointF step, int y) const
{
    if (_rowStep) {
        blendRun(pixels, run.length, _table[entryAt(*_rowStep * y + _firstRow)], run.coverage);
        return;
    }
    const double start = QPointF::dotProduct(first, _along) * LAST_ENTRY;
    const double change = QPointF::dotProduct(step, _along) * LAST_ENTRY;
    if (std::abs(change) < FLAT && std::abs(start) < FIXED_LIMIT) {
        blendRun(pixels, run.length, _table[entryAt(toFixed(start))], run.coverage);
        return;
    }
    _colours.resize(run.length);
    if (std::max({std::abs(start), std::abs(change), std::abs(start + change * run.length)}) < FIXED_LIMIT) {
        for (int x = 0, place = toFixed(start), stepped = toFixed(change); x < run.length; ++x, place += stepped)
            _colours[x] = _table[entryAt(place)];
    } else {
        for (int x = 0; x < run.length; ++x)
            _colours[x] = _table[entry(start + x * change)];
    }
    blendColours(pixels, run.coverage);
}

void Shade::blendRadial(Pixel* pixels, const Scanlines::Run& run, QPointF first, QPointF step) const
{
    _colours.resize(run.length);
    if (_wide) {
        for (int x = 0; x < run.length; ++x) {
            const std::optional<double> place = widePlace(first + x * step);
            _colours[x] = place ? _table[entry(*place)] : 0;
        }
    } else {
        _places.resize(run.length);
        placesOnCircles(_places.data(), run.length, {first, step, _along, _growth, _focalRadius, _a});
        if (_spread == QGradient::PadSpread) {
            paddedColours(_colours.data(), _places.data(), run.length, _table.data());
        } else {
            for (int x = 0; x < run.length; ++x)
                _colours[x] = _table[entry(_places[x])];
        }
    }
    blendColours(pixels, run.coverage);
}

void Shade::blendColours(Pixel* pixels, unsigned coverage) const
{
    if (coverage != OPAQUE)
        std::ranges::for_each(_colours, [coverage](Pixel& colour) { colour = faded(colour, coverage); });
    blendOver(pixels, _colours.data(), countOf(_colours));
}

/// Where the circles reach beyond the outer one, how far along from the focal circle to it lies the largest circle
/// through a point, in entries of the table; nothing where none passes through it.
std::optional<double> Shade::widePlace(QPointF fromFocus) const
{
    const double b = 2 * (_growth * _focalRadius + QPointF::dotProduct(fromFocus, _along));
    const double determinant =
        b * b - 4 * _a * (_focalRadius * _focalRadius - QPointF::dotProduct(fromFocus, fromFocus));
    if (determinant < 0)
        return {};
    const double place = (std::sqrt(determinant) - b) / (2 * _a);
    if (_focalRadius + _growth * place < 0)
        return {};
    return place * LAST_ENTRY;
}

inline int Shade::entry(double place) const
{
    if (_spread == QGradient::PadSpread) {
        const double shifted = place + PIXEL_CENTRE;
        return shifted > 0 ? static_cast<int>(std::min(shifted, 1.0 * LAST_ENTRY)) : 0;
    }
    const double shifted = sane(place) + PIXEL_CENTRE;
    const auto truncated = static_cast<long long>(shifted);
    return spread(truncated - (shifted < truncated ? 1 : 0));
}

inline int Shade::spread(long long index) const
{
    switch (_spread) {
    case QGradient::RepeatSpread:
        return static_cast<int>((index % TABLE_SIZE + TABLE_SIZE) % TABLE_SIZE);
    case QGradient::ReflectSpread: {
        const auto folded = static_cast<int>((index % (2 * TABLE_SIZE) + 2 * TABLE_SIZE) % (2 * TABLE_SIZE));
        return folded < TABLE_SIZE ? folded : 2 * TABLE_SIZE - 1 - folded;
    }
    case QGradient::PadSpread:
        break;
    }
    return static_cast<int>(std::clamp<long long>(index, 0, LAST_ENTRY));
}

inline int Shade::entryAt(int fixed) const
{
    return spread((fixed + FIXED_ONE / 2) >> FIXED_BITS);
}

}  // namespace platform

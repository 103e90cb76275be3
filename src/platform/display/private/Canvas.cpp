/*
 * Turns rectangles, paths, stamps and images into pixel operations on the raster, within the clip
 * and with the canvas's tint. Upright rectangles are cut into stretches of equal coverage and
 * filled directly. Other shapes become device paths, which are painted by the painter or through a
 * coverage image, depending on their paint and size. Coverage images of small plain shapes are
 * shared between canvases and reused.
 */
#include "platform/display/private/Canvas.h"

#include "base/ClassWide.h"

#include "platform/display/private/Frames.h"
#include "platform/display/private/Limits.h"
#include "platform/display/private/Paint.h"
#include "platform/display/private/Stencil.h"

#include <QPainterPath>
#include <QVarLengthArray>

#include <array>

namespace platform {

namespace {

/// Snapping would visibly change the weight of anything thinner than this many pixels.
constexpr double THINNEST_SNAPPED = 2;
// Slack for sizes that come out of a matrix slightly off, so that 1.99995 still counts as 2 and is
// snapped.
constexpr double ROUNDING_ERROR = 1e-4;

/// Pixels along one axis that a rectangle covers to the same degree.
struct Stretch {
    int begin = 0;
    int end = 0;
    double coverage = 1;
};

// Sizes of two pixels or more, or of just one, are snapped and covered fully. Others are split
// pixel by pixel: from 10.25 to 11.5 gives pixel 10 with 0.75 and pixel 11 with 0.5. A size below
// two touches at most three pixels, hence the capacity.
QVarLengthArray<Stretch, 3> stretchesOf(double from, double to)
{
    const double size = to - from;
    if (size > THINNEST_SNAPPED - ROUNDING_ERROR || std::abs(size - 1) < ROUNDING_ERROR)
        return {{snap(from), snap(to), 1}};
    QVarLengthArray<Stretch, 3> stretches;
    for (int pixel = pixelIndex(std::floor(from)), end = pixelIndex(std::ceil(to)); pixel < end; ++pixel)
        stretches.append({pixel, pixel + 1, std::min(to, pixel + 1.0) - std::max(from, pixel + 0.0)});
    return stretches;
}

/// Shapes of up to this many pixels keep their coverage, such as the bars of a scroller, which each frame of a scroll
/// draws again alike, only moved by whole pixels.
constexpr long long MOST_KEPT_PIXELS = 1 << 16;
constexpr std::size_t SHAPES_KEPT = 4;

struct KeptShape {
    /// The path on the rasteriser's grid, from the corner of its pixels.
    QPainterPath path;
    QImage coverage;
};

struct KeptShapes {
    std::array<KeptShape, SHAPES_KEPT> shapes;
    // Counts the shapes stored so far. Its remainder picks the slot, so the shape stored longest
    // ago is replaced, however recently it was used.
    std::size_t next = 0;
};

// Compares without any tolerance, because a match makes the stored coverage stand in for a newly
// computed one. The fill rule counts too, as it decides what lies inside the same outline.
bool sameElements(const QPainterPath& one, const QPainterPath& other)
{
    if (one.elementCount() != other.elementCount() || one.fillRule() != other.fillRule())
        return false;
    for (int index = 0; index < one.elementCount(); ++index) {
        const QPainterPath::Element a = one.elementAt(index);
        const QPainterPath::Element b = other.elementAt(index);
        if (a.x != b.x || a.y != b.y || a.type != b.type)
            return false;
    }
    return true;
}

/// The coverage of a small path over the pixels round it. Points on the rasteriser's grid move with whole pixels
/// exactly, and so does what it makes of them.
const QImage& keptCoverageOf(const QPainterPath& path, const QRect& pixels)
{
    // Taken relative to the corner of its pixels, so that a shape first drawn at (30, 40) and then
    // at (30, 45) is found again.
    const QPainterPath flat = flattened(path).translated(-pixels.topLeft());
    auto& kept = classWide<KeptShapes>();
    for (const KeptShape& shape : kept.shapes) {
        if (shape.coverage.size() == pixels.size() && sameElements(shape.path, flat))
            return shape.coverage;
    }
    // The result refers to this slot, which a later miss may overwrite, so callers must use it at
    // once rather than keep it.
    KeptShape& shape = kept.shapes[kept.next++ % SHAPES_KEPT];
    shape = {flat, coverageOf({&path, 1}, pixels)};
    return shape.coverage;
}

/// What the coverage leaves of an image, which may be one pixel wide for rows of one colour.
QImage cutOut(const QImage& image, QImage coverage)
{
    // With a step of 0, the single pixel of a row is read again for each column.
    const int step = image.width() == 1 ? 0 : 1;
    for (int y = 0; y < coverage.height(); ++y) {
        const Pixel* source = rowOf(image, y);
        for (Pixel& pixel : std::span(rowOf(coverage, y), coverage.width())) {
            pixel = opacityOf(pixel) == OPAQUE ? *source : faded(*source, opacityOf(pixel));
            source += step;
        }
    }
    return coverage;
}

}  // namespace

// `_reach` is initialised from the member `_clip`, already cut to the raster, and so depends on
// `_clip` being declared before it.
Canvas::Canvas(Raster& raster, const Matrix& matrix, const QRect& clip)
    : _raster(&raster)
    , _matrix(matrix)
    , _clip(clip & raster.area())
    , _reach(_clip)
{
}

// The painter gets the clip, the frame and the opacity, but not the tint. Callers must take their
// colours from `colour()` for that.
QPainter& Canvas::painter()
{
    _raster->settle(_reach & _clip);
    return _raster->painter(_clip, _matrix, _alpha);
}

// `_reach` stays as it was and may now be larger than the clip, which is why its users intersect
// the two.
Canvas Canvas::clippedTo(const QRect& pixels) const
{
    Canvas result = *this;
    result._clip &= pixels;
    return result;
}

// An upright box is only a smaller clip with snapped edges. A turned one is clipped to the pixels
// round it, and a stencil of its outline does the rest.
void Canvas::within(const Box& box, const Matrix& toDevice, const std::function<void(Canvas&)>& painting) const
{
    const bool upright = keepsAxes(toDevice);
    Canvas inside = clippedTo(upright ? snapped(box.mapped(toDevice)) : pixelsAround(box.mapped(toDevice)));
    if (inside._clip.isEmpty())
        return;
    // Declared outside the branch so that it lasts until `painting` has returned.
    std::optional<Stencil> stencil;
    if (!upright)
        stencil.emplace(*_raster, inside._clip, std::vector{devicePath(box, toDevice)});
    painting(inside);
}

Rect Canvas::visibleRect() const
{
    return visibleBox().rect().value_or(Rect());
}

// The margin is added in device pixels, before mapping back. A matrix without an inverse or an
// empty clip gives a box that does not exist, which `visibleRect` turns into an empty rectangle.
Box Canvas::visibleBox() const
{
    const auto inverse = _matrix.inverted();
    return inverse && !_clip.isEmpty() ? toBox(_clip).inflated(BLEED).mapped(*inverse) : Box();
}

// The opacity goes into the top eight bits. The canvas's own `_alpha` is left out because
// `painter()` already applies it; including it here would fade the colour twice.
QColor Canvas::colour(Rgb rgb, double alpha) const
{
    return QColor::fromRgba((tint(rgb) & Colour::WHITE) | toOpacity(alpha) << 24);
}

void Canvas::fillRect(const Box& box, const Paint& paint)
{
    if (keepsAxes(_matrix))
        fillDeviceRect(box.mapped(_matrix), paint);
    else
        fillDevicePath(devicePath(box, _matrix), paint);
}

void Canvas::fillDeviceRect(const Box& box, const Paint& paint)
{
    if (!box.exists())
        return;
    // Coverage down and across multiply: a pixel covered 0.5 down and 0.75 across is filled at
    // 0.375. A snapped rectangle is a single part with coverage 1.
    for (const Stretch& down : stretchesOf(box.top, box.bottom)) {
        for (const Stretch& across : stretchesOf(box.left, box.right)) {
            const QRect rect = rectOfEdges(across.begin, down.begin, across.end, down.end) & _clip;
            if (!rect.isEmpty())
                fillPixels(rect, paint, across.coverage * down.coverage);
        }
    }
}

void Canvas::fillDevicePath(const QPainterPath& path, const Paint& paint)
{
    // The control points enclose the curves, so this box may be larger than the shape but never
    // cuts it.
    const Box bounds = toBox(path.controlPointRect());
    const QRect area = pixelsAround(bounds) & _clip;
    if (area.isEmpty() || paint.alpha <= 0 || bounds.width() + bounds.height() > LARGEST_COORDINATE)
        return;
    _raster->settle(area);
    const unsigned opacity = toOpacity(paint.alpha * _alpha);
    // Only a plain colour that is opaque after the canvas's own opacity goes straight to the
    // painter.
    if (!paint.pattern && opacity == OPAQUE) {
        _raster->painter(_clip).fillPath(flattened(path), colour(paint.colour));
        return;
    }
    // Not cut to the clip, so that the kept coverage fits whatever part of the shape is visible. A
    // shape of 300 by 200 pixels, 60000 in all, is kept; one of 300 by 300 exceeds the 65536
    // allowed and gets coverage for the visible area only.
    const QRect whole = pixelsAround(bounds);
    if (!paint.pattern && 1LL * whole.width() * whole.height() <= MOST_KEPT_PIXELS) {
        _raster->fillThrough(keptCoverageOf(path, whole), whole.topLeft(), _clip, tint(paint.colour), opacity);
        return;
    }
    QImage coverage = coverageOf({&path, 1}, area);
    if (!paint.pattern)
        _raster->fillThrough(coverage, area.topLeft(), _clip, tint(paint.colour), opacity);
    else if (const QImage pixels = shade(area, paint); !pixels.isNull())
        _raster->drawImage(cutOut(pixels, std::move(coverage)), area.topLeft(), _clip, _alpha, BlendMode::NORMAL);
}

void Canvas::fillStamps(std::span<const Stamp> stamps, Rgb rgb)
{
    // Tint, opacity and clip are the same for all stamps, so they are worked out once before the
    // loop.
    const Rgb shown = tint(rgb);
    const unsigned opacity = toOpacity(_alpha);
    const QRect clip = _reach & _clip;
    _raster->settle(clip);
    for (const Stamp& stamp : stamps)
        _raster->fillThrough(*stamp.coverage, stamp.devicePosition, clip, shown, opacity);
}

void Canvas::drawImage(const QImage& image, QPoint devicePosition, BlendMode mode)
{
    if (!_tint) {
        _raster->drawImage(image, devicePosition, _clip, _alpha, mode);
        return;
    }
    // Only the visible part is copied and tinted. For an image at x = -10 under a clip that starts
    // at 0, the copy starts at column 10 and is drawn at 0.
    const QRect area = QRect(devicePosition, image.size()) & _clip;
    if (!area.isEmpty())
        _raster->drawImage(tinted(image.copy(area.translated(-devicePosition)), *_tint), area.topLeft(), _clip, _alpha,
                           mode);
}

Rgb Canvas::tint(Rgb colour) const
{
    return _tint ? tinted(colour, *_tint) : colour;
}

// Expects a rectangle that is already clipped and not empty. The three opacities multiply: a paint
// at 0.5 on a canvas at 0.5 with coverage 0.75 gives 0.1875.
void Canvas::fillPixels(const QRect& rect, const Paint& paint, double coverage)
{
    const double alpha = paint.alpha * _alpha * coverage;
    if (!paint.pattern) {
        _raster->fill(rect, toPixel(tint(paint.colour), alpha));
        return;
    }
    const QImage pixels = shade(rect, paint);
    if (pixels.width() == 1)
        _raster->fillRows(rect, pixels, toOpacity(alpha));
    else
        _raster->drawImage(pixels, rect.topLeft(), rect, alpha, BlendMode::NORMAL);
}

QImage Canvas::shade(const QRect& area, const Paint& paint) const
{
    // A column to spare, so that an image one pixel wide always stands for rows of one colour.
    QImage pixels = paint.pattern->shade(area.adjusted(0, 0, 1, 0), _matrix);
    return _tint ? tinted(std::move(pixels), *_tint) : pixels;
}

}  // namespace platform

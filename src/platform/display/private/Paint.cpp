/*
 * Computes the pixels of gradients, tiles, transformed images and tints. The first three share one
 * loop that hands the centre of each device pixel to a function, which maps it back to the source
 * and returns a premultiplied colour. Mapping backwards leaves no holes, but needs an invertible
 * transform; without one the result is a null image. Tinting instead rewrites an image in place,
 * pixel by pixel.
 */
#include "platform/display/private/Paint.h"

#include "platform/display/private/Frames.h"
#include "platform/display/private/Limits.h"
#include "platform/display/private/Raster.h"

#include <span>

namespace platform {

namespace {

constexpr double LAST_RATIO = 255;
constexpr double PIXEL_CENTRE = 0.5;

template <class ColourAt>
QImage shadeEach(const QRect& area, const ColourAt& colourAt)
{
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        Pixel* row = rowOf(image, y);
        for (int x = 0, width = area.width(); x < width; ++x)
            row[x] = colourAt(Point{area.x() + x + PIXEL_CENTRE, area.y() + y + PIXEL_CENTRE});
    }
    return image;
}

class GradientPattern : public Pattern {
public:
    explicit GradientPattern(Gradient gradient) : _gradient(std::move(gradient))
    {
        // Forces the ratios into ascending order, which the binary search in `colourAt` needs: 0,
        // 200, 100, 300 become 0, 200, 200, 255.
        double reached = 0;
        for (GradientStop& stop : _gradient.stops)
            reached = stop.ratio = std::clamp(sane(stop.ratio), reached, LAST_RATIO);
    }

    QImage shade(const QRect& area, const Matrix& toDevice) const override
    {
        const auto fromDevice = toDevice.inverted();
        if (!fromDevice || _gradient.stops.empty())
            return {};
        const Matrix toUnit = followedBy(*fromDevice, toUnitSquare());
        const bool radial = _gradient.kind == Gradient::Kind::RADIAL;
        // With no share of x in the result, each row has one colour, so a strip one pixel wide is
        // enough and the ramp need not be built.
        if (!radial && toUnit.a == 0) {
            return shadeEach({area.x(), area.y(), 1, area.height()},
                             [&](Point point) { return colourAt(wrapped(toUnit.map(point).x + 0.5)); });
        }
        const std::vector<Pixel>& steps = ramp();
        return shadeEach(area, [&](Point point) {
            const Point unit = toUnit.map(point);
            // The unit square reaches 0.5 from its centre, so the radial distance is doubled and
            // the linear one shifted to run from 0 to 1.
            const double along = radial ? 2 * std::sqrt(unit.x * unit.x + unit.y * unit.y) : unit.x + 0.5;
            // Never negative, and once a pixel: the inline half-up rounding of a positive number.
            // NOLINTNEXTLINE(bugprone-incorrect-roundings)
            return steps[static_cast<int>(wrapped(along) * (RAMP_STEPS - 1) + 0.5)];
        });
    }

private:
    static constexpr int RAMP_STEPS = 1024;

    /// To the square of side 1 round the origin, which the gradient crosses from left to right.
    Matrix toUnitSquare() const
    {
        // Rounding turns the tiny cosine of a quarter turn into an exact 0, which the test for
        // one-pixel strips in `shade` depends on. It also keeps a box without width or height from
        // dividing by zero.
        constexpr double NEGLIGIBLE = 1e-9;
        const auto rounded = [](double value) { return std::abs(value) < NEGLIGIBLE ? 0 : value; };
        const auto inverse = [](double size) { return 1 / (std::abs(size) < NEGLIGIBLE ? NEGLIGIBLE : size); };
        const GradientBox& box = _gradient.box;
        const double width = sane(box.width);
        const double height = sane(box.height);
        const double cosine = rounded(std::cos(sane(box.radians)));
        const double sine = rounded(std::sin(sane(box.radians)));
        // For an unrotated box at x = 50 with width 200, x = 50 maps to -0.5 and x = 250 to 0.5.
        // The turn comes after the scaling, so the angle is stretched along with the box.
        return Matrix()
            .translate(-sane(box.x) - width / 2, -sane(box.y) - height / 2)
            .scale(inverse(width), inverse(height))
            .concat({cosine, -sine, sine, cosine});
    }

    double wrapped(double along) const
    {
        // Repeating turns 1.25 into 0.25 and -0.25 into 0.75. The comparison below sends NaN to 0
        // as well, so the index into the ramp stays in range.
        if (_gradient.spread == Gradient::Spread::REPEAT)
            along -= std::floor(along);
        return along > 0 ? std::min(along, 1.0) : 0;
    }

    Pixel colourAt(double along) const
    {
        const auto& stops = _gradient.stops;
        const double ratio = along * LAST_RATIO;
        // Finds the first stop beyond the ratio. Before the first stop and after the last, both
        // neighbours are the same stop and `part` is 0. Where two stops share a ratio the later
        // one applies from there on, which gives a hard edge. There must be at least one stop.
        const auto next = std::ranges::upper_bound(stops, ratio, {}, &GradientStop::ratio);
        const GradientStop& after = next == stops.end() ? stops.back() : *next;
        const GradientStop& before = next == stops.begin() ? stops.front() : *(next - 1);
        const double part = after.ratio > before.ratio ? (ratio - before.ratio) / (after.ratio - before.ratio) : 0;
        return toPixel(mix(after.colour, before.colour, toOpacity(part)),
                       std::lerp(saneAlpha(before.alpha), saneAlpha(after.alpha), part));
    }

    const std::vector<Pixel>& ramp() const
    {
        // Filled on first use and complete from then on; the stops do not change after
        // construction, so it stays valid.
        for (auto step = _ramp.size(); step < RAMP_STEPS; ++step)
            _ramp.push_back(colourAt(static_cast<double>(step) / (RAMP_STEPS - 1)));
        return _ramp;
    }

    Gradient _gradient;
    mutable std::vector<Pixel> _ramp;
};

class TilePattern : public Pattern {
public:
    TilePattern(QImage tile, const Matrix& matrix) : _tile(std::move(tile)), _matrix(matrix) {}

    QImage shade(const QRect& area, const Matrix& toDevice) const override
    {
        const auto toTile = followedBy(_matrix, toDevice).inverted();
        if (!toTile || _tile.isNull())
            return {};
        // The index below runs through the whole tile from its first row, so the rows must follow
        // each other without padding.
        const Pixel* pixels = rowOf(_tile, 0);
        return shadeEach(area, [&, width = _tile.width(), height = _tile.height()](Point point) {
            const Point source = toTile->map(point);
            return pixels[wrapped(source.y, height) * width + wrapped(source.x, width)];
        });
    }

private:
    static int wrapped(double coordinate, int size)
    {
        // The remainder keeps the sign of the coordinate: -1 in a tile of 16 gives -1, and adding
        // the size makes it 15.
        const int index = pixelIndex(std::floor(coordinate)) % size;
        return index < 0 ? index + size : index;
    }

    QImage _tile;
    Matrix _matrix;
};

/// Reads an image between its pixels; it is transparent all round.
class Sampler {
public:
    explicit Sampler(const QImage& image) : _pixels(rowOf(image, 0)), _width(image.width()), _height(image.height()) {}

    Pixel nearest(double x, double y) const
    {
        // The sign is tested before the cast, which would turn -0.5 into 0 and so into the first
        // pixel.
        return x >= 0 && y >= 0 && x < _width && y < _height ? at(static_cast<int>(x), static_cast<int>(y)) : 0;
    }

    Pixel blended(double x, double y) const
    {
        // Counted from the centre of the pixel before the first, so that cutting off rounds down.
        x += PIXEL_CENTRE;
        y += PIXEL_CENTRE;
        // Written as a negation so that NaN is refused too. The range is one pixel longer than the
        // image, for the fade to transparent at its borders.
        if (!(x >= 0 && y >= 0 && x < _width + 1 && y < _height + 1))
            return 0;
        // At x = 3.5, the centre of pixel 3, the shifted value is 4: `right` is 4 with weight 0,
        // and pixel 3 is taken unmixed. At 3.75 pixel 4 gets a weight of 64.
        const int right = static_cast<int>(x);
        const int lower = static_cast<int>(y);
        const Pixel corners[] = {at(right, lower), at(right - 1, lower), at(right, lower - 1),
                                 at(right - 1, lower - 1)};
        if (corners[0] == corners[1] && corners[0] == corners[2] && corners[0] == corners[3])
            return corners[0];
        // Never negative, and once a pixel: the inline half-up rounding of a positive number.
        const auto across = static_cast<unsigned>((x - right) * OPAQUE + 0.5);  // NOLINT(bugprone-incorrect-roundings)
        const auto down = static_cast<unsigned>((y - lower) * OPAQUE + 0.5);    // NOLINT(bugprone-incorrect-roundings)
        return mix(mix(corners[0], corners[1], across), mix(corners[2], corners[3], across), down);
    }

private:
    Pixel at(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height ? _pixels[y * _width + x] : 0; }

    // Points into the image, which has to outlive the sampler.
    const Pixel* _pixels;
    int _width;
    int _height;
};

}  // namespace

std::shared_ptr<const Pattern> Pattern::of(const Gradient& gradient)
{
    return std::make_shared<GradientPattern>(gradient);
}

std::shared_ptr<const Pattern> Pattern::of(const QImage& tile, const Matrix& matrix)
{
    return std::make_shared<TilePattern>(tile, matrix);
}

QImage resample(const QImage& image, const QTransform& toDevice, const QRect& area, bool smooth)
{
    bool invertible = false;
    const QTransform back = toDevice.inverted(&invertible);
    if (!invertible || image.isNull())
        return {};
    const Matrix affine{back.m11(), back.m12(), back.m21(), back.m22(), back.m31(), back.m32()};
    const Sampler sampler(image);
    return shadeEach(area, [&](Point point) -> Pixel {
        // The perspective divisor, which is 1 for an affine transform. At 0 or below, the point
        // has no source in front of the eye.
        const double w = back.m13() * point.x + back.m23() * point.y + back.m33();
        if (w <= 0)
            return 0;
        const Point source = affine.map(point) * (1 / w);
        return smooth ? sampler.blended(source.x, source.y) : sampler.nearest(source.x, source.y);
    });
}

Rgb tinted(Rgb colour, const ColourTransform& tint)
{
    // A red of 200 with factor 0.5 and offset 20 becomes 120.
    return Colour::fromChannels(snap(Colour::red(colour) * tint.redFactor + tint.redOffset),
                                snap(Colour::green(colour) * tint.greenFactor + tint.greenOffset),
                                snap(Colour::blue(colour) * tint.blueFactor + tint.blueOffset));
}

QImage tinted(QImage image, const ColourTransform& tint)
{
    // Neighbouring pixels are often alike, so the last result is kept. Starting with 0 for 0 is
    // right, since a transparent pixel stays transparent.
    Pixel last = 0;
    Pixel lastTinted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (Pixel& pixel : std::span(rowOf(image, y), image.width())) {
            // The tint applies to the colour without its opacity, which is multiplied back in
            // unchanged; the transform's alpha plays no part here.
            if (pixel != last)
                lastTinted = faded(tinted(qUnpremultiply(pixel), tint) | OPAQUE << 24, opacityOf(pixel));
            // Keeps the pixel as it was before the tint, since the next one is compared with the
            // untinted value.
            last = std::exchange(pixel, lastTinted);
        }
    }
    return image;
}

}  // namespace platform

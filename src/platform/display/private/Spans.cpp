/*
 * Blends rows of premultiplied 32-bit pixels and draws the coverage of shapes that such a blend
 * can take as its weights. `blendColour` and both forms of `blendOver` work on eight pixels at
 * once, each pixel split into 16-bit lanes so that a channel has room for its product with a
 * weight. `blendRow` goes pixel by pixel through `blended`, which picks the arithmetic of the
 * mode. Paths go through `flattened` before `coverageOf` has Qt fill them.
 */
#include "platform/display/private/Spans.h"

#include "platform/display/private/Raster.h"

#include <array>
#include <cstring>
#include <cwchar>

namespace platform {

namespace {

/// Several pixels, each as two lanes of two channels.
using Lanes = std::uint16_t __attribute__((vector_size(PIXELS_AT_ONCE * sizeof(Pixel))));
using Batch = Pixel __attribute__((vector_size(sizeof(Lanes))));

// `channel` must return at most 255, or its result spills into the next channel.
template <class Channel>
Pixel byChannel(Pixel source, Pixel target, const Channel& channel)
{
    Pixel result = 0;
    for (unsigned shift = 0; shift < 32; shift += 8)
        result |= channel(source >> shift & OPAQUE, target >> shift & OPAQUE) << shift;
    return result;
}

Pixel blended(Pixel source, Pixel target, BlendMode mode)
{
    const unsigned sourceGap = OPAQUE - opacityOf(source);
    const unsigned targetGap = OPAQUE - opacityOf(target);
    switch (mode) {
    case BlendMode::MULTIPLY:
        return byChannel(source, target, [=](unsigned s, unsigned t) {
            return (s * (t + targetGap) + t * sourceGap + OPAQUE / 2) / OPAQUE;
        });
    case BlendMode::ADD:
        return byChannel(source, target, [](unsigned s, unsigned t) { return std::min(s + t, OPAQUE); });
    case BlendMode::SUBTRACT:
        return byChannel(source & Colour::WHITE, target, [](unsigned s, unsigned t) { return t - std::min(s, t); });
    case BlendMode::NORMAL:
        break;
    }
    return over(source, target);
}

/// Fades pixels, each by its weight, as `faded` does.
void fade(Lanes& pixels, const Lanes& weights)
{
    // Divides by 255 with rounding, using shifts alone: 200 at weight 128 gives 25600 + 128 =
    // 25728, then (25728 + 100) >> 8 = 100. The lanes wrap at 16 bits, but the largest sum, 255 *
    // 255 + 128 + 254 = 65407, still fits.
    const Lanes low = (pixels & 0xFF) * weights + 0x80;
    const Lanes high = (pixels >> 8) * weights + 0x80;
    pixels = (low + (low >> 8)) >> 8 | ((high + (high >> 8)) & 0xFF00);
}

}  // namespace

Block<const Pixel> blockOf(const QImage& image, QPoint from)
{
    // The width serves as the stride, in pixels, so the rows must follow one another without
    // padding, as in the 32-bit images that QImage allocates itself.
    return {rowOf(image, from.y()) + from.x(), image.width()};
}

QPainterPath flattened(const QPainterPath& devicePath)
{
    constexpr double FINENESS = 4;
    constexpr double STEPS_PER_PIXEL = 64;
    QPainterPath result;
    result.setFillRule(devicePath.fillRule());
    for (QPolygonF& polygon : devicePath.toSubpathPolygons(QTransform::fromScale(FINENESS, FINENESS))) {
        for (QPointF& point : polygon) {
            // Curves were cut into lines at four times their size, so 16 more brings a point to
            // 64ths: 10.3 becomes 41.2, then 659.2, is rounded to 659 and ends as 10.296875.
            point *= STEPS_PER_PIXEL / FINENESS;
            point = QPointF(std::round(point.x()), std::round(point.y())) / STEPS_PER_PIXEL;
        }
        result.addPolygon(polygon);
    }
    return result;
}

QImage coverageOf(std::span<const QPainterPath> devicePaths, const QRect& area)
{
    QImage coverage = Raster::blankImage(area.size());
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    for (const QPainterPath& path : devicePaths)
        painter.fillPath(flattened(path), Qt::white);
    return coverage;
}

void fillRow(Pixel* row, int count, Pixel colour)
{
    // The C library's wide-character fill uses the processor's widest stores.
    if constexpr (sizeof(wchar_t) == sizeof(Pixel))
        std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(colour), count);
    else
        std::fill_n(row, count, colour);
}

WITH_WIDEST_VECTORS
void blendColour(Block<Pixel> target, Block<const Pixel> coverage, QSize size, Pixel colour, unsigned opacity)
{
    // The arithmetic is that of `mix`, to the last bit, so it does not show where a row is cut.
    const auto front = reinterpret_cast<Lanes>(Batch{} + colour);
    // One more than the opacity, so that 255 multiplies by 256 and the shift by 8 gives the
    // coverage back unchanged.
    const auto share = static_cast<std::uint16_t>(opacity + 1);
    const auto blendBatch = [&](Pixel* pixels, const Pixel* covered) {
        Lanes back;
        Lanes weight;
        std::memcpy(&back, pixels, sizeof back);
        std::memcpy(&weight, covered, sizeof weight);
        // The upper byte of a lane is the opacity in one and a colour channel in the other. Both
        // hold the coverage only because it is premultiplied white, whose channels all equal its
        // opacity.
        weight = (weight >> 8) * share >> 8;
        const Lanes low = (front & 0xFF) * weight + (back & 0xFF) * (0xFF - weight) + 0x80;
        const Lanes high = (front >> 8) * weight + (back >> 8) * (0xFF - weight) + 0x80;
        back = (low + (low >> 8)) >> 8 | ((high + (high >> 8)) & 0xFF00);
        std::memcpy(pixels, &back, sizeof back);
    };
    const int whole = size.width() / PIXELS_AT_ONCE * PIXELS_AT_ONCE;
    const int rest = size.width() - whole;
    for (int y = 0; y < size.height(); ++y) {
        Pixel* row = target.row(y);
        const Pixel* covered = coverage.row(y);
        for (int x = 0; x < whole; x += PIXELS_AT_ONCE)
            blendBatch(row + x, covered + x);
        if (rest == 0)
            continue;
        // The last few pixels of a row go through the same lanes, padded with pixels that nothing covers.
        std::array<Pixel, PIXELS_AT_ONCE> pixels{};
        std::array<Pixel, PIXELS_AT_ONCE> weights{};
        std::copy_n(row + whole, rest, pixels.begin());
        std::copy_n(covered + whole, rest, weights.begin());
        blendBatch(pixels.data(), weights.data());
        // Only the real pixels go back, so nothing beyond the row's end is written: of 21 pixels,
        // 16 go in whole batches and 5 through here.
        std::copy_n(pixels.begin(), rest, row + whole);
    }
}

void blendRow(Pixel* target, const Pixel* source, int count, unsigned opacity, BlendMode mode)
{
    // Runs of one colour on one background are the rule, so the last result is kept.
    Pixel lastSource = 0;
    // The zeros are a true first entry, as nothing laid on nothing gives 0 in each mode. The
    // opacity and the mode stay the same throughout a call, so the two pixels suffice as the key.
    Pixel lastTarget = 0;
    Pixel result = 0;
    for (int x = 0; x < count; ++x) {
        if (source[x] != lastSource || target[x] != lastTarget) {
            lastSource = source[x];
            lastTarget = target[x];
            result = blended(faded(lastSource, opacity), lastTarget, mode);
        }
        target[x] = result;
    }
}

WITH_WIDEST_VECTORS
void blendOver(Pixel* target, int count, Pixel front)
{
    const auto gap = static_cast<std::uint16_t>(OPAQUE - opacityOf(front));
    const Lanes weights = Lanes{} + gap;
    const Batch fronts = Batch{} + front;
    int x = 0;
    for (; x + PIXELS_AT_ONCE <= count; x += PIXELS_AT_ONCE) {
        Lanes back;
        std::memcpy(&back, target + x, sizeof back);
        fade(back, weights);
        // Whole pixels can be added without a carry between channels: a premultiplied channel is
        // at most its opacity, say 128, and the faded one behind it at most the gap, 127.
        const Batch result = reinterpret_cast<Batch>(back) + fronts;
        std::memcpy(target + x, &result, sizeof result);
    }
    for (; x < count; ++x)
        target[x] = over(front, target[x]);
}

WITH_WIDEST_VECTORS
void blendOver(Pixel* target, const Pixel* source, int count)
{
    int x = 0;
    for (; x + PIXELS_AT_ONCE <= count; x += PIXELS_AT_ONCE) {
        Batch fronts;
        Lanes back;
        std::memcpy(&fronts, source + x, sizeof fronts);
        std::memcpy(&back, target + x, sizeof back);
        const Batch gaps = OPAQUE - (fronts >> 24);
        // Copies each pixel's gap into both of its lanes: an opacity of 0xC0 leaves 0x3F, which
        // becomes 0x003F003F.
        fade(back, reinterpret_cast<Lanes>(gaps | gaps << 16));
        const Batch result = reinterpret_cast<Batch>(back) + fronts;
        std::memcpy(target + x, &result, sizeof result);
    }
    for (; x < count; ++x)
        target[x] = over(source[x], target[x]);
}

}  // namespace platform

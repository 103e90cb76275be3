#pragma once

#include "platform/display/Box.h"

#include <QRect>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace platform {

/// How many device pixels beyond its geometry paint may land, through hairlines and snapping.
inline constexpr double BLEED = 1.5;

/// A colour as 0xAARRGGBB with the opacity multiplied into the channels.
using Pixel = std::uint32_t;

inline constexpr unsigned OPAQUE = 255;

/// A whole device coordinate. One that is far off any screen is brought nearer, so that sums stay in range.
inline int pixelIndex(double whole)
{
    constexpr double LIMIT = 1 << 28;
    return whole > -LIMIT ? static_cast<int>(std::min(whole, LIMIT)) : static_cast<int>(-LIMIT);
}

/// The nearest pixel edge. Halves go up, also when rounding errors have left them a little short.
inline int snap(double coordinate)
{
    constexpr double HALF = 0.500001;
    return pixelIndex(std::floor(coordinate + HALF));
}

inline QRect rectOfEdges(int left, int top, int right, int bottom)
{
    return left < right && top < bottom ? QRect(left, top, right - left, bottom - top) : QRect();
}

inline QRect snapped(const Box& box)
{
    return rectOfEdges(snap(box.left), snap(box.top), snap(box.right), snap(box.bottom));
}

inline QRect pixelsAround(const Box& box)
{
    return rectOfEdges(pixelIndex(std::floor(box.left)), pixelIndex(std::floor(box.top)),
                       pixelIndex(std::ceil(box.right)), pixelIndex(std::ceil(box.bottom)));
}

/// Whether rectangles stay parallel to the screen's edges.
inline bool keepsAxes(const Matrix& matrix)
{
    return (matrix.b == 0 && matrix.c == 0) || (matrix.a == 0 && matrix.d == 0);
}

inline unsigned opacityOf(Pixel pixel)
{
    return pixel >> 24;
}

/// An opacity from 0 to 1 as one from 0 to 255.
inline unsigned toOpacity(double alpha)
{
    return static_cast<unsigned>(std::clamp(snap(alpha * OPAQUE), 0, static_cast<int>(OPAQUE)));
}

/// `weight` 255ths of one pixel and the rest of another, two channels at a time.
inline Pixel mix(Pixel one, Pixel other, unsigned weight)
{
    constexpr Pixel EVEN = 0x00FF00FF;
    constexpr Pixel HALVES = 0x00800080;
    const Pixel low = (one & EVEN) * weight + (other & EVEN) * (OPAQUE - weight) + HALVES;
    const Pixel high = (one >> 8 & EVEN) * weight + (other >> 8 & EVEN) * (OPAQUE - weight) + HALVES;
    return ((low + (low >> 8 & EVEN)) >> 8 & EVEN) | ((high + (high >> 8 & EVEN)) & ~EVEN);
}

inline Pixel faded(Pixel pixel, unsigned opacity)
{
    return mix(pixel, 0, opacity);
}

inline Pixel over(Pixel front, Pixel back)
{
    return front + faded(back, OPAQUE - opacityOf(front));
}

/// The pixel's colour, made opaque.
inline Pixel withoutOpacity(Pixel pixel)
{
    return qUnpremultiply(pixel) | OPAQUE << 24;
}

/// Tested a run of a fixed length at a time, by the bits that all pixels of the run share, which the compiler gathers
/// in vector lanes.
inline bool allOpaque(std::span<const Pixel> pixels)
{
    constexpr std::size_t RUN = 64;
    const auto share = [](std::span<const Pixel> run) {
        Pixel common = ~Pixel{0};
        for (const Pixel pixel : run)
            common &= pixel;
        return opacityOf(common) == OPAQUE;
    };
    std::size_t first = 0;
    for (; first + RUN <= pixels.size(); first += RUN) {
        if (!share(pixels.subspan(first).first<RUN>()))
            return false;
    }
    return share(pixels.subspan(first));
}

inline Pixel toPixel(std::uint32_t rgb, double alpha)
{
    return faded(rgb | OPAQUE << 24, toOpacity(alpha));
}

}  // namespace platform

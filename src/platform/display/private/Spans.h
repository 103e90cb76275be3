#pragma once

#include "platform/display/Effects.h"
#include "platform/display/private/PixelGrid.h"

#include <QImage>
#include <QPainterPath>

#include <span>

/// A function built twice, for the processor's widest vectors and for the least ones, the first taken where it runs.
#if defined(__x86_64__) && defined(__GLIBC__)
#define WITH_WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WITH_WIDEST_VECTORS
#endif

namespace platform {

// The inner loops of painting. Qt hands every sizeable blend to its thread pool, and waiting for that costs many times
// what the blend does, so it is asked only for opaque fills, images and the coverage of shapes.

/// A rectangle of pixels in memory.
template <class P>
struct Block {
    P* first;
    qsizetype stride;

    P* row(int y) const { return first + y * stride; }
};

/// Rows whose length is a multiple of this are blended fastest.
inline constexpr int PIXELS_AT_ONCE = 8;

/// The pixels of an image from a point on.
Block<const Pixel> blockOf(const QImage& image, QPoint from);

/// The path as straight lines between points of the rasteriser's own grid, so that it is rounded alike wherever the
/// origin of the image lies.
QPainterPath flattened(const QPainterPath& devicePath);

/// How much of each pixel of an area the paths cover, as the opacity of white.
QImage coverageOf(std::span<const QPainterPath> devicePaths, const QRect& area);

void fillRow(Pixel* row, int count, Pixel colour);

/// Lays an opaque colour over pixels, to the degree of their coverage and of the opacity.
void blendColour(Block<Pixel> target, Block<const Pixel> coverage, QSize size, Pixel colour, unsigned opacity);

void blendRow(Pixel* target, const Pixel* source, int count, unsigned opacity, BlendMode mode);

/// Lays premultiplied pixels over others: one colour over all, or each over its own.
void blendOver(Pixel* target, int count, Pixel front);
void blendOver(Pixel* target, const Pixel* source, int count);

}  // namespace platform

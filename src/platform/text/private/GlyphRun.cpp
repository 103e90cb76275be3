/*
 * Paints a run of glyphs by stamping kept coverage pictures, and falls back to Qt's glyph drawing
 * when the run is too large or has a glyph that cannot be kept. Pictures are found by font, scaled
 * matrix, glyph and subpixel phase, and missing ones are drawn in white on the way. Nothing
 * reaches the canvas before every glyph has its picture, so the fallback never paints over half a
 * run.
 */
#include "platform/text/private/GlyphRun.h"

#include "platform/display/private/Canvas.h"
#include "platform/display/private/Frames.h"
#include "platform/display/private/Raster.h"
#include "platform/text/private/GlyphFont.h"

#include <QGlyphRun>
#include <QVarLengthArray>

#include <map>
#include <unordered_map>

namespace platform {

namespace {

/// A glyph is kept at this many positions across a pixel, and unless it is upright, as many down.
constexpr int PHASES = 4;

/// A font size in device pixels.
constexpr double LARGEST_KEPT = 128;

/// Where round its origin a glyph is looked for.
constexpr Box ROOM_IN_EMS{-0.5, -1.5, 1.5, 0.5};

// 16 MiB over all sheets. It is checked before a run and not within one, so the total can go past
// it for a while.
constexpr qsizetype MOST_KEPT_BYTES = 16 << 20;

struct GlyphPicture {
    QImage coverage;
    QPoint offset;

    /// It has colours of its own, like an emoji, or reaches too far to be kept.
    bool special = false;
};

/// The pictures of one font at one size and slant, by glyph and phase.
using Sheet = std::unordered_map<std::uint32_t, GlyphPicture>;

struct Sheets {
    std::map<std::tuple<const GlyphFont*, double, double, double, double>, Sheet> all;
    qsizetype bytes = 0;
};

void drawGlyphs(QPainter& painter, const QRawFont& font, std::span<const GlyphRun::Glyph> glyphs, Point origin)
{
    QList<quint32> indices;
    QList<QPointF> positions;
    for (const auto& glyph : glyphs) {
        indices.push_back(glyph.index);
        positions.push_back({glyph.position.x, glyph.position.y});
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(indices);
    run.setPositions(positions);
    painter.drawGlyphRun({origin.x, origin.y}, run);
}

// Cuts the image down to its ink and notes where that lies from the glyph's origin.
GlyphPicture cropped(const QImage& image, QPoint origin)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const Pixel* row = rowOf(image, y);
        for (int x = 0, width = image.width(); x < width; ++x) {
            if (row[x] == 0)
                continue;
            // The glyph was drawn in white, so a pixel that is not white at its own opacity has a
            // colour of its own.
            if (row[x] != faded(toPixel(Colour::WHITE, 1), opacityOf(row[x])))
                return {{}, {}, true};
            ink |= QRect(x, y, 1, 1);
        }
    }
    if (ink.isEmpty())
        return {};
    // Ink that touches the edge of the image may have been cut off there.
    if (!image.rect().contains(ink, true))
        return {{}, {}, true};
    // Rounds the width up to whole groups of pixels: if a group had 8, a width of 13 would become
    // 16.
    ink.setWidth((ink.width() + PIXELS_AT_ONCE - 1) / PIXELS_AT_ONCE * PIXELS_AT_ONCE);
    return {image.copy(ink), ink.topLeft() - origin};
}

GlyphPicture takePicture(const GlyphRun& run, std::uint32_t index, const Matrix& matrix)
{
    const QRect room = pixelsAround(ROOM_IN_EMS.mapped(Matrix().scale(run.size, run.size).concat(matrix)));
    QImage image = Raster::blankImage(room.size());
    if (image.isNull())
        return {};
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::VerticalSubpixelPositioning);
    painter.setPen(Qt::white);
    painter.setTransform(toTransform(Matrix(matrix).translate(-room.x(), -room.y())));
    const GlyphRun::Glyph glyph{index, {}};
    drawGlyphs(painter, run.font->atSize(run.size), {&glyph, 1}, {});
    painter.end();
    return cropped(image, -room.topLeft());
}

/// False, with nothing painted, for a run that cannot be made of kept pictures.
bool stamp(const GlyphRun& run, Canvas& canvas, Point origin)
{
    const Matrix& matrix = canvas.matrix();
    const double size = run.size;
    // Put as a negated comparison so that a NaN is refused too.
    if (!(size * largestScale(matrix) <= LARGEST_KEPT))
        return false;
    auto& sheets = classWide<Sheets>();
    // This must come before the sheet is looked up: emptying the sheets later would leave that
    // reference and the stamps' pointers dangling.
    if (sheets.bytes > MOST_KEPT_BYTES)
        sheets = {};
    Sheet& sheet = sheets.all[{run.font, size * matrix.a, size * matrix.b, size * matrix.c, size * matrix.d}];

    QVarLengthArray<Canvas::Stamp, 64> stamps;
    for (const auto& glyph : run.glyphs) {
        const Point at = matrix.map(origin + glyph.position);
        // Positions are counted in quarter pixels. While the baseline is level, rows snap to whole
        // pixels, so one glyph needs 4 pictures instead of 16.
        const QPoint steps(snap(at.x * PHASES), matrix.b == 0 ? snap(at.y) * PHASES : snap(at.y * PHASES));
        // The mask also works left of zero: 41 steps are phase 1 of pixel 10, and -3 steps are
        // phase 1 of pixel -1.
        const QPoint phase(steps.x() & (PHASES - 1), steps.y() & (PHASES - 1));
        // Packs glyph and phase into one number: glyph 5 at phase 1, 2 gets (5 * 4 + 1) * 4 + 2 =
        // 86.
        const auto [entry, isNew] = sheet.try_emplace((glyph.index * PHASES + phase.x()) * PHASES + phase.y());
        GlyphPicture& picture = entry->second;
        if (isNew) {
            const QPointF shift = QPointF(phase) / PHASES;
            picture = takePicture(run, glyph.index, {matrix.a, matrix.b, matrix.c, matrix.d, shift.x(), shift.y()});
            sheets.bytes += picture.coverage.sizeInBytes() + static_cast<qsizetype>(sizeof *entry);
        }
        // The entry stays in the sheet, so the next run with this glyph gives up without drawing
        // it again.
        if (picture.special)
            return false;
        stamps.append({&picture.coverage, (steps - phase) / PHASES + picture.offset});
    }
    canvas.fillStamps(stamps, run.colour);
    return true;
}

}  // namespace

void GlyphRun::paint(Canvas& canvas, Point origin) const
{
    if (stamp(*this, canvas, origin))
        return;
    QPainter& painter = canvas.painter();
    painter.setPen(canvas.colour(colour));
    drawGlyphs(painter, font->atSize(size), glyphs, origin);
}

}  // namespace platform

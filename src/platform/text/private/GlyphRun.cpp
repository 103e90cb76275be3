#include "platform/text/private/GlyphRun.h"

#include "platform/display/private/Canvas.h"
#include "platform/display/private/Raster.h"
#include "platform/text/private/GlyphFont.h"

#include <QGlyphRun>
#include <QVarLengthArray>

#include <map>
#include <unordered_map>

namespace platform {

namespace {

/// A glyph is kept at this many positions within a pixel.
constexpr int PHASES = 4;

/// Font sizes in device pixels.
constexpr double SMALLEST_KEPT = 4;
constexpr double LARGEST_KEPT = 128;

constexpr qsizetype MOST_KEPT_BYTES = 16 << 20;

struct GlyphPicture {
    QImage coverage;
    QPoint offset;

    /// It has colours of its own, like an emoji, or reaches too far to be kept.
    bool special = false;
};

/// The pictures of one font at one size, by glyph and phase.
using Sheet = std::unordered_map<std::uint32_t, GlyphPicture>;

struct Sheets {
    std::map<std::pair<const GlyphFont*, double>, Sheet> all;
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

GlyphPicture cropped(const QImage& image, QPoint origin)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const Pixel* row = rowOf(image, y);
        for (int x = 0, width = image.width(); x < width; ++x) {
            if (row[x] == 0)
                continue;
            if (row[x] != faded(toPixel(Colour::WHITE, 1), opacityOf(row[x])))
                return {{}, {}, true};
            ink |= QRect(x, y, 1, 1);
        }
    }
    if (ink.isEmpty())
        return {};
    if (!image.rect().contains(ink, true))
        return {{}, {}, true};
    ink.setWidth((ink.width() + PIXELS_AT_ONCE - 1) / PIXELS_AT_ONCE * PIXELS_AT_ONCE);
    return {image.copy(ink), ink.topLeft() - origin};
}

GlyphPicture takePicture(GlyphFont& font, double size, std::uint32_t index, int phase)
{
    const int em = pixelIndex(std::ceil(size));
    const QPoint origin(em / 2, 3 * em / 2);
    QImage image = Raster::blankImage({2 * em, 2 * em});
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    const GlyphRun::Glyph glyph{index, {1.0 * phase / PHASES, 0}};
    drawGlyphs(painter, font.atSize(size), {&glyph, 1}, {1.0 * origin.x(), 1.0 * origin.y()});
    painter.end();
    return cropped(image, origin);
}

/// False, with nothing painted, for a run that cannot be made of kept pictures.
bool stamp(const GlyphRun& run, Canvas& canvas, Point origin)
{
    const Matrix& matrix = canvas.matrix();
    const double size = run.size * matrix.a;
    if (matrix.b != 0 || matrix.c != 0 || matrix.a != matrix.d || !(size >= SMALLEST_KEPT && size <= LARGEST_KEPT))
        return false;
    auto& sheets = classWide<Sheets>();
    if (sheets.bytes > MOST_KEPT_BYTES)
        sheets = {};
    Sheet& sheet = sheets.all[{run.font, size}];

    QVarLengthArray<Canvas::Stamp, 64> stamps;
    for (const auto& glyph : run.glyphs) {
        const Point at = matrix.map(origin + glyph.position);
        const int steps = snap(at.x * PHASES);
        const int phase = steps & (PHASES - 1);
        const auto [entry, isNew] = sheet.try_emplace(glyph.index * PHASES + phase);
        GlyphPicture& picture = entry->second;
        if (isNew) {
            picture = takePicture(*run.font, size, glyph.index, phase);
            sheets.bytes += picture.coverage.sizeInBytes() + static_cast<qsizetype>(sizeof *entry);
        }
        if (picture.special)
            return false;
        stamps.append({&picture.coverage, QPoint((steps - phase) / PHASES, snap(at.y)) + picture.offset});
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

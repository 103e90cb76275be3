/*
 * Makes pixel stores from a fill, an image file, an SVG drawing or a display object, and keeps the
 * bitmaps that show them up to date. Finished pixels are wrapped by `holding`, while `fillRect`
 * and `draw` work on an image and hand it to `replace`, which tells the viewers. Requested sizes
 * go through `Pixels::boundedSize` first.
 */
#include "platform/display/BitmapData.h"

#include "platform/display/Bitmap.h"
#include "platform/display/private/DamageTracker.h"
#include "platform/display/private/Pixels.h"
#include "platform/display/private/Raster.h"
#include "platform/display/private/Renderer.h"

#include <QBuffer>
#include <QImageReader>
#include <QSvgRenderer>

#include <unordered_set>

namespace platform {

namespace {

constexpr auto TRANSPARENT_FORMAT = QImage::Format_ARGB32_Premultiplied;

/// Only these decoders ever see bytes from outside.
const char* formatOf(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return "png";
    if (bytes.starts_with("\xFF\xD8"))
        return "jpeg";
    return bytes.starts_with("GIF8") ? "gif" : nullptr;
}

// Copies the bytes, so the result does not depend on how long the caller's text lives.
QByteArray toBytes(std::string_view bytes)
{
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

}  // namespace

// Plain pointers that keep no bitmap alive: each `Bitmap` adds and removes itself.
struct BitmapData::Viewers {
    std::unordered_set<Bitmap*> all;
};

BitmapData::BitmapData() : _viewers(std::make_unique<Viewers>()) {}

// Defined here because the `unique_ptr` members need the complete `Pixels` and `Viewers` to delete
// them.
BitmapData::~BitmapData() = default;

void BitmapData::construct(double width, double height, std::uint32_t fill)
{
    QImage image(Pixels::boundedSize(width, height), TRANSPARENT_FORMAT);
    // The format stores colours multiplied by their alpha, so a fill of 0x80FF0000 is written as
    // 0x80800000.
    image.fill(qPremultiply(fill));
    _pixels = std::make_unique<Pixels>(std::move(image));
}

Ref<BitmapData> BitmapData::holding(Pixels pixels)
{
    // The single pixel is only a placeholder, replaced at once. The store has no viewers yet, so
    // nobody needs to be told.
    auto data = make<BitmapData>(1, 1);
    *data->_pixels = std::move(pixels);
    return data;
}

Ref<BitmapData> BitmapData::decode(std::string_view bytes)
{
    const char* format = formatOf(bytes);
    if (!format)
        return {};
    QBuffer buffer;
    buffer.setData(toBytes(bytes));
    QImageReader reader(&buffer, format);
    // Keeps the reader to the decoder named by `formatOf`, without probing for others.
    reader.setAutoDetectImageFormat(false);
    // The size is compared before anything is decoded, so an oversized picture costs no pixel
    // memory. An unknown size is reported as -1 by -1, which bounding changes, so it is refused
    // too.
    const QSize size = reader.size();
    if (size != Pixels::boundedSize(size.width(), size.height()))
        return {};
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return holding(Pixels(image.convertToFormat(image.hasAlphaChannel() ? TRANSPARENT_FORMAT : QImage::Format_RGB32)));
}

Ref<BitmapData> BitmapData::fromSvg(std::string_view svg, int width, int height)
{
    return holding(Pixels(std::make_shared<QSvgRenderer>(toBytes(svg)), Pixels::boundedSize(width, height)));
}

int BitmapData::width() const
{
    return _pixels->size().width();
}

int BitmapData::height() const
{
    return _pixels->size().height();
}

std::uint32_t BitmapData::pixel(int x, int y) const
{
    const QImage& image = _pixels->image();
    // Colours lose precision at low alpha: 0x01640000 written by `fillRect` reads back as
    // 0x01000000.
    return image.valid(x, y) ? qUnpremultiply(rowOf(image, y)[x]) : CLEAR;
}

void BitmapData::fillRect(const Rect& rect, std::uint32_t argb)
{
    QImage image = _pixels->takeImage();
    // An empty `QRect` has its bottom above its top, so the loop does not run. The bottom is
    // inclusive: 10 rows from row 5 end at row 14. Pixels are overwritten, not blended.
    const QRect area = rect.empty() ? QRect() : snapped(Box::of(rect)) & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(rowOf(image, y) + area.left(), area.width(), qPremultiply(argb));
    replace(Pixels(std::move(image)));
}

void BitmapData::draw(const DisplayObject* source, const Matrix& matrix, std::optional<Rect> clip)
{
    if (!source)
        return;
    // Painted on a copy, as the source may itself show these pixels.
    QImage image = _pixels->image().convertToFormat(TRANSPARENT_FORMAT);
    // Without a clip the whole store is painted. When nothing remains, the return below leaves the
    // pixels alone and tells no viewer.
    const QRect area = clip ? snapped(Box::of(clip)) & image.rect() : image.rect();
    if (area.isEmpty())
        return;
    // Brings the corner of the scroll rectangle to the origin: with one at (10, 20), the content
    // at that point lands where `matrix` maps (0, 0).
    const Point shift = source->scrollRect().value_or(Rect()).topLeft();
    DamageTracker::prepare(*source);
    {
        // The block ends the raster's life before the image it paints into is moved away.
        Raster raster(image, {});
        Renderer::paintInPlace(*source, Canvas(raster, Matrix{.tx = -shift.x, .ty = -shift.y}.concat(matrix), area));
    }
    replace(Pixels(std::move(image)));
}

Ref<BitmapData> BitmapData::stretched(const DisplayObject& source, double width, double height)
{
    const QSize size = Pixels::boundedSize(width, height);
    const auto* picture = dynamic_cast<const Bitmap*>(&source);
    // The direct rendering applies only to a bitmap without extras, at full alpha, that measures
    // the same as its data. If `renderedAt` gives no image, the general way below is taken.
    if (picture && picture->_data && !picture->_extras && picture->_alpha >= 1 &&
        picture->width() == picture->_data->width() && picture->height() == picture->_data->height()) {
        if (QImage image = picture->_data->_pixels->renderedAt(size); !image.isNull())
            return holding(Pixels(std::move(image)));
    }
    auto data = make<BitmapData>(size.width(), size.height());
    // Scaled by the bounded whole-pixel size: an object 200 wide drawn into 50 pixels gets a
    // factor of 0.25.
    data->draw(&source, Matrix().scale(size.width() / source.width(), size.height() / source.height()));
    return data;
}

Ref<BitmapData> BitmapData::copy() const
{
    // The copy starts with no viewers.
    return holding(*_pixels);
}

void BitmapData::addViewer(Bitmap& viewer)
{
    _viewers->all.insert(&viewer);
}

void BitmapData::removeViewer(Bitmap& viewer)
{
    _viewers->all.erase(&viewer);
}

void BitmapData::replace(Pixels pixels)
{
    *_pixels = std::move(pixels);
    // Viewers hear of a new look but not of new bounds, so the new pixels must keep the old size,
    // as those of `fillRect` and `draw` do.
    for (Bitmap* viewer : _viewers->all)
        viewer->lookChanged();
}

}  // namespace platform

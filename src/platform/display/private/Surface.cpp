#include "platform/display/private/Surface.h"

#include "platform/display/Stage.h"
#include "platform/display/private/DamageTracker.h"
#include "platform/display/private/Raster.h"
#include "platform/display/private/Renderer.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

/// Painting a pixel costs several times what moving one does, so a ring turns only where it leaves few to paint.
constexpr long long MOVED_PER_PAINTED = 8;

/// The frames in which turning a band anew is to pay for itself.
constexpr long long FRAMES_TO_REPAY = 8;

long long areaOf(const QRegion& region)
{
    long long area = 0;
    for (const QRect& rect : region)
        area += 1LL * rect.width() * rect.height();
    return area;
}

/// The rows of an image from one of them on, as an image of their own that shares their pixels.
QImage rowsOf(Pixel* pixels, qsizetype stride, int width, int top, int count)
{
    return {reinterpret_cast<uchar*>(pixels + top * stride), width, count,
            static_cast<qsizetype>(stride * sizeof(Pixel)), QImage::Format_RGB32};
}

void paintOn(Stage& stage, Raster& raster, const QRect& area)
{
    raster.fill(area, toPixel(Colour::WHITE, 1));
    Renderer::paintChild(stage, Canvas(raster, {}, area));
}

}  // namespace

Surface::Surface(Stage& stage) : _stage(stage) {}

QRegion Surface::update()
{
    const QSize size(snap(_stage.stageWidth()), snap(_stage.stageHeight()));
    if (size != _image.size()) {
        _image = QImage(size, QImage::Format_RGB32);
        _allInvalid = true;
    }
    auto damage = DamageTracker::collect(_stage, _image.rect());
    if (std::exchange(_allInvalid, false)) {
        damage = {{_image.rect()}, {}, {}};
        _ring = {};
    }
    if ((damage.rects.empty() && damage.moved.isEmpty()) || _image.isNull())
        return {};

    QRegion painted;
    for (const QRect& area : damage.rects)
        painted += area;
    // The image is detached once here, so that its rows can be reached without asking it again for each.
    auto* pixels = reinterpret_cast<Pixel*>(_image.bits());
    const qsizetype stride = _image.bytesPerLine() / static_cast<qsizetype>(sizeof(Pixel));
    if (const QRegion before = painted;
        damage.offset.x() == 0 && !damage.moved.isEmpty() && scroll(damage.moved, damage.offset.y(), painted)) {
        const QRegion added = painted - before;
        damage.rects.insert(damage.rects.end(), added.begin(), added.end());
    } else if (!damage.moved.isEmpty()) {
        movePixels(pixels, stride, damage.moved, damage.offset);
    }
    paint(pixels, stride, damage.rects);
    return painted + damage.moved;
}

void Surface::invalidateAll()
{
    _allInvalid = true;
}

std::vector<Surface::Part> Surface::parts() const
{
    std::vector<Part> parts;
    for (const Run& run : runs())
        parts.push_back({QRect(0, run.imageTop, _image.width(), run.bottom - run.top), QPoint(0, run.top)});
    return parts;
}

QImage Surface::picture() const
{
    if (_ring.turn == 0)
        return _image;
    QImage picture(_image.size(), _image.format());
    for (const Run& run : runs()) {
        for (int y = run.top; y < run.bottom; ++y)
            std::memcpy(picture.scanLine(y), _image.constScanLine(run.imageTop + y - run.top), _image.bytesPerLine());
    }
    return picture;
}

Pixel Surface::pixel(int x, int y) const
{
    return _image.valid(x, y) ? _image.pixel(x, imageRow(y)) : 0;
}

QImage Surface::paintedAfresh() const
{
    QImage picture(_image.size(), QImage::Format_RGB32);
    {
        Raster raster(picture, {});
        paintOn(_stage, raster, picture.rect());
    }
    return picture;
}

std::vector<Surface::Run> Surface::runs() const
{
    const int height = _image.height();
    if (_ring.turn == 0)
        return {{0, height, 0}};
    std::vector<Run> runs{{0, _ring.top, 0},
                          {_ring.top, _ring.wrap(), _ring.top + _ring.turn},
                          {_ring.wrap(), _ring.bottom, _ring.top},
                          {_ring.bottom, height, _ring.bottom}};
    std::erase_if(runs, [](const Run& run) { return run.bottom <= run.top; });
    return runs;
}

int Surface::imageRow(int y) const
{
    if (y < _ring.top || y >= _ring.bottom)
        return y;
    return _ring.top + (y - _ring.top + _ring.turn) % _ring.height();
}

bool Surface::scroll(const QRegion& moved, int dy, QRegion& painted)
{
    if (dy == 0)
        return false;
    const QRect from = moved.boundingRect() | moved.boundingRect().translated(0, -dy);
    const Ring fresh{from.top(), from.bottom() + 1, 0};
    const bool steady = std::exchange(_needed, fresh).sameRows(fresh);
    auto left = leftBehind(_ring, moved, dy, painted, _image.width());
    if (!left || (steady && !_ring.sameRows(fresh))) {
        auto freshLeft = leftBehind(fresh, moved, dy, painted, _image.width());
        if (!freshLeft || (left && !worthTurningAnew(*left, *freshLeft)))
            return left && turn(dy, *left, painted);
        straighten();
        _ring = fresh;
        left = std::move(freshLeft);
    }
    return turn(dy, *left, painted);
}

bool Surface::turn(int dy, const QRegion& left, QRegion& painted)
{
    const int height = _ring.height();
    _ring.turn = ((_ring.turn - dy) % height + height) % height;
    painted += left;
    return true;
}

bool Surface::worthTurningAnew(const QRegion& left, const QRegion& leftByFresh) const
{
    // Straightening costs about two moves of the band's rows, which sparing the painting of rows that an old band
    // leaves behind, such as a header pinned over rows that scroll again, soon pays back.
    const long long spared = areaOf(left) - areaOf(leftByFresh);
    return spared * MOVED_PER_PAINTED * FRAMES_TO_REPAY > 2LL * _image.width() * _ring.height();
}

std::optional<QRegion> Surface::leftBehind(const Ring& ring, const QRegion& moved, int dy, const QRegion& painted,
                                           int width)
{
    if (std::abs(dy) >= ring.height())
        return {};
    // Each pixel that moves must come from within the band. Those that stay, as what covers them stays, are painted
    // again where there are few of them, such as a strip that an unchanged bar hides.
    const QRegion band(0, ring.top, width, ring.height());
    if (!(moved - band).isEmpty() || !(moved.translated(0, -dy) - band).isEmpty())
        return {};
    QRegion left = band - moved - painted;
    if (areaOf(left) * MOVED_PER_PAINTED > areaOf(moved))
        return {};
    return left;
}

void Surface::straighten()
{
    if (_ring.turn == 0)
        return;
    // The shorter run is set aside while the longer one moves, which costs far less than rotating the rows in place.
    const auto rowSize = static_cast<std::size_t>(_image.bytesPerLine()) / sizeof(Pixel);
    auto* band = reinterpret_cast<Pixel*>(_image.bits()) + _ring.top * rowSize;
    const auto first = static_cast<std::size_t>(_ring.turn) * rowSize;
    const auto second = static_cast<std::size_t>(_ring.height() - _ring.turn) * rowSize;
    if (first <= second) {
        const std::vector<Pixel> aside(band, band + first);
        std::memmove(band, band + first, second * sizeof(Pixel));
        std::ranges::copy(aside, band + second);
    } else {
        const std::vector<Pixel> aside(band + first, band + first + second);
        std::memmove(band + second, band, first * sizeof(Pixel));
        std::ranges::copy(aside, band);
    }
    _ring = {};
}

/// Moves the pixels of an area from an offset before it. Rows and runs are taken in the order that reads each pixel
/// before it is overwritten; the ring keeps the rows of the screen apart in the image, so that order holds there too.
void Surface::movePixels(Pixel* pixels, qsizetype stride, const QRegion& area, QPoint offset) const
{
    std::vector<QRect> rects(area.begin(), area.end());
    if (offset.x() > 0)
        std::ranges::reverse(rects);
    const QRect bounds = area.boundingRect();
    for (int step = 0; step < bounds.height(); ++step) {
        const int y = offset.y() > 0 ? bounds.bottom() - step : bounds.top() + step;
        Pixel* target = pixels + imageRow(y) * stride;
        const Pixel* source = pixels + imageRow(y - offset.y()) * stride - offset.x();
        for (const QRect& rect : rects) {
            if (y >= rect.top() && y <= rect.bottom())
                std::memmove(target + rect.left(), source + rect.left(), rect.width() * sizeof(Pixel));
        }
    }
}

void Surface::paint(Pixel* pixels, qsizetype stride, const std::vector<QRect>& areas)
{
    for (const Run& run : runs()) {
        const QRect rows(0, run.top, _image.width(), run.bottom - run.top);
        if (std::ranges::none_of(areas, [&](const QRect& area) { return area.intersects(rows); }))
            continue;
        QImage image = rowsOf(pixels, stride, _image.width(), run.imageTop, rows.height());
        Raster raster(image, rows.topLeft());
        for (const QRect& area : areas) {
            if (const QRect piece = area & rows; !piece.isEmpty())
                paintOn(_stage, raster, piece);
        }
    }
}

}  // namespace platform

#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "platform/Namespace.h"

#include <memory>
#include <optional>
#include <string_view>

namespace platform {

class Pixels;

/// A store of pixels, which several `Bitmap`s may show; all of them follow its changes.
class BitmapData : public Object {
public:
    static constexpr std::uint32_t CLEAR = 0x00000000;

    BitmapData();
    ~BitmapData() override;

    /// The size is cut to whole pixels, at least 1 and bounded. The fill is 0xAARRGGBB.
    void construct(double width, double height, std::uint32_t fill = CLEAR);

    /// Reads a PNG, JPEG or GIF file; empty when it is broken or too large.
    static Ref<BitmapData> decode(std::string_view bytes);

    /// An SVG drawing that measures as that many pixels and stays sharp at whatever scale it is shown.
    static Ref<BitmapData> fromSvg(std::string_view svg, int width, int height);

    int width() const;
    int height() const;

    /// 0xAARRGGBB, and 0 outside.
    std::uint32_t pixel(int x, int y) const;
    void fillRect(const Rect& rect, std::uint32_t argb);

    /// Paints an object and all that it holds over the pixels. Its own transform and hidden flag are ignored; the
    /// clip is in pixels of this store.
    void draw(const DisplayObject* source, const Matrix& matrix = {}, std::optional<Rect> clip = {});

    /// A new transparent store of that size with an object drawn into it as `draw` would, scaled by the ratio of that
    /// size to the object's. A plain SVG picture is rendered straight into it at that size, so that it is the one
    /// picture made.
    static Ref<BitmapData> stretched(const DisplayObject& source, double width, double height);

    Ref<BitmapData> copy() const;

private:
    friend class Bitmap;
    friend class Graphics;

    struct Viewers;

    static Ref<BitmapData> holding(Pixels pixels);

    void addViewer(Bitmap& viewer);
    void removeViewer(Bitmap& viewer);
    void replace(Pixels pixels);

    std::unique_ptr<Pixels> _pixels;
    std::unique_ptr<Viewers> _viewers;
};

}  // namespace platform

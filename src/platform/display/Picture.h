#pragma once

#include "platform/display/Bitmap.h"

#include <string>
#include <string_view>

namespace platform {

/// A picture that the program carries, of which any number of instances can be shown. Layouts and rows name such
/// pictures; the names resolve in one closed table and nowhere else.
class PictureClass : public Object {
public:
    /// Enters an SVG file below `assets/` into the table. A name that is already there keeps its picture.
    static Ref<PictureClass> define(std::string_view name, std::string_view asset, int width, int height);

    /// Enters pixels that the program made.
    static Ref<PictureClass> define(std::string_view name, BitmapData* pixels);

    /// Empty for a name that is not in the table.
    static Ref<PictureClass> find(std::string_view name);

    const std::string& name() const { return _name; }

    /// A new instance. All instances share the pixels, which are made when the first is.
    Ref<Bitmap> create();

private:
    static Ref<PictureClass> enter(std::string_view name);

    std::string _name;
    std::string _asset;
    int _width = 0;
    int _height = 0;
    Ref<BitmapData> _pixels;
};

}  // namespace platform

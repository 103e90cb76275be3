/*
 * Keeps a table of named pictures and makes bitmaps from them. Defining looks the name up first
 * and enters only a new one; an asset is not read until create needs its pixels.
 */
#include "platform/display/Picture.h"

#include "base/ClassWide.h"
#include "platform/system/Assets.h"

#include <map>

namespace platform {

namespace {

struct Table {
    // The transparent comparison lets find search by string_view without building a string.
    std::map<std::string, Ref<PictureClass>, std::less<>> pictures;
};

}  // namespace

Ref<PictureClass> PictureClass::define(std::string_view name, std::string_view asset, int width, int height)
{
    if (auto known = find(name))
        return known;
    auto picture = enter(name);
    picture->_asset = asset;
    picture->_width = width;
    picture->_height = height;
    return picture;
}

Ref<PictureClass> PictureClass::define(std::string_view name, BitmapData* pixels)
{
    if (auto known = find(name))
        return known;
    auto picture = enter(name);
    picture->_pixels = Ref(pixels);
    return picture;
}

Ref<PictureClass> PictureClass::find(std::string_view name)
{
    const auto& pictures = resettable<Table>().pictures;
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : found->second;
}

Ref<Bitmap> PictureClass::create()
{
    // Pixels given at definition are used as they are. If loading yields none, the next call tries
    // again.
    if (!_pixels && !_asset.empty())
        _pixels = BitmapData::fromSvg(readAsset(_asset), _width, _height);
    return make<Bitmap>(_pixels);
}

Ref<PictureClass> PictureClass::enter(std::string_view name)
{
    auto picture = make<PictureClass>();
    picture->_name = name;
    // emplace leaves an existing entry alone, so callers must look the name up first.
    resettable<Table>().pictures.emplace(name, picture);
    return picture;
}

}  // namespace platform

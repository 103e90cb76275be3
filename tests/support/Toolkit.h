#pragma once

#include "base/EventDispatcher.h"
#include "platform/display/Picture.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace support {

using Texts = std::vector<std::string>;

/// Long enough after a tap that the next one where it fell is a tap of its own, and not the second of a double one
/// that lands on nothing when the first changed what lies there.
constexpr double TAPS_APART_MILLISECONDS = 1100;

/// The types of the events heard on one object.
class HeardEvents {
public:
    HeardEvents(base::EventDispatcher* source, std::initializer_list<std::string_view> types)
    {
        for (const auto type : types)
            source->addEventListener(type, _listener.get(),
                                     [this, name = std::string(type)] { _heard.push_back(name); });
    }

    /// Those since the last call.
    Texts take() { return std::exchange(_heard, {}); }

private:
    base::Ref<base::Object> _listener = base::make<base::Object>();
    Texts _heard;
};

inline base::Point positionOf(const platform::DisplayObject* object)
{
    return {object->x(), object->y()};
}

inline base::Rect stageBox(const platform::DisplayObject* object)
{
    return object->getBounds(nullptr);
}

/// Enters a picture of one colour into the table of carried pictures.
inline base::Ref<platform::PictureClass> definePicture(std::string_view name, int width, int height, base::Rgb colour)
{
    return platform::PictureClass::define(name, base::make<platform::BitmapData>(width, height, 0xFF000000 | colour));
}

inline std::string fromHex(std::string_view digits)
{
    std::string bytes;
    for (std::size_t place = 0; place < digits.size(); place += 2)
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(place, 2)), nullptr, 16));
    return bytes;
}

}  // namespace support

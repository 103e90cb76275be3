/*
 * Matches the device's density against a table of bands to choose pictures, and against a written
 * size to choose data.
 */
#include "zorcomponents/core/Density.h"

#include "base/Number.h"
#include "base/Text.h"
#include "platform/system/Device.h"

namespace zorcomponents {

namespace {

/// A key, and the densities in dots per inch that it serves.
struct Band {
    std::string_view key;
    double from;
    double below;
};

// The first four bands all start at 0 and so overlap: a 200 dpi screen gets mdpi, hdpi and xhdpi
// in that order, while from 400 up only xxhdpi is left.
constexpr Band BANDS[] = {
    {"ldpi", 0, 160}, {"mdpi", 0, 240}, {"hdpi", 0, 320}, {"xhdpi", 0, 400}, {"xxhdpi", 400, INFINITE},
};

}  // namespace

std::vector<std::string_view> densityKeys()
{
    const double dpi = Device::current().dpi;
    std::vector<std::string_view> keys;
    for (const Band& band : BANDS) {
        if (dpi >= band.from && dpi < band.below)
            keys.push_back(band.key);
    }
    return keys;
}

std::string densityPicture(const Xml& element)
{
    for (std::string_view key : densityKeys()) {
        if (element.has(key))
            return element.attribute(key);
    }
    return {};
}

bool coversDensity(std::string_view size)
{
    return toUpper(size).ends_with("DPI") && leadingNumber(size) >= Device::current().dpi;
}

Xml dataForDensity(const Xml& element)
{
    // The first match wins, so sizes belong in rising order, and an element without a size hides
    // those after it.
    for (const Xml& data : element.elements("data")) {
        if (!data.has("size") || coversDensity(data.attribute("size")))
            return data;
    }
    return {};
}

}  // namespace zorcomponents

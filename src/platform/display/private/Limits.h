#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

/// The largest coordinate, size or factor. Products of a few of them are still finite.
inline constexpr double LARGEST_COORDINATE = 1e9;

/// A number that is safe to draw with: 0 for one that is not finite.
inline double sane(double value)
{
    return std::isfinite(value) ? std::clamp(value, -LARGEST_COORDINATE, LARGEST_COORDINATE) : 0;
}

inline double saneAlpha(double value)
{
    return std::clamp(sane(value), 0.0, 1.0);
}

}  // namespace platform

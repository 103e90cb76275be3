#pragma once

#include "base/Geometry.h"
#include "base/Json.h"

#include <ostream>

// How GoogleTest shows these types when an expectation fails.
namespace base {

inline std::ostream& operator<<(std::ostream& out, const Point& point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << rect.topLeft() << ' ' << rect.width << " x " << rect.height;
}

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << toJson(value);
}

}  // namespace base
